#include "Game/Social/QZ_FriendManager.h"

#include "Common/SendRequest.h"

QZ_FriendManager::QZ_FriendManager() : QZ_ManagerSingleton("QZ_FriendManager", {}) {}

void QZ_FriendManager::cs_friend_get_list(uint8_t kind) { sendByteRequest(11701, kind); }
