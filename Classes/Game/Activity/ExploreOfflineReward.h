// What the role earned while away: the seconds, the role experience and the other rewards.
#pragma once

#include <cstdint>

#include "engine/Array.h"

// Owned by ExploreManager; the rewards are RewardTempleteValue records in reply order.
class ExploreOfflineReward {
public:
    ExploreOfflineReward() : m_rewards(engine::Array::create()) { m_rewards->retain(); }
    ~ExploreOfflineReward() { m_rewards->release(); }
    ExploreOfflineReward(const ExploreOfflineReward&) = delete;
    ExploreOfflineReward& operator=(const ExploreOfflineReward&) = delete;

    uint32_t getTime() const { return m_time; }
    void setTime(uint32_t seconds) { m_time = seconds; }
    uint32_t getExp() const { return m_exp; }
    void setExp(uint32_t exp) { m_exp = exp; }
    engine::Array* getRewards() const { return m_rewards; }

private:
    uint32_t m_time = 0;
    uint32_t m_exp = 0;
    engine::Array* m_rewards;
};
