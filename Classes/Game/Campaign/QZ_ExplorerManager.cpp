#include "Game/Campaign/QZ_ExplorerManager.h"

#include "Common/SendRequest.h"

// TODO: read 10513, 10711, 10519.
QZ_ExplorerManager::QZ_ExplorerManager() : QZ_ManagerSingleton("QZ_ExplorerManager", {10513, 10711, 10519}) {}

void QZ_ExplorerManager::cs_explore_list() { sendEmptyRequest(10512); }
void QZ_ExplorerManager::cs_shop_encounter() { sendEmptyRequest(10710); }
void QZ_ExplorerManager::cs_explore_auto_explore_check() { sendEmptyRequest(10518); }
