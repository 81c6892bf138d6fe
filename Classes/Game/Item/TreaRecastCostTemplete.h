// One treasure recast price: what resetting a treasure of a rank costs.
#pragma once

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// "xml/treasure_cast.xml", element "treasure" ("costrank", "costtype", "costnum").
class TreaRecastCostTemplete : public engine::Ref {
public:
    QZ_PROPERTY(int, ItemRank)
    QZ_PROPERTY(int, CostId)
    QZ_PROPERTY(int, CostNum)
};
