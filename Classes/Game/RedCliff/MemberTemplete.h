// One member of a red cliff list: a matched player or a ship at an island.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Made zeroed; one accessor pair per field in wire order.
class MemberTemplete : public engine::Ref {
public:
    static MemberTemplete* create() { return engine::autoreleased(new MemberTemplete()); }

    QZ_PROPERTY(uint32_t, RoleId)
    QZ_PROPERTY(std::string, RoleName)
    QZ_PROPERTY(bool, IsMale)
    QZ_PROPERTY(uint8_t, Title)  // a title id
    QZ_PROPERTY(uint64_t, FightPower)
    QZ_PROPERTY(uint16_t, Level)
    QZ_PROPERTY(uint16_t, HpPercent)
};
