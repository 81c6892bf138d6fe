#include "Game/Role/QZ_MajestyData.h"

#include "Common/SendRequest.h"

// TODO: read 15402.
QZ_MajestyData::QZ_MajestyData() : QZ_ManagerSingleton("QZ_MajestyData", {15402}) {}

void QZ_MajestyData::cs_talent_info() { sendEmptyRequest(15401); }
