#include "Game/Dungeon/QZ_DiviningData.h"

#include "Common/SendRequest.h"

// TODO: read 13902.
QZ_DiviningData::QZ_DiviningData() : QZ_ManagerSingleton("QZ_DiviningData", {13902}) {}

void QZ_DiviningData::cs_augur_info(bool flag) { sendByteRequest(13901, flag ? 2 : 1); }
