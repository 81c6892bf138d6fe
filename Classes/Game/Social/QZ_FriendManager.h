// The friends, the enemies and the players the player may add.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_ReplyManager.h"
#include "Game/Social/QZ_DataFriend.h"
#include "engine/Array.h"

class ReplyReader;
class SerBuffer;

// Registered for 11702, 11707, 11709, 11721, 11731 and 11740. Lists keep the server's order; a new
// friend or enemy comes only by the push 11740. A cut reply leaves the missing fields zero.
class QZ_FriendManager : public QZ_ManagerSingleton<QZ_FriendManager> {
public:
    static QZ_FriendManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 11701: u8 list kind (1 friends, 2 enemies); reply 11702.
    bool cs_friend_get_list(uint8_t kind);
    // 11706, no fields; reply 11707.
    bool cs_friend_get_add_list();
    // 11720: string search text; reply 11721.
    bool cs_friend_explore(const std::string& text);
    // 11708: u32 role id; reply 11709. The player's own id is refused ("70000005"), nothing sent.
    bool cs_friend_add(uint32_t roleId);
    // 11730: u8 kind, u32 role id; reply 11731.
    bool cs_friend_delete(uint8_t kind, uint32_t roleId);

    // A friend block (u16 n, n entries) appended to the list, emptied first when clear; false when
    // the count is missing.
    static bool parseFriend(engine::Array* list, ReplyReader& r, bool clear);
    void sc_friend_get_list(ReplyReader& r);
    void sc_friend_get_add_list(ReplyReader& r);
    void sc_friend_explore(ReplyReader& r);
    void sc_friend_add(ReplyReader& r);
    void sc_friend_delete(ReplyReader& r);
    void sc_friend_new(ReplyReader& r);

    engine::Array* getFriendList() const { return m_friendList; }
    engine::Array* getEnemyList() const { return m_enemyList; }
    engine::Array* getAddList() const { return m_addList; }
    // Whether the role id is on the list (friends or enemies).
    static bool listHolds(engine::Array* list, uint32_t roleID);

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_FriendManager>;
    QZ_FriendManager();
    ~QZ_FriendManager() override;
    engine::Array* m_friendList;  // retained
    engine::Array* m_enemyList;   // retained
    engine::Array* m_addList;     // retained
};
