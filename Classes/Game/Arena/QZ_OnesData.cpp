#include "Game/Arena/QZ_OnesData.h"

#include "Common/SendRequest.h"

// TODO: read 12921.
QZ_OnesData::QZ_OnesData() : QZ_ManagerSingleton("QZ_OnesData", {12921}) {}

void QZ_OnesData::cs_cross_info(uint8_t value) { sendByteRequest(12920, value); }
