#include "Game/Dungeon/QZ_MiniGameData.h"

#include "Common/SendRequest.h"

// TODO: read 17102.
QZ_MiniGameData::QZ_MiniGameData() : QZ_ManagerSingleton("QZ_MiniGameData", {17102}) {}

void QZ_MiniGameData::cs_killGer_info() { sendEmptyRequest(17101); }
