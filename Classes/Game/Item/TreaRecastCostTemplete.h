// One treasure recast price: what resetting a treasure of a rank costs.
#pragma once

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// "xml/treasure_cast.xml", element "treasure" ("costrank", "costtype", "costnum").
class TreaRecastCostTemplete : public engine::Ref {
public:
    QZ_PROPERTY(int, itemRank, ItemRank)
    QZ_PROPERTY(int, costId, CostId)
    QZ_PROPERTY(int, costNum, CostNum)
};
