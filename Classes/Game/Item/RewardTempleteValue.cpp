/*
 * Hands out an autoreleased record, so whoever keeps it must retain it.
 */
#include "Game/Item/RewardTempleteValue.h"

RewardTempleteValue* RewardTempleteValue::create() {
    auto* v = new RewardTempleteValue();
    v->autorelease();
    return v;
}
