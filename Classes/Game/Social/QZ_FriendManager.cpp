#include "Game/Social/QZ_FriendManager.h"

#include "Common/SendRequest.h"

QZ_FriendManager::QZ_FriendManager()
    : QZ_ManagerSingleton("QZ_FriendManager", {}), m_friendList(engine::Array::create()), m_enemyList(engine::Array::create()) {
    m_friendList->retain();
    m_enemyList->retain();
}

QZ_FriendManager::~QZ_FriendManager() {
    m_friendList->release();
    m_enemyList->release();
}

bool QZ_FriendManager::listHolds(engine::Array* list, uint32_t roleID) {
    if (!list) return false;
    for (engine::Ref* o : *list)
        if (static_cast<QZ_DataFriend*>(o)->getRoleID() == roleID) return true;
    return false;
}

void QZ_FriendManager::cs_friend_get_list(uint8_t kind) { sendByteRequest(11701, kind); }
