/*
 * Owns one reference to the reward; retaining first lets the current reward be set again.
 */
#include "Game/Social/ChartsTask.h"

#include "Game/UI/QZ_RewardData.h"

ChartsTask::~ChartsTask() { engine::safeRelease(m_reward); }

void ChartsTask::setTaskReward(QZ_RewardData* reward) {
    engine::safeRetain(reward);
    engine::safeRelease(m_reward);
    m_reward = reward;
}
