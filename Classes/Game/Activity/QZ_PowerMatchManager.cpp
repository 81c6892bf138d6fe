#include "Game/Activity/QZ_PowerMatchManager.h"

#include "Common/SendRequest.h"

// TODO: read 11965.
QZ_PowerMatchManager::QZ_PowerMatchManager() : QZ_ManagerSingleton("QZ_PowerMatchManager", {11965}) {}

void QZ_PowerMatchManager::cs_activity_fightpowerRank_open() { sendEmptyRequest(11964); }
