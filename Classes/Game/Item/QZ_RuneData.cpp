#include "Game/Item/QZ_RuneData.h"

#include "Common/SendRequest.h"

// TODO: read 16909, 16902, 16907.
QZ_RuneData::QZ_RuneData() : QZ_ManagerSingleton("QZ_RuneData", {16909, 16902, 16907}) {}

void QZ_RuneData::cs_rune_config() { sendEmptyRequest(16908); }
void QZ_RuneData::cs_rune_stone() { sendEmptyRequest(16901); }
void QZ_RuneData::cs_rune_info() { sendEmptyRequest(16906); }
