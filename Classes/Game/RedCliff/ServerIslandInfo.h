// One island of the red cliff battle and the camp that holds it.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Made zeroed; one accessor pair per field in wire order.
class ServerIslandInfo : public engine::Ref {
public:
    static ServerIslandInfo* create() { return engine::autoreleased(new ServerIslandInfo()); }

    QZ_PROPERTY(uint16_t, IslandId)
    QZ_PROPERTY(uint8_t, IslandOwner)  // 1 neutral, 2 Wei, 3 Shu
};
