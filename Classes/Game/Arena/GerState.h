// The unrivaled mode's state of one line-up general.
#pragma once

#include <cstdint>

// A fighting value of 0 means the general is out: not shown on its slot, no fighter, blocked from
// choice. Position is the wire value minus 1 (0 to 5).
struct GerState {
    uint64_t uid = 0;
    int8_t position = 0;
    uint64_t fighting = 0;
    uint8_t extra = 0;  // kept, not shown
};
