// One line of the shipyard's build log.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Plain reference-counted record of one log entry; getBuilderName returns a reference into the
// object, so it must not outlive the entry.
class BuildShipLogTemplete : public engine::Ref {
public:
    QZ_PROPERTY(uint16_t, ShipId)
    QZ_PROPERTY(uint16_t, ShipSchedule)

public:
    const std::string& getBuilderName() const { return m_name; }
    void setBuilderName(const std::string& v) { m_name = v; }

private:
    std::string m_name;
};
