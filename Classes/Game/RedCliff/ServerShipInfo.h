// One ship of the red cliff battle as the server reports it.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Made zeroed; one accessor pair per field in wire order.
class ServerShipInfo : public engine::Ref {
public:
    static ServerShipInfo* create() { return engine::autoreleased(new ServerShipInfo()); }

    QZ_PROPERTY(uint32_t, RoleId)
    QZ_PROPERTY(std::string, RoleName)
    QZ_PROPERTY(uint16_t, ShipTypeId)  // a ship type of the guild's ship templates
    QZ_PROPERTY(uint8_t, RoleCamp)  // 2 Wei, 3 Shu
    QZ_PROPERTY(uint8_t, State)  // 1 lying at a base or island, 2 sailing, 3 inside a fort
    QZ_PROPERTY(uint16_t, StartLocation)
    QZ_PROPERTY(uint16_t, Destination)
    QZ_PROPERTY(uint64_t, StartTime)  // server time
    QZ_PROPERTY(uint64_t, DeadTime)  // server time; 0 while afloat
    QZ_PROPERTY(uint16_t, BornLocation)  // its home point
    QZ_PROPERTY(uint64_t, LeftCD)  // remaining cool-down, seconds
    QZ_PROPERTY(uint8_t, BlowStatus)  // 1 blowing
    QZ_PROPERTY(uint16_t, BlowCount)
};
