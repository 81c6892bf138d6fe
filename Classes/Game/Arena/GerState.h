// The unrivaled mode's state of one line-up general.
#pragma once

#include <cstdint>

// TODO: stand-in record; the mode's subsystem makes it reference-counted and reads it from its
// replies. A fighting value of 0 means the general is out of the fight.
struct GerState {
    uint64_t uid = 0;
    int8_t position = 0;   // 0 to 5
    uint64_t fighting = 0;
    uint8_t extra = 0;
};
