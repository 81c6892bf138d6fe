// One member of the player's guild.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Read from a member block. The office is stored as the guild code keeps it: the owner's 1 on
// the wire becomes 3, so that a descending sort puts the owner first.
class QZ_GuildMemberTemplete : public engine::Ref {
public:
    QZ_PROPERTY(uint32_t, MemberRoleID)
    QZ_PROPERTY(uint32_t, MemberContribution)
    QZ_PROPERTY(uint32_t, MemberContributionLeft)
    QZ_PROPERTY(uint32_t, MemberUseGoldTime)
    QZ_PROPERTY(uint8_t, MemberTitle)
    QZ_PROPERTY(uint8_t, MemberGender)
    QZ_PROPERTY(uint8_t, MemberRebornNum)
    QZ_PROPERTY(uint8_t, MemberIsOnline)
    QZ_PROPERTY(uint16_t, MemberLevel)
    QZ_PROPERTY(uint64_t, MemberPower)
    QZ_PROPERTY(uint8_t, MemberOfficalPosition)
    QZ_PROPERTY(uint32_t, GuildJoinTime)
    QZ_PROPERTY(uint32_t, GuildContributionWeekly)

public:
    const std::string& getMemberName() const { return m_name; }
    void setMemberName(const std::string& v) { m_name = v; }

private:
    std::string m_name;
};
