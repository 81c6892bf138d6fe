#include "Game/Arena/QZ_ArenaManager.h"

#include "Common/SendRequest.h"

// TODO: read 20106.
QZ_ArenaManager::QZ_ArenaManager() : QZ_ManagerSingleton("QZ_ArenaManager", {20106}) {}

void QZ_ArenaManager::cs_arena_info() { sendEmptyRequest(20105); }
