#include "Game/RedCliff/QZ_DataRedCliff.h"

#include "Common/SendRequest.h"

// TODO: read 16411, 16464.
QZ_DataRedCliff::QZ_DataRedCliff() : QZ_ManagerSingleton("QZ_DataRedCliff", {16411, 16464}) {}

void QZ_DataRedCliff::cs_familyShip_fight_info() { sendEmptyRequest(16410); }
void QZ_DataRedCliff::cs_familyShip_choseUpdate() { sendEmptyRequest(16466, 16464); }
