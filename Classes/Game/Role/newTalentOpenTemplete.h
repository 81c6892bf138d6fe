// One row of the talent opening costs, "xml/activate_cost.xml".
#pragma once

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// costNumber items of type costId (accessors getcostId / setcostId).
class newTalentOpenTemplete : public engine::Ref {
    QZ_PROPERTY(int, CostNum)
    QZ_PROPERTY(int, costId)

public:
    static newTalentOpenTemplete* create() { return engine::autoreleased(new newTalentOpenTemplete()); }
};
