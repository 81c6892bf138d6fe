// The guild's state of one warship.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Plain reference-counted record without logic; ShipSpeed has 8 bits here but is an int in
// ShipTemplete, so copying it from a row keeps only 0 to 255.
class ShipInfo : public engine::Ref {
public:
    QZ_PROPERTY(uint16_t, ShipId)
    QZ_PROPERTY(uint16_t, ShipSchedule)  // build progress
    QZ_PROPERTY(uint8_t, ShipSpeed)
    QZ_PROPERTY(uint16_t, HpAdd)
    QZ_PROPERTY(uint16_t, AtkAdd)
    QZ_PROPERTY(bool, IsLock)
    QZ_PROPERTY(uint16_t, UpNeedGold)
    QZ_PROPERTY(uint16_t, UnLockNeed)
    QZ_PROPERTY(uint16_t, AddByContribute)
};
