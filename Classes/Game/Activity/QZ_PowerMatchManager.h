// The fight-power ranking event.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_PowerMatchManager : public QZ_ManagerSingleton<QZ_PowerMatchManager> {
public:
    static QZ_PowerMatchManager* getInstance() { return instance(); }
    static void destroy() { drop(); }

    // Request 11964, no fields (reply 11965).
    void cs_activity_fightpowerRank_open();

private:
    friend class QZ_ManagerSingleton<QZ_PowerMatchManager>;
    QZ_PowerMatchManager();
};
