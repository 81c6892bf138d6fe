#include "Game/Shop/QZ_MammonData.h"

#include "Common/SendRequest.h"

// TODO: read 15902.
QZ_MammonData::QZ_MammonData() : QZ_ManagerSingleton("QZ_MammonData", {15902}) {}

void QZ_MammonData::cs_fortune_info() { sendEmptyRequest(15901); }
