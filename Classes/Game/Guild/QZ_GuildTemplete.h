// One guild of the browse list (guild list and search).
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Read from a guild summary block; the level is never 0 (0 on the wire is stored as 1).
class QZ_GuildTemplete : public engine::Ref {
public:
    QZ_PROPERTY(uint32_t, GuildID)
    QZ_PROPERTY(uint16_t, GuildLevel)
    QZ_PROPERTY(uint32_t, GuildOwerRoleID)
    QZ_PROPERTY(uint16_t, GuildMemberNumber)
    QZ_PROPERTY(uint32_t, GuildRank)
    QZ_PROPERTY(uint64_t, GuildFightPower)
    QZ_PROPERTY(uint32_t, GuildWorldRank)
    QZ_PROPERTY(uint8_t, GuildIsRequest)  // 1: the player has applied to this guild

public:
    const std::string& getGuildName() const { return m_guildName; }
    void setGuildName(const std::string& v) { m_guildName = v; }
    const std::string& getGuildOwerName() const { return m_owerName; }
    void setGuildOwerName(const std::string& v) { m_owerName = v; }
    const std::string& getGuildNotice() const { return m_notice; }
    void setGuildNotice(const std::string& v) { m_notice = v; }

private:
    std::string m_guildName;
    std::string m_owerName;
    std::string m_notice;
};
