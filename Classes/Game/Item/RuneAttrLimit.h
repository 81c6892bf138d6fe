// The server's cap on one rune attribute.
#pragma once

#include <cstdint>

struct RuneAttrLimit {
    uint8_t runeType = 0;
    uint32_t maxValue = 0;
};
