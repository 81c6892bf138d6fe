#include "Game/Activity/QZ_FireCrackerManager.h"

#include "Common/SendRequest.h"

// TODO: read 13102.
QZ_FireCrackerManager::QZ_FireCrackerManager() : QZ_ManagerSingleton("QZ_FireCrackerManager", {13102}) {}

void QZ_FireCrackerManager::cs_firecracker_open() { sendEmptyRequest(13101); }
