// The arena's data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_ArenaManager : public QZ_ManagerSingleton<QZ_ArenaManager> {
public:
    static QZ_ArenaManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 20105, no fields (reply 20106).
    void cs_arena_info();

private:
    friend class QZ_ManagerSingleton<QZ_ArenaManager>;
    QZ_ArenaManager();
};
