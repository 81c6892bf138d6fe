// The blood war mode's data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
// Not one of the managers the live-manager count covers.
class QZ_ManagerBloodWar : public QZ_ManagerSingleton<QZ_ManagerBloodWar> {
public:
    static QZ_ManagerBloodWar* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 20201, no fields (reply 20202).
    void cs_blood_activityStatus();

private:
    friend class QZ_ManagerSingleton<QZ_ManagerBloodWar>;
    QZ_ManagerBloodWar();
};
