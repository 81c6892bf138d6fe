// One inlaid gem: which gem sits in which hole of which equipment.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class PreciousInfo : public engine::Ref {
public:
    QZ_PROPERTY(uint64_t, ItemUID)    // the gem
    QZ_PROPERTY(uint64_t, EquipUID)  // the equipment
    QZ_PROPERTY(uint8_t, Position)   // the hole
};
