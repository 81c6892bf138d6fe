#include "Game/Activity/QZ_AchievementManager.h"

#include "Common/SendRequest.h"
#include "engine/Log.h"

namespace {
QZ_AchievementManager* g_achievements = nullptr;
}

QZ_AchievementManager* QZ_AchievementManager::getInstance() {
    if (!g_achievements) g_achievements = new QZ_AchievementManager();
    return g_achievements;
}

void QZ_AchievementManager::destroyInstance() { engine::safeRelease(g_achievements); }

QZ_AchievementManager::QZ_AchievementManager() : m_current(engine::Array::create()) { m_current->retain(); }

QZ_AchievementManager::~QZ_AchievementManager() {
    m_current->release();
    for (auto& t : m_templates) t.second->release();
}

QZ_AchievementTemplete* QZ_AchievementManager::getTempleteByAchievementID(uint32_t id) const {
    auto it = m_templates.find(id);
    if (it != m_templates.end()) return it->second;
    engine::log("ID:%d item not exist.", static_cast<int>(id));
    return nullptr;
}

void QZ_AchievementManager::addTemplete(QZ_AchievementTemplete* templete) {
    if (!templete || m_templates.count(templete->getAchievementId())) return;
    templete->retain();
    m_templates[templete->getAchievementId()] = templete;
}

void QZ_AchievementManager::addTime(int type, int64_t amount) {
    if (amount == 0) return;
    engine::log("QZ_AchievementManager::addTime %d %lld", type, static_cast<long long>(amount));
    if (type >= 150 || amount < 0) return;
    for (engine::Ref* r : *m_current) {
        auto* record = static_cast<QZ_AchievementData*>(r);
        if (record->getAchievementCompleteTimes() < 0) continue;
        auto it = m_templates.find(record->getAchievementsId());
        if (it == m_templates.end() || it->second->getAchievementType() != type) continue;
        int32_t progress = record->getAchievementCompleteTimes();
        if (progress < it->second->getAchievementTimes())
            record->setAchievementCompleteTimes(
                static_cast<int32_t>(static_cast<uint32_t>(progress) + static_cast<uint32_t>(amount)));
        return;
    }
}

void QZ_AchievementManager::cs_achievement_info() { sendEmptyRequest(14901); }
