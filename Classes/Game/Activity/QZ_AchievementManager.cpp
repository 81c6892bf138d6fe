#include "Game/Activity/QZ_AchievementManager.h"

#include "engine/Log.h"

QZ_AchievementManager* QZ_AchievementManager::s_instance = nullptr;

QZ_AchievementManager* QZ_AchievementManager::getInstance() {
    if (!s_instance) s_instance = new QZ_AchievementManager();
    return s_instance;
}

void QZ_AchievementManager::destroyInstance() { engine::safeRelease(s_instance); }

QZ_AchievementTemplete* QZ_AchievementManager::getTempleteByAchievementID(uint32_t id) {
    QZ_AchievementTemplete* row = m_templetes.get(id);
    if (!row) engine::log("ID:%d item not exist.", static_cast<int>(id));
    return row;
}
