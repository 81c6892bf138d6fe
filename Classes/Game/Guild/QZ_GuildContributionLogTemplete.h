// One line of the guild's contribution log.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// ContributionValue is filled by no message.
class QZ_GuildContributionLogTemplete : public engine::Ref {
public:
    QZ_PROPERTY(uint16_t, TypeID)
    QZ_PROPERTY(uint32_t, ContributionValue)

public:
    const std::string& getRoleName() const { return m_name; }
    void setRoleName(const std::string& v) { m_name = v; }

private:
    std::string m_name;
};
