// The player-ranking (PvP) list.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
// Not one of the managers the live-manager count covers.
class QZ_DataPVPManager : public QZ_ManagerSingleton<QZ_DataPVPManager> {
public:
    static QZ_DataPVPManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 10801, no fields (reply 10802).
    void cs_pvp_get_list();

private:
    friend class QZ_ManagerSingleton<QZ_DataPVPManager>;
    QZ_DataPVPManager();
};
