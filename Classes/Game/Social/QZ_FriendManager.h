// The friends list.
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its replies (none known yet), its life, which the loading counts, and the list request.
class QZ_FriendManager : public QZ_ManagerSingleton<QZ_FriendManager> {
public:
    static QZ_FriendManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 11701: u8 list kind (1 friends, 2 enemies); reply 11702.
    void cs_friend_get_list(uint8_t kind);

private:
    friend class QZ_ManagerSingleton<QZ_FriendManager>;
    QZ_FriendManager();
};
