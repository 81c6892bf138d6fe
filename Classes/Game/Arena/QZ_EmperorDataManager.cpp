#include "Game/Arena/QZ_EmperorDataManager.h"

#include "Common/SendRequest.h"

// TODO: read 12802.
QZ_EmperorDataManager::QZ_EmperorDataManager() : QZ_ManagerSingleton("QZ_EmperorDataManager", {12802}) {}

void QZ_EmperorDataManager::cs_emperor_get_open_time() { sendEmptyRequest(12801); }
