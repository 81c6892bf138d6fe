// One row of the star cost-info table: the items and reputation a cost id asks.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// ItemnID is kept but not used by the client.
class GerCostInfo : public engine::Ref {
    QZ_PROPERTY(int16_t, CostID)
    QZ_PROPERTY(int16_t, ItemnID)
    QZ_PROPERTY(int16_t, Itemnum)
    QZ_PROPERTY(int32_t, Repu)
};
