#include "Game/Activity/QZ_LevelMatchManager.h"

#include "Common/SendRequest.h"

// TODO: read 11960.
QZ_LevelMatchManager::QZ_LevelMatchManager() : QZ_ManagerSingleton("QZ_LevelMatchManager", {11960}) {}

void QZ_LevelMatchManager::cs_activity_levelRank_open() { sendEmptyRequest(11959); }
