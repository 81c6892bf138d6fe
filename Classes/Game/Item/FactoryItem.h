// One recipe of the item workshop: the item it makes, its level, time and cost.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class FactoryItem : public engine::Ref {
    QZ_PROPERTY(uint16_t, ItemTypeID)
    QZ_PROPERTY(uint16_t, NeedFactoryLevel)
    QZ_PROPERTY(uint32_t, NeedTime)  // production time in seconds
    QZ_PROPERTY(uint32_t, Mineral)
    QZ_PROPERTY(uint32_t, Wood)
    QZ_PROPERTY(uint32_t, Adhesive)

public:
    static FactoryItem* create() { return engine::autoreleased(new FactoryItem()); }
};
