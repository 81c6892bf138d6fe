#include "Game/Activity/QZ_ServerMissionManager.h"

QZ_ServerMissionManager::QZ_ServerMissionManager() : QZ_ManagerSingleton("QZ_ServerMissionManager", {}) {}
