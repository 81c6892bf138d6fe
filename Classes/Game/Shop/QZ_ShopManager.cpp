#include "Game/Shop/QZ_ShopManager.h"

#include "Common/SendRequest.h"

// TODO: read 10702, 12008.
QZ_ShopManager::QZ_ShopManager() : QZ_ManagerSingleton("QZ_ShopManager", {10702, 12008}) {}

void QZ_ShopManager::cs_shop_buy_num() { sendEmptyRequest(10701); }
void QZ_ShopManager::cs_box_shop_info() { sendEmptyRequest(12007); }
