#include "Game/BloodWar/QZ_ManagerBloodWar.h"

#include "Common/SendRequest.h"

// TODO: read 20202.
QZ_ManagerBloodWar::QZ_ManagerBloodWar() : QZ_ManagerSingleton("QZ_ManagerBloodWar", {20202}, false) {}

void QZ_ManagerBloodWar::cs_blood_activityStatus() { sendEmptyRequest(20201); }
