#include "Game/Activity/QZ_KingTreasuresEventManager.h"

#include "Common/SendRequest.h"

// TODO: read 13005.
QZ_KingTreasuresEventManager::QZ_KingTreasuresEventManager() : QZ_ManagerSingleton("QZ_KingTreasuresEventManager", {13005}) {}

void QZ_KingTreasuresEventManager::cs_treaHouse_is_open() { sendEmptyRequest(13004); }
