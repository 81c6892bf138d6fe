#include "Game/Item/RewardTempleteValue.h"

RewardTempleteValue* RewardTempleteValue::create(uint8_t type, uint16_t valueID, uint32_t number) {
    RewardTempleteValue* v = create();
    v->setType(type);
    v->setValueID(valueID);
    v->setNumber(number);
    return v;
}
