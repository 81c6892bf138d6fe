#include "Game/Dungeon/QZ_MiningDataManager.h"

#include "Common/SendRequest.h"

void QZ_MiningDataManager::cs_mine_info() { sendEmptyRequest(13701); }
