#include "Game/Social/QZ_FriendManager.h"

#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/FriendIds.h"
#include "Game/Social/SocialLists.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

using namespace FriendIds;

namespace {
void toast(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }
void removeBoxes() { QZ_Message::sharedQZ_Message()->removeALLMessage(); }

// The tail every entry shares: string name, u64 fight power, u32 logout time, string guild name.
void readTail(ReplyReader& r, QZ_DataFriend* f) {
    r.str(f->name);
    r.readSet<uint64_t>(f, &QZ_DataFriend::setFightPower);
    r.readSet<uint32_t>(f, &QZ_DataFriend::setLogoutTime);
    r.str(f->guildName);
}
}  // namespace

QZ_FriendManager::QZ_FriendManager()
    : QZ_ManagerSingleton("QZ_FriendManager", {kListReply, kAddListReply, kAddReply, kExploreReply, kDeleteReply, kNew}),
      m_friendList(SocialLists::make()),
      m_enemyList(SocialLists::make()),
      m_addList(SocialLists::make()) {}

QZ_FriendManager::~QZ_FriendManager() {
    SocialLists::drop(m_friendList);
    SocialLists::drop(m_enemyList);
    SocialLists::drop(m_addList);
}

bool QZ_FriendManager::listHolds(engine::Array* list, uint32_t roleID) {
    if (!list) return false;
    for (engine::Ref* o : *list)
        if (static_cast<QZ_DataFriend*>(o)->getRoleID() == roleID) return true;
    return false;
}

bool QZ_FriendManager::cs_friend_get_list(uint8_t kind) {
    sendByteRequest(kList, kind);
    return true;
}

bool QZ_FriendManager::cs_friend_get_add_list() {
    sendEmptyRequest(kAddList);
    return true;
}

bool QZ_FriendManager::cs_friend_explore(const std::string& text) {
    sendStringRequest(kExplore, text);
    return true;
}

bool QZ_FriendManager::cs_friend_add(uint32_t roleId) {
    if (roleId == static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID())) {
        removeBoxes();
        toast("70000005");
        return false;
    }
    engine::log("Send proto:%d", kAdd);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(kAdd);
    r->getBuffer()->WriteUINT32(roleId);
    client->sendRequest(r);
    return true;
}

bool QZ_FriendManager::cs_friend_delete(uint8_t kind, uint32_t roleId) {
    engine::log("Send proto:%d", kDelete);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(kDelete);
    r->getBuffer()->WriteUINT8(kind);
    r->getBuffer()->WriteUINT32(roleId);
    client->sendRequest(r);
    return true;
}

void QZ_FriendManager::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    switch (number) {
        case kListReply: sc_friend_get_list(r); break;
        case kAddListReply: sc_friend_get_add_list(r); break;
        case kAddReply: sc_friend_add(r); break;
        case kExploreReply: sc_friend_explore(r); break;
        case kDeleteReply: sc_friend_delete(r); break;
        case kNew: sc_friend_new(r); break;
        default: break;
    }
}

// u16 n, n x (u32 role id, u8 sex (non-zero male), u8 level, u8 reborn x 10 + title, string name,
// u64 fight power, u32 logout time, string guild name). Fields are stored as read; an entry cut
// in its middle keeps zeros for the rest and is still appended.
bool QZ_FriendManager::parseFriend(engine::Array* list, ReplyReader& r, bool clear) {
    uint16_t count = 0;
    if (!r.u16(count)) return false;
    if (clear) list->removeAllObjects();
    for (uint32_t i : r.entries(count, kEntryMinBytes)) {
        (void)i;
        QZ_DataFriend* f = QZ_DataFriend::create();
        r.readSet<uint32_t>(f, &QZ_DataFriend::setRoleID);
        uint8_t sex = 0, packed = 0;
        if (r.u8(sex)) f->setIsMale(sex != 0);
        r.readSet<uint8_t>(f, &QZ_DataFriend::setLevel);
        if (r.u8(packed)) {
            f->setRebornNum(packed / 10);
            f->setTitle(packed % 10);
        }
        readTail(r, f);
        list->addObject(f);
    }
    return true;
}

// 11702: u8 kind, a friend block; kind 1 replaces the friends, 2 the enemies, others read no more.
void QZ_FriendManager::sc_friend_get_list(ReplyReader& r) {
    uint8_t kind = 0;
    if (!r.u8(kind)) return;
    if (kind == kFriends) parseFriend(m_friendList, r, true);
    else if (kind == kEnemies) parseFriend(m_enemyList, r, true);
}

// 11707: the wait mask goes, a friend block replaces the add list.
void QZ_FriendManager::sc_friend_get_add_list(ReplyReader& r) {
    removeBoxes();
    parseFriend(m_addList, r, true);
}

// 11721: a friend block replaces the add list.
void QZ_FriendManager::sc_friend_explore(ReplyReader& r) { parseFriend(m_addList, r, true); }

// 11709: u8 result as a toast; the lists change only on 11740.
void QZ_FriendManager::sc_friend_add(ReplyReader& r) {
    removeBoxes();
    static const char* const kKeys[] = {"10000337", "10000338", "10000339", "10000340", "70000006", "70000007"};
    uint8_t result = 0;
    if (r.u8(result) && result >= 1 && result <= 6) toast(kKeys[result - 1]);
    else removeBoxes();
}

// 11731: u8 result; for 1 "10000341", u8 kind, u32 role id: the first record of that id leaves the
// friends (kind 1) or the enemies (any other kind). Another result: "10000342".
void QZ_FriendManager::sc_friend_delete(ReplyReader& r) {
    uint8_t result = 0;
    r.u8(result);
    if (result != 1) {
        toast("10000342");
        return;
    }
    toast("10000341");
    uint8_t kind = 0;
    uint32_t roleId = 0;
    r.u8(kind);
    if (!r.u32(roleId)) return;
    engine::Array* list = kind == kFriends ? m_friendList : m_enemyList;
    for (unsigned i = 0; i < list->count(); ++i)
        if (static_cast<QZ_DataFriend*>(list->objectAtIndex(i))->getRoleID() == roleId) {
            list->removeObjectAtIndex(i);
            return;
        }
}

// 11740: u8 kind. Kind 1: u32 id, u8 reborn x 10 + sex, u8 level, u8 title, the tail; appended to
// the friends, achievement 117 raised. Kind 2: u32 id, u8 sex, u8 level, u8 title, the tail;
// appended to the enemies. Others ignored.
void QZ_FriendManager::sc_friend_new(ReplyReader& r) {
    uint8_t kind = 0;
    if (!r.u8(kind) || (kind != kFriends && kind != kEnemies)) return;
    QZ_DataFriend* f = QZ_DataFriend::create();
    r.readSet<uint32_t>(f, &QZ_DataFriend::setRoleID);
    uint8_t packed = 0;
    if (r.u8(packed)) {
        if (kind == kFriends) {
            f->setRebornNum(packed / 10);
            f->setIsMale(packed % 10 != 0);
        } else {
            f->setIsMale(packed != 0);
        }
    }
    r.readSet<uint8_t>(f, &QZ_DataFriend::setLevel);
    r.readSet<uint8_t>(f, &QZ_DataFriend::setTitle);
    readTail(r, f);
    if (kind == kFriends) {
        m_friendList->addObject(f);
        QZ_AchievementManager::getInstance()->addTime(kNewFriendAchievement, 1);
    } else {
        m_enemyList->addObject(f);
    }
}
