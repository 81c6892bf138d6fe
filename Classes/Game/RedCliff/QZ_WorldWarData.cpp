#include "Game/RedCliff/QZ_WorldWarData.h"

#include "Common/SendRequest.h"

void QZ_WorldWarData::cs_alien_info() { sendEmptyRequest(14601); }
void QZ_WorldWarData::cs_alien_guess_info() { sendEmptyRequest(14613); }
