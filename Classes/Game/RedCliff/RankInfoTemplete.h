// One row of the red cliff kill list or of a battle end's rank list.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Made zeroed; one accessor pair per field in wire order.
class RankInfoTemplete : public engine::Ref {
public:
    static RankInfoTemplete* create() { return engine::autoreleased(new RankInfoTemplete()); }

    QZ_PROPERTY(uint32_t, RoleId)
    QZ_PROPERTY(std::string, RoleName)
    QZ_PROPERTY(uint16_t, KillNum)
    QZ_PROPERTY(uint16_t, DeadNum)
    QZ_PROPERTY(uint16_t, OccupyNum)
    QZ_PROPERTY(uint8_t, RoleCamp)
};
