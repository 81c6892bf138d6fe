// One smelter level: the upgrade from it (time and cost) and its energy ceiling.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class SmeltLevelInfo : public engine::Ref {
    QZ_PROPERTY(uint16_t, Level)
    QZ_PROPERTY(uint32_t, NeedTime)
    QZ_PROPERTY(uint32_t, Mineral)
    QZ_PROPERTY(uint32_t, Wood)
    QZ_PROPERTY(uint32_t, Adhesive)
    QZ_PROPERTY(uint16_t, MaxEnery)

public:
    static SmeltLevelInfo* create() { return engine::autoreleased(new SmeltLevelInfo()); }
};
