// The server missions.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its replies (none known yet) and its life, which the loading counts.
class QZ_ServerMissionManager : public QZ_ManagerSingleton<QZ_ServerMissionManager> {
public:
    static QZ_ServerMissionManager* getInstance() { return instance(); }
    static void DestroyInstance() { drop(); }

private:
    friend class QZ_ManagerSingleton<QZ_ServerMissionManager>;
    QZ_ServerMissionManager();
};
