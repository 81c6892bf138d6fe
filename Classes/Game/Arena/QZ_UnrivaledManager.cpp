#include "Game/Arena/QZ_UnrivaledManager.h"

#include "Common/SendRequest.h"

// TODO: read 15706, 15704, 15717.
QZ_UnrivaledManager::QZ_UnrivaledManager() : QZ_ManagerSingleton("QZ_UnrivaledManager", {15706, 15704, 15717}) {}

void QZ_UnrivaledManager::cs_through_ger_list() { sendEmptyRequest(15705); }
void QZ_UnrivaledManager::cs_through_schedule() { sendEmptyRequest(15703); }
void QZ_UnrivaledManager::cs_through_draw_state() { sendEmptyRequest(15716); }
