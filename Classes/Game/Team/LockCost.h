// One re-roll price of "xml/item/ger_assistant_lock.xml".
#pragma once

#include <cstdint>

// costNum items of type costType, or gold.
struct LockCost {
    uint8_t costNum = 0;
    uint16_t costType = 0;
    uint32_t gold = 0;
};
