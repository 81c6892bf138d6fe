// One row of the smelter's item list: what smelting one piece costs and yields.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class SmeltItem : public engine::Ref {
    QZ_PROPERTY(uint16_t, ItemTypeID)
    QZ_PROPERTY(uint16_t, NeedSmeltLevel)
    QZ_PROPERTY(int32_t, NeedSmeltEnergy)  // per piece; negative restores energy
    QZ_PROPERTY(uint32_t, Mineral)
    QZ_PROPERTY(uint32_t, Wood)
    QZ_PROPERTY(uint32_t, Adhesive)

public:
    static SmeltItem* create() { return engine::autoreleased(new SmeltItem()); }
};
