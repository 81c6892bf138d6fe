#include "Game/Guild/QZ_UnionStorageData.h"

#include "Common/SendRequest.h"

// TODO: read 13258.
QZ_UnionStorageData::QZ_UnionStorageData() : QZ_ManagerSingleton("QZ_UnionStorageData", {13258}) {}

void QZ_UnionStorageData::cs_family_storage_info() { sendEmptyRequest(13257); }
