#include "Game/Guild/QZ_UnionScienceData.h"

#include "Common/SendRequest.h"

// TODO: read 14202.
QZ_UnionScienceData::QZ_UnionScienceData() : QZ_ManagerSingleton("QZ_UnionScienceData", {14202}) {}

void QZ_UnionScienceData::cs_familytek_info() { sendEmptyRequest(14201); }
