#include "Game/Activity/QZ_GiftMoneyManager.h"

#include "Common/SendRequest.h"

// TODO: read 11952.
QZ_GiftMoneyManager::QZ_GiftMoneyManager() : QZ_ManagerSingleton("QZ_GiftMoneyManager", {11952}) {}

void QZ_GiftMoneyManager::cs_activity_rebate_info() { sendEmptyRequest(11951); }
