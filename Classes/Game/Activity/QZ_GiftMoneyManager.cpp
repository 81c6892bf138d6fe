#include "Game/Activity/QZ_GiftMoneyManager.h"

#include "Common/SendRequest.h"

void QZ_GiftMoneyManager::cs_activity_rebate_info() { sendEmptyRequest(11951); }
