// One workshop level: the upgrade from it (time and cost).
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class FactoryLevelInfo : public engine::Ref {
    QZ_PROPERTY(uint16_t, Level)
    QZ_PROPERTY(uint32_t, NeedTime)
    QZ_PROPERTY(uint32_t, Mineral)
    QZ_PROPERTY(uint32_t, Wood)
    QZ_PROPERTY(uint32_t, Adhesive)

public:
    static FactoryLevelInfo* create() { return engine::autoreleased(new FactoryLevelInfo()); }
};
