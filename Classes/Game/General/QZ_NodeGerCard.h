// A general's large card node.
#pragma once

#include <cstdint>

#include "engine/Node.h"

// TODO: stand-in; the generals' subsystem draws the card. Here it only keeps the general type.
class QZ_NodeGerCard : public engine::Node {
public:
    // None when the type is not in the generals table.
    static QZ_NodeGerCard* createWithType(unsigned short type);

    uint16_t getGerTypeID() const { return m_type; }

private:
    uint16_t m_type = 0;
};
