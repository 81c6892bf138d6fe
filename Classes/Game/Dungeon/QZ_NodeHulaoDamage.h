// The floating damage number of the boss modes.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"

// TODO: stand-in until the boss dungeons build the node (its layout, rise and fade); it keeps the
// damage and the attacker's name and shows them as one label.
class QZ_NodeHulaoDamage : public engine::Node {
public:
    static QZ_NodeHulaoDamage* create(uint64_t damage, const char* name);

    uint64_t getDamage() const { return m_damage; }
    const std::string& getAttackerName() const { return m_name; }

private:
    uint64_t m_damage = 0;
    std::string m_name;
};
