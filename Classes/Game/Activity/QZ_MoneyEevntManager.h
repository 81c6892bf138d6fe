// The money events' data: the energy gift windows among them.
#pragma once

#include "Common/QZ_ReplyManager.h"
#include "Game/Activity/QZ_MoneyEventEnergy.h"

// TODO: stand-in of the money events manager; its own subsystem reads the replies. Here: the three
// energy windows, the registrations and the requests the loading sends.
class QZ_MoneyEevntManager : public QZ_ReplyManager {
public:
    static QZ_MoneyEevntManager* getInstance();
    static void destroyInstance();

    // Window 0 (noon), 1 (evening) or 2; nullptr for any other index.
    QZ_MoneyEventEnergy* getEventEnergyByIndex(int index);

    // Request 11901, no fields (reply 11902).
    void cs_activity_get_list();
    // Request 11943, no fields (reply 11944).
    void cs_activity_energy();
    // Request 11969, no fields (reply 11970).
    void cs_activity_special_activity_icon();
    // Request 11945, no fields (reply 11946).
    void cs_activity_sign_emperor_info();

private:
    QZ_MoneyEevntManager();
    ~QZ_MoneyEevntManager() override;
    static QZ_MoneyEevntManager* s_instance;
    QZ_MoneyEventEnergy* m_energy[3];
};
