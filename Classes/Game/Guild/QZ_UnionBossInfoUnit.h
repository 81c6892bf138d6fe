// The state of one guild boss, fields in wire order.
#pragma once

#include <cstdint>

// state: 0 egg, 1 hatched, 2 waiting for its start time, 3 out and attackable, 4 killed.
struct QZ_UnionBossInfoUnit {
    uint8_t pos = 0;       // 1 to 4
    uint8_t unlocked = 0;  // non-zero: open to the guild
    uint8_t attacksUsed = 0;
    uint8_t state = 0;
    uint16_t level = 0;  // 0 before hatching
    uint16_t bossGeneral = 0;  // general type id that names the boss
    uint32_t startTime = 0;
    uint64_t hp = 0;
    uint64_t maxHp = 0;
    uint8_t attackLimit = 0;
    uint8_t killed = 0;
    uint32_t duration = 0;  // seconds out after the start time
    uint32_t endTime = 0;   // a hatched boss counts down to it
};
