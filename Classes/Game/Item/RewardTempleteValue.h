// The shared reward value: a number of pieces of an item, a currency or a general.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Type 1 is an item (value id = item template id, or a currency id 21100 to 21104), type 2 a
// general (value id = general template id). Made zeroed; the setters return the record so that a
// maker can chain them.
class RewardTempleteValue : public engine::Ref {
public:
    // Autoreleased, all fields 0.
    static RewardTempleteValue* create();

    QZ_PROPERTY_CHAINED(RewardTempleteValue, uint8_t, Type)
    QZ_PROPERTY_CHAINED(RewardTempleteValue, uint16_t, ValueID)
    QZ_PROPERTY_CHAINED(RewardTempleteValue, uint32_t, Number)
};
