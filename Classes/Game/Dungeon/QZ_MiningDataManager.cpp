#include "Game/Dungeon/QZ_MiningDataManager.h"

#include "Common/SendRequest.h"

// TODO: read 13702, 13704, 13721.
QZ_MiningDataManager::QZ_MiningDataManager() : QZ_ManagerSingleton("QZ_MiningDataManager", {13702, 13704, 13721}) {}

void QZ_MiningDataManager::cs_mine_info() { sendEmptyRequest(13701); }
void QZ_MiningDataManager::cs_mine_explore() { sendEmptyRequest(13703); }
void QZ_MiningDataManager::cs_mine_partner_invite_list() { sendEmptyRequest(13720); }
