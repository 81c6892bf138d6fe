// One row of the achievement table: what an achievement shows and what it gives.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Array.h"
#include "engine/Ref.h"

class RewardTempleteValue;

// TODO: stand-in row; the achievements subsystem reads the table. Only the fields the achievement
// banner shows are here.
class QZ_AchievementTemplete : public engine::Ref {
public:
    static QZ_AchievementTemplete* create();
    ~QZ_AchievementTemplete() override;

    const std::string& getAchievementIcon() const { return m_icon; }
    void setAchievementIcon(const std::string& path) { m_icon = path; }
    const std::string& getAchievementName() const { return m_name; }
    void setAchievementName(const std::string& name) { m_name = name; }
    const std::string& getAchievementDes() const { return m_des; }
    void setAchievementDes(const std::string& des) { m_des = des; }
    // The count the achievement requires.
    int32_t getAchievementTimes() const { return m_times; }
    void setAchievementTimes(int32_t times) { m_times = times; }
    // The rewards (RewardTempleteValue), first shown.
    engine::Array* getRewardArray() const { return m_rewards; }

private:
    QZ_AchievementTemplete();
    std::string m_icon, m_name, m_des;
    int32_t m_times = 0;
    engine::Array* m_rewards;
};
