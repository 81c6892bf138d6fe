#include "Game/Arena/QZ_KingDataManager.h"

#include "Common/SendRequest.h"

// TODO: read 12102, 12103, 12106.
QZ_KingDataManager::QZ_KingDataManager() : QZ_ManagerSingleton("QZ_KingDataManager", {12102, 12103, 12106}) {}

void QZ_KingDataManager::cs_king_enter() { sendEmptyRequest(12101); }
void QZ_KingDataManager::cs_king_quit() { sendEmptyRequest(12106, 12106); }
