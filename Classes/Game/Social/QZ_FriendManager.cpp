#include "Game/Social/QZ_FriendManager.h"

QZ_FriendManager::QZ_FriendManager() : QZ_ManagerSingleton("QZ_FriendManager", {}) {}
