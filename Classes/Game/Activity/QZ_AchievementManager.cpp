#include "Game/Activity/QZ_AchievementManager.h"

#include "engine/Log.h"

namespace {
QZ_AchievementManager* g_instance = nullptr;
}

QZ_AchievementManager* QZ_AchievementManager::getInstance() {
    if (!g_instance) g_instance = new QZ_AchievementManager();
    return g_instance;
}

void QZ_AchievementManager::destroyInstance() { engine::safeRelease(g_instance); }

QZ_AchievementManager::QZ_AchievementManager() : m_current(engine::Array::create()) { m_current->retain(); }

QZ_AchievementManager::~QZ_AchievementManager() { m_current->release(); }

void QZ_AchievementManager::addTime(AchievementType type, int64_t amount) {
    if (amount == 0) return;
    engine::log("achievement addTime type:%d amount:%lld", static_cast<int>(type), static_cast<long long>(amount));
}

QZ_AchievementTemplete* QZ_AchievementManager::getTempleteByAchievementID(uint32_t) const { return nullptr; }
