// A general's large card node.
#pragma once

#include <cstdint>

#include "engine/Node.h"

// TODO: stand-in; the generals' subsystem draws the card. Here it only keeps the general type.
class QZ_NodeGerCard : public engine::Node {
public:
    // None when the type is not in the generals table.
    static QZ_NodeGerCard* createWithType(unsigned short type);
    // The card of an owned general; none when it is not owned or its type is not in the table.
    static QZ_NodeGerCard* create(uint64_t gerID);
    // The card of a general type and quality; none when the type is not in the table.
    static QZ_NodeGerCard* create(int16_t type, int quality);

    uint16_t getGerTypeID() const { return m_type; }
    uint64_t getGerID() const { return m_gerID; }
    int getQuality() const { return m_quality; }

private:
    uint16_t m_type = 0;
    uint64_t m_gerID = 0;
    int m_quality = 0;
};
