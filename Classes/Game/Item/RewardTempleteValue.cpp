#include "Game/Item/RewardTempleteValue.h"

RewardTempleteValue* RewardTempleteValue::create(uint8_t type, uint16_t valueID, uint32_t number) {
    RewardTempleteValue* v = (new RewardTempleteValue())->setType(type)->setValueID(valueID)->setNumber(number);
    v->autorelease();
    return v;
}
