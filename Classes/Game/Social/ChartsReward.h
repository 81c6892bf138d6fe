// One reward tier of a chart.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"

class QZ_RewardData;

// One reward tier of a chart; holds one reference to its reward.
class ChartsReward {
    QZ_PROPERTY(int32_t, MinLevel)
    QZ_PROPERTY(int32_t, MaxLevel)
    QZ_PROPERTY(std::string, Name)

public:
    ChartsReward() : m_MinLevel(-1), m_MaxLevel(-1) {}
    ChartsReward(const ChartsReward&) = delete;
    ChartsReward& operator=(const ChartsReward&) = delete;
    virtual ~ChartsReward();
    QZ_RewardData* getChartsReward() const { return m_reward; }
    void setChartsReward(QZ_RewardData* reward);

private:
    QZ_RewardData* m_reward = nullptr;
};
