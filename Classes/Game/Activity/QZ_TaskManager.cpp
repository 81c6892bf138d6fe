#include "Game/Activity/QZ_TaskManager.h"

#include "engine/Log.h"

namespace {
QZ_TaskManager* g_instance = nullptr;
}

QZ_TaskManager* QZ_TaskManager::getInstance() {
    if (!g_instance) g_instance = new QZ_TaskManager();
    return g_instance;
}

void QZ_TaskManager::destroyInstance() { engine::safeRelease(g_instance); }

void QZ_TaskManager::addTime(TaskType type, uint16_t amount) {
    engine::log("task addTime type:%d amount:%d", static_cast<int>(type), amount);
}
