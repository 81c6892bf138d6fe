// One line of the guild's event log.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class QZ_GuildLogTemplete : public engine::Ref {
public:
    QZ_PROPERTY(uint32_t, GuildLogTime)  // server time

public:
    const std::string& getLogText() const { return m_text; }
    void setLogText(const std::string& v) { m_text = v; }

private:
    std::string m_text;
};
