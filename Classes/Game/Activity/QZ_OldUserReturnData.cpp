#include "Game/Activity/QZ_OldUserReturnData.h"

#include "Common/SendRequest.h"

// TODO: read 14002.
QZ_OldUserReturnData::QZ_OldUserReturnData() : QZ_ManagerSingleton("QZ_OldUserReturnData", {14002}) {}

void QZ_OldUserReturnData::cs_iback_info() { sendEmptyRequest(14001); }
