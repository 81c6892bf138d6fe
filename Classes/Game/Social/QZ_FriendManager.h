// The friends list.
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"
#include "Game/Social/QZ_DataFriend.h"
#include "engine/Array.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its replies (none known yet), its life, which the loading counts, the list request and the friend
// and enemy lists (QZ_DataFriend records in server order), filled by callers until 11702 is read.
class QZ_FriendManager : public QZ_ManagerSingleton<QZ_FriendManager> {
public:
    static QZ_FriendManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 11701: u8 list kind (1 friends, 2 enemies); reply 11702.
    void cs_friend_get_list(uint8_t kind);

    engine::Array* getFriendList() const { return m_friendList; }
    engine::Array* getEnemyList() const { return m_enemyList; }
    // Whether the role id is on the list (friends or enemies).
    static bool listHolds(engine::Array* list, uint32_t roleID);

private:
    friend class QZ_ManagerSingleton<QZ_FriendManager>;
    QZ_FriendManager();
    ~QZ_FriendManager() override;
    engine::Array* m_friendList;  // retained
    engine::Array* m_enemyList;   // retained
};
