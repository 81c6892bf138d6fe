// One member of a guild in the guild war.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// familyTitle 1 leads the list, 2 follows the leader; defineTimes falls by the stars each won
// attack on the member brings, never below 0; roleStar keeps 8 bits.
class QZ_UnionFighter : public engine::Ref {
public:
    QZ_PROPERTY(uint8_t, AttackTimes)
    QZ_PROPERTY(uint8_t, DefineTimes)
    QZ_PROPERTY(uint32_t, RoleId)
    QZ_PROPERTY(uint8_t, FamilyTitle)
    QZ_PROPERTY(uint8_t, RoleStar)
    QZ_PROPERTY(uint8_t, IsJoinWar)

public:
    const std::string& getRoleName() const { return m_name; }
    void setRoleName(const std::string& v) { m_name = v; }

private:
    std::string m_name;
};
