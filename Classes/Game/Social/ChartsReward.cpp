/*
 * Swaps rewards by retaining the new one first, so passing the current one cannot free it.
 */
#include "Game/Social/ChartsReward.h"

#include "Game/UI/QZ_RewardData.h"

ChartsReward::~ChartsReward() { engine::safeRelease(m_reward); }

void ChartsReward::setChartsReward(QZ_RewardData* reward) {
    engine::safeRetain(reward);
    engine::safeRelease(m_reward);
    m_reward = reward;
}
