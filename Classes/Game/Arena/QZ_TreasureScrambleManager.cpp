#include "Game/Arena/QZ_TreasureScrambleManager.h"

#include "Common/SendRequest.h"

// TODO: read 10902.
QZ_TreasureScrambleManager::QZ_TreasureScrambleManager() : QZ_ManagerSingleton("QZ_TreasureScrambleManager", {10902}) {}

void QZ_TreasureScrambleManager::cs_plunder_info() { sendEmptyRequest(10901); }
