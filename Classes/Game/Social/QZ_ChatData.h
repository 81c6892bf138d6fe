// One chat message of the world or guild channel.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// A new record is all zeros with both texts empty.
class QZ_ChatData : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QZ_ChatData)
    bool init() { return true; }

    // The sender's title id (title table).
    QZ_PROPERTY(uint8_t, Title)
    // Server time of the message, seconds.
    QZ_PROPERTY(uint64_t, Time)
    QZ_PROPERTY(uint32_t, RoleID)
    // 1 world, 3 guild.
    QZ_PROPERTY(uint8_t, Channel)
    // The sender's guild office.
    QZ_PROPERTY(uint8_t, GuildJob)

public:
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getText() const { return m_text; }
    void setText(const std::string& text) { m_text = text; }

private:
    std::string m_name;
    std::string m_text;
};
