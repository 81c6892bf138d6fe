#include "Game/CityWar/QZ_CityBattleData.h"

#include "Common/SendRequest.h"

// TODO: read 15206.
QZ_CityBattleData::QZ_CityBattleData() : QZ_ManagerSingleton("QZ_CityBattleData", {15206}) {}

void QZ_CityBattleData::cs_family_city_info() { sendEmptyRequest(15205); }
