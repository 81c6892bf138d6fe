// One row of the achievement table: what an achievement counts, shows and gives.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Array.h"
#include "engine/Ref.h"

// The achievement kinds (101 to 149); counted by QZ_AchievementManager::addTime.
enum AchievementType : int32_t { kAchievementTypeNone = 0 };

// A row of "xml/achievement.xml". The achievements of one type form a chain of consecutive ids
// with rising targets (type 106: falling ranks).
class QZ_AchievementTemplete : public engine::Ref {
    QZ_PROPERTY(AchievementType, AchievementType)
    QZ_PROPERTY(uint32_t, AchievementId)
    QZ_PROPERTY(int32_t, AchievementTimes)

public:
    QZ_AchievementTemplete() : m_rewards(engine::Array::create()) { m_rewards->retain(); }
    ~QZ_AchievementTemplete() override { m_rewards->release(); }
    static QZ_AchievementTemplete* create() { return engine::autoreleased(new QZ_AchievementTemplete()); }

    const std::string& getAchievementIcon() const { return m_icon; }
    void setAchievementIcon(const std::string& path) { m_icon = path; }
    const std::string& getAchievementName() const { return m_name; }
    void setAchievementName(const std::string& name) { m_name = name; }
    const std::string& getAchievementDes() const { return m_des; }
    void setAchievementDes(const std::string& des) { m_des = des; }
    // The rewards (RewardTempleteValue), first shown.
    engine::Array* getRewardArray() const { return m_rewards; }

private:
    std::string m_icon, m_name, m_des;
    engine::Array* m_rewards;
};
