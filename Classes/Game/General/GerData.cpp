#include "Game/General/GerData.h"

#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/General/GeneralIds.h"
#include "Game/Team/QZ_TeamData.h"

GerData::GerData() : m_attributes(engine::Array::create()) { m_attributes->retain(); }

GerData::~GerData() { m_attributes->release(); }

GerData* GerData::create() { return engine::autoreleased(new GerData()); }

// Stores the power, then counts the line-up power achievement: when the line-up's total (which
// includes this general's new power when he stands in it) exceeds the progress of the type-116
// record, the difference is added. Comparing after storing keeps the achievement in step with the
// line-up at every update, rather than one update behind.
void GerData::setGerFightPower(unsigned long long power) {
    m_fightPower = power;
    uint64_t total = QZ_TeamData::getInstance()->getFightPower();
    QZ_AchievementManager* achievements = QZ_AchievementManager::getInstance();
    int64_t progress = 0;
    for (engine::Ref* r : *achievements->getAchievementArray()) {
        auto* record = static_cast<QZ_AchievementData*>(r);
        QZ_AchievementTemplete* t = achievements->getTempleteByAchievementID(record->getAchievementsId());
        if (t && t->getAchievementType() == general_ids::kAchievePower) {
            progress = record->getAchievementCompleteTimes();
            break;
        }
    }
    if (progress < 0 || total > static_cast<uint64_t>(progress))
        achievements->addTime(static_cast<AchievementType>(general_ids::kAchievePower),
                              static_cast<int64_t>(total - static_cast<uint64_t>(progress)));
}
