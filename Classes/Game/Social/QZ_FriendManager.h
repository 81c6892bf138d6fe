// The friends list.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its replies (none known yet) and its life, which the loading counts.
class QZ_FriendManager : public QZ_ManagerSingleton<QZ_FriendManager> {
public:
    static QZ_FriendManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

private:
    friend class QZ_ManagerSingleton<QZ_FriendManager>;
    QZ_FriendManager();
};
