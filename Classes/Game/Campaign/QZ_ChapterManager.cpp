#include "Game/Campaign/QZ_ChapterManager.h"

#include "Common/SendRequest.h"

// TODO: read 10202.
QZ_ChapterManager::QZ_ChapterManager() : QZ_ManagerSingleton("QZ_ChapterManager", {10202}) {}

void QZ_ChapterManager::cs_battle_progress() { sendEmptyRequest(10201); }
