// One gem hole of an owned item.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"

// Held by value in its item (five per item, positions 1 to 5), so an item costs one allocation.
// Hole type 0 is closed, 10000 + n takes gems of kind n, 10015 any kind.
class EquipHoleInfo {
public:
    virtual ~EquipHoleInfo() = default;

    QZ_PROPERTY(uint8_t, HolePosition)
    QZ_PROPERTY(uint16_t, HoleType)
    QZ_PROPERTY(uint64_t, InlayPreUid)  // uid of the gem set in the hole, 0 for none
};
