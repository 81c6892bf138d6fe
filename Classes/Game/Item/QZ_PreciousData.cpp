#include "Game/Item/QZ_PreciousData.h"

#include "Common/SendRequest.h"

// TODO: read 16202.
QZ_PreciousData::QZ_PreciousData() : QZ_ManagerSingleton("QZ_PreciousData", {16202}) {}

void QZ_PreciousData::cs_gemstone_info() { sendEmptyRequest(16201); }
