// One material of a special rank-up cost: an item type and its number.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// An entry of QZ_GerQualityCostSpecialTemplete's item list.
class QZ_GerQualityCostSpecialTempleteValue : public engine::Ref {
    QZ_PROPERTY(uint16_t, ItemTypeID)
    QZ_PROPERTY(uint32_t, Num)
};
