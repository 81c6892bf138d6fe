// One row of the office table ("xml/coalition_position.xml").
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// The description is the office's display name.
class QZ_GuildOfficalPositionTemplete : public engine::Ref {
public:
    QZ_PROPERTY(uint32_t, OfficalPositionID)

public:
    const std::string& getDescription() const { return m_description; }
    void setDescription(const std::string& v) { m_description = v; }

private:
    std::string m_description;
};
