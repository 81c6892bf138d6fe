#include "Game/Activity/QZ_LimitTimeGodData.h"

#include "Common/SendRequest.h"

// TODO: read 14402.
QZ_LimitTimeGodData::QZ_LimitTimeGodData() : QZ_ManagerSingleton("QZ_LimitTimeGodData", {14402}) {}

void QZ_LimitTimeGodData::cs_pray_info() { sendEmptyRequest(14401); }
