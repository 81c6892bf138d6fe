// One product of the item workshop.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// TODO: stand-in row; the items subsystem reads the workshop table.
class FactoryItem : public engine::Ref {
    QZ_PROPERTY(uint16_t, ItemTypeID)
    QZ_PROPERTY(uint32_t, NeedTime)  // production time in seconds
};
