/*
 * Takes one reference per added value and releases each on destruction.
 */
#include "Game/Item/RewardTemplete.h"

RewardTemplete::~RewardTemplete() {
    for (auto* v : m_values) v->release();
}

void RewardTemplete::addRewardValue(RewardTempleteValue* value) {
    if (!value) return;
    value->retain();
    m_values.push_back(value);
}
