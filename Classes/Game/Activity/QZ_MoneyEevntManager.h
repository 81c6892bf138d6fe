// The money events (module 119): the running events with their units, the special activities,
// the three daily energy windows, the emperor sign-in and the special-activity button's pictures.
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"
#include "Game/Activity/QZ_MoneyEevntData.h"
#include "Game/Activity/QZ_MoneyEventEnergy.h"
#include "Game/Activity/QZ_MoneySignEmperor.h"
#include "Game/Activity/p_special_icon.h"
#include "engine/Array.h"

class ReplyReader;

// Process-wide, made by the loading (the list, the energy windows, the button's pictures, later
// the sign-in state) and destroyed with the other managers. The all-events hub and its pages read
// the same replies after this manager has stored them (it registers first). The replies read
// missing fields as 0. Presentation belongs to the screens. Main thread only.
class QZ_MoneyEevntManager : public QZ_ManagerSingleton<QZ_MoneyEevntManager> {
public:
    static QZ_MoneyEevntManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // The events of the hub, and those whose name begins "spec_" (the special-activity screen
    // and the main screen's button).
    engine::Array* getEventList() const { return m_events; }
    engine::Array* getSpecialList() const { return m_specials; }
    // The event list first, then the special list; none when absent.
    QZ_MoneyEevntData* getEventDataByActivityID(uint16_t activityID) const;
    // Window 0, 1 or 2; none for any other index.
    QZ_MoneyEventEnergy* getEventEnergyByIndex(int index) const;
    QZ_MoneySignEmperor* getSignEmperor() const { return m_signEmperor; }
    const p_special_icon& getSpecialIcon() const { return m_specialIcon; }
    void setSpecialIcon(const p_special_icon& icon) { m_specialIcon = icon; }
    // The last list reply added or removed an event, or a page removed an expired one.
    bool gethasChange() const { return m_hasChange; }
    void sethasChange(bool changed) { m_hasChange = changed; }

    // 11901, no fields (reply 11902).
    bool cs_activity_get_list();
    // 11910: u16 activity id (reply 11911).
    bool cs_activity_info(uint16_t activityID);
    // 11920: u16 activity id, u16 draw id (reply 11921).
    bool cs_activity_draw(uint16_t activityID, uint16_t drawID);
    // 11943, no fields (reply 11944).
    bool cs_activity_energy();
    // 10126: u8 id of the window open now (the last of them), nothing when none is (reply 10127).
    bool cs_role_get_energy();
    // 11945, no fields (reply 11946); stamps the sign-in record with the local time of sending.
    bool cs_activity_sign_emperor_info();
    // 11947, no fields (reply 11948).
    bool cs_activity_sign_get_reward();
    // 11949, no fields, after a 15 s wait mask (reply 11950).
    bool cs_activity_sign_up();
    // 11969, no fields (reply 11970).
    bool cs_activity_special_activity_icon();

private:
    friend class QZ_ManagerSingleton<QZ_MoneyEevntManager>;
    QZ_MoneyEevntManager();
    ~QZ_MoneyEevntManager() override;

    void onReply(uint16_t number, SerBuffer* buffer) override;
    void sc_activity_get_list(ReplyReader& r);
    void sc_activity_info(ReplyReader& r);
    void sc_activity_draw(ReplyReader& r);
    void sc_push_draw_times(ReplyReader& r);
    void sc_push_type_value(ReplyReader& r);
    void sc_activity_energy(ReplyReader& r);
    void sc_role_get_energy(ReplyReader& r);
    void sc_activity_sign_emperor_info(ReplyReader& r);
    void sc_activity_sign_get_reward(ReplyReader& r);
    void sc_activity_sign_up(ReplyReader& r);
    void sc_activity_special_activity_icon(ReplyReader& r);
    // One unit of 11911 (false when an unknown cost kind ended the reading).
    bool readUnit(ReplyReader& r, QZ_MoneyEevntUnit* unit);

    engine::Array* m_events;
    engine::Array* m_specials;
    QZ_MoneyEventEnergy* m_energy[3];
    QZ_MoneySignEmperor* m_signEmperor;
    p_special_icon m_specialIcon;
    bool m_hasChange = false;
};
