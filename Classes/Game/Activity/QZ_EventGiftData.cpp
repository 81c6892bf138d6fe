#include "Game/Activity/QZ_EventGiftData.h"

#include "Common/SendRequest.h"

// TODO: read 16502.
QZ_EventGiftData::QZ_EventGiftData() : QZ_ManagerSingleton("QZ_EventGiftData", {16502}) {}

void QZ_EventGiftData::cs_redPacket_state() { sendEmptyRequest(16501); }
