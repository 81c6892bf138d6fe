#include "Game/Activity/QZ_DragonTreasureData.h"

#include "Common/SendRequest.h"

// TODO: read 14702, 14704, 14706, 14708.
QZ_DragonTreasureData::QZ_DragonTreasureData()
    : QZ_ManagerSingleton("QZ_DragonTreasureData", {14702, 14708, 14706, 14704}), m_pAreaRewards(engine::Array::create()) {
    m_pAreaRewards->retain();
}

QZ_DragonTreasureData::~QZ_DragonTreasureData() { m_pAreaRewards->release(); }

void QZ_DragonTreasureData::cs_dragontreasure_open() { sendEmptyRequest(14701); }
void QZ_DragonTreasureData::cs_dragontreasure_search() { sendEmptyRequest(14703); }
void QZ_DragonTreasureData::cs_dragontreasure_next_area() { sendEmptyRequest(14705); }
void QZ_DragonTreasureData::cs_dragontreasure_area_rewards() { sendEmptyRequest(14707); }
