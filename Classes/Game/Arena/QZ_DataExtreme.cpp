#include "Game/Arena/QZ_DataExtreme.h"

#include "Common/SendRequest.h"

// TODO: read 16802.
QZ_DataExtreme::QZ_DataExtreme() : QZ_ManagerSingleton("QZ_DataExtreme", {16802}) {}

void QZ_DataExtreme::cs_extreme_info() { sendEmptyRequest(16801); }
