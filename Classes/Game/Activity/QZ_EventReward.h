// One cost of a money-event unit: an item, a general or a currency and how many of it.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// ItemType is a type id or a currency pseudo id (21100 coin ... 21104 general experience).
class QZ_EventReward : public engine::Ref {
public:
    static QZ_EventReward* create() { return engine::autoreleased(new QZ_EventReward()); }

    QZ_PROPERTY(int16_t, ItemType)
    QZ_PROPERTY(int8_t, IsGer)
    QZ_PROPERTY(int32_t, Num)
};
