#include "Game/Arena/QZ_DataPVPManager.h"

#include "Common/SendRequest.h"

// TODO: read 10802.
QZ_DataPVPManager::QZ_DataPVPManager() : QZ_ManagerSingleton("QZ_DataPVPManager", {10802}, false) {}

void QZ_DataPVPManager::cs_pvp_get_list() { sendEmptyRequest(10801); }
