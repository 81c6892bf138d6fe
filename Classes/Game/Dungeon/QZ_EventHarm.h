// One entry of a world boss's damage ranking: a player's name and damage.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Owned by the ranking array it is put in (the current ranking or a last-fight report).
class QZ_EventHarm : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QZ_EventHarm)
    bool init() { return true; }

    QZ_PROPERTY(uint64_t, Harm)

public:
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

private:
    std::string m_name;
};
