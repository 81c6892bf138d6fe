// One reward of the seven-day event, copied by value.
#pragma once

#include <cstdint>

struct RewardValue {
    uint8_t type = 0;     // 1 an item or currency, 2 a general
    uint16_t typeID = 0;  // item, general or currency id (21100 to 21104)
    uint32_t number = 0;
};
