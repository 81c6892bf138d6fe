#include "Game/Activity/QZ_SevenConsumeManager.h"

#include "Common/SendRequest.h"

// TODO: read 14802.
QZ_SevenConsumeManager::QZ_SevenConsumeManager() : QZ_ManagerSingleton("QZ_SevenConsumeManager", {14802}) {}

void QZ_SevenConsumeManager::cs_sevenConsume_open() { sendEmptyRequest(14801); }
