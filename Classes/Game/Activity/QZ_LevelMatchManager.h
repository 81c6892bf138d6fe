// The level-ranking event.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_LevelMatchManager : public QZ_ManagerSingleton<QZ_LevelMatchManager> {
public:
    static QZ_LevelMatchManager* getInstance() { return instance(); }
    static void destroy() { drop(); }

    // Request 11959, no fields (reply 11960).
    void cs_activity_levelRank_open();

private:
    friend class QZ_ManagerSingleton<QZ_LevelMatchManager>;
    QZ_LevelMatchManager();
};
