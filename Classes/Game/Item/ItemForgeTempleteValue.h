// One material of a forge recipe: an item template and how many of it.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"

// Held by value in its recipe.
class ItemForgeTempleteValue {
public:
    virtual ~ItemForgeTempleteValue() = default;

    QZ_PROPERTY(uint16_t, TypeID)
    QZ_PROPERTY(uint16_t, ItemNumber)
};
