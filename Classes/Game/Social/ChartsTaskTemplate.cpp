/*
 * Retains each added reward, which must not be null, and releases them all on destruction.
 */
#include "Game/Social/ChartsTaskTemplate.h"

#include "Game/Item/RewardTempleteValue.h"

ChartsTaskTemplate::~ChartsTaskTemplate() {
    for (RewardTempleteValue* v : m_rewards) v->release();
}

void ChartsTaskTemplate::addReward(RewardTempleteValue* value) {
    value->retain();
    m_rewards.push_back(value);
}
