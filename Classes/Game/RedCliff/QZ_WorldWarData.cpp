#include "Game/RedCliff/QZ_WorldWarData.h"

#include "Common/SendRequest.h"

// TODO: read 14602, 14614.
QZ_WorldWarData::QZ_WorldWarData() : QZ_ManagerSingleton("QZ_WorldWarData", {14602, 14614}) {}

void QZ_WorldWarData::cs_alien_info() { sendEmptyRequest(14601); }
void QZ_WorldWarData::cs_alien_guess_info() { sendEmptyRequest(14613); }
