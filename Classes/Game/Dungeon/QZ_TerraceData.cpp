#include "Game/Dungeon/QZ_TerraceData.h"

#include "Common/SendRequest.h"

// TODO: read 16002.
QZ_TerraceData::QZ_TerraceData() : QZ_ManagerSingleton("QZ_TerraceData", {16002}) {}

void QZ_TerraceData::cs_terrace_info() { sendEmptyRequest(16001); }
