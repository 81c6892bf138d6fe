#include "Game/Activity/QZ_DragonTreasureData.h"

#include "Common/SendRequest.h"

// TODO: read 14702, 14708.
QZ_DragonTreasureData::QZ_DragonTreasureData() : QZ_ManagerSingleton("QZ_DragonTreasureData", {14702, 14708}) {}

void QZ_DragonTreasureData::cs_dragontreasure_open() { sendEmptyRequest(14701); }
void QZ_DragonTreasureData::cs_dragontreasure_area_rewards() { sendEmptyRequest(14707); }
