#include "Game/Activity/QZ_TaskManager.h"

#include "Common/SendRequest.h"
#include "engine/Log.h"

namespace {
QZ_TaskManager* g_tasks = nullptr;
}

QZ_TaskManager* QZ_TaskManager::getInstance() {
    if (!g_tasks) g_tasks = new QZ_TaskManager();
    return g_tasks;
}

void QZ_TaskManager::destroyInstance() { engine::safeRelease(g_tasks); }

// TODO: read 13602, 17302.
QZ_TaskManager::QZ_TaskManager() : QZ_ReplyManager("QZ_TaskManager", {13602, 17302}) {}

void QZ_TaskManager::addTime(int type, uint16_t amount) {
    engine::log("QZ_TaskManager::addTime type=%d amount=%d", type, amount);
}

void QZ_TaskManager::cs_task_info() { sendEmptyRequest(13601); }
void QZ_TaskManager::cs_exppool_info() { sendEmptyRequest(17301); }
