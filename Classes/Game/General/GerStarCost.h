// One row of the star up-cost table: a step id and its cost id.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class GerStarCost : public engine::Ref {
    QZ_PROPERTY(int16_t, Pos)
    QZ_PROPERTY(int16_t, CostID)
};
