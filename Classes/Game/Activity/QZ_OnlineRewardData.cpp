#include "Game/Activity/QZ_OnlineRewardData.h"

#include "Common/SendRequest.h"

// TODO: read 14102.
QZ_OnlineRewardData::QZ_OnlineRewardData() : QZ_ManagerSingleton("QZ_OnlineRewardData", {14102}) {}

void QZ_OnlineRewardData::cs_onlineRwd_info() { sendEmptyRequest(14101); }
