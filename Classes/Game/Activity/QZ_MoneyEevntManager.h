// The money events' data: the energy gift windows, the activity list and the emperor sign-in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/QZ_ReplyManager.h"
#include "Game/Activity/QZ_MoneyEevntData.h"
#include "Game/Activity/QZ_MoneyEventEnergy.h"
#include "Game/Activity/QZ_MoneySignEmperor.h"
#include "engine/Array.h"

// TODO: stand-in of the money events manager; its own subsystem reads the replies (11902, 11911,
// 11944, 11946, 11970 ...). Here: the three energy windows, the activity list and the special icon
// that callers set, the emperor sign-in record, the registrations and the requests.
class QZ_MoneyEevntManager : public QZ_ReplyManager {
public:
    static QZ_MoneyEevntManager* getInstance();
    static void destroyInstance();

    // Window 0 (noon), 1 (evening) or 2; nullptr for any other index.
    QZ_MoneyEventEnergy* getEventEnergyByIndex(int index);
    QZ_MoneySignEmperor* getSignEmperor() const { return m_signEmperor; }
    // The activities (QZ_MoneyEevntData) in list order.
    engine::Array* getActivityList() const { return m_activities; }
    // The special-activity icon: the normal and the selected picture, each "sheet/.../frame".
    const std::vector<std::string>& getSpecialIcon() const { return m_specialIcon; }
    void setSpecialIcon(const std::vector<std::string>& pictures) { m_specialIcon = pictures; }

    // Request 11901, no fields (reply 11902).
    void cs_activity_get_list();
    // Request 11910: u16 activity id (reply 11911).
    void cs_activity_info(uint16_t activityID);
    // Request 11943, no fields (reply 11944).
    void cs_activity_energy();
    // Request 11969, no fields (reply 11970).
    void cs_activity_special_activity_icon();
    // Request 11945, no fields (reply 11946); stamps the sign-in record's last request time with the
    // local time of sending.
    void cs_activity_sign_emperor_info();

private:
    QZ_MoneyEevntManager();
    ~QZ_MoneyEevntManager() override;
    static QZ_MoneyEevntManager* s_instance;
    QZ_MoneyEventEnergy* m_energy[3];
    QZ_MoneySignEmperor* m_signEmperor;
    engine::Array* m_activities;
    std::vector<std::string> m_specialIcon;
};
