// The island a player of the matched battle chose.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Made zeroed; one accessor pair per field in wire order.
class ChoseFortInfo : public engine::Ref {
public:
    static ChoseFortInfo* create() { return engine::autoreleased(new ChoseFortInfo()); }

    QZ_PROPERTY(uint32_t, RoleId)
    QZ_PROPERTY(uint16_t, IslandId)
};
