#include "Game/Activity/QZ_TaskManager.h"

#include "Common/SendRequest.h"

void QZ_TaskManager::addTime(int type, unsigned short amount) {
    engine::log("QZ_TaskManager::addTime %d %d", type, amount);
}

void QZ_TaskManager::cs_task_info() { sendEmptyRequest(13601); }
