// One application to join the player's guild.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Plain value holder without checks. The name is copied in and handed out by reference, so that
// reference is valid only while the object lives.
class QZ_GuildRequestTemplete : public engine::Ref {
public:
    QZ_PROPERTY(uint32_t, GuildRoleID)
    QZ_PROPERTY(uint16_t, GuildRoleLevel)
    QZ_PROPERTY(uint64_t, GuildRolePower)
    QZ_PROPERTY(uint32_t, GuildRequestTime)
    QZ_PROPERTY(uint32_t, GuildRequestID)

public:
    const std::string& getGuildRoleName() const { return m_name; }
    void setGuildRoleName(const std::string& v) { m_name = v; }

private:
    std::string m_name;
};
