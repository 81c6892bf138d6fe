// A general's head node (the assistant slots of the fight scene show one per assistant).
#pragma once

#include <cstdint>

#include "engine/Node.h"

// TODO: stand-in of the generals' head node; the face, quality frame and level come with the
// generals subsystem. It only keeps what it was made with.
class QZ_NodeGer : public engine::Node {
public:
    static QZ_NodeGer* create(uint16_t typeID, int16_t a, int16_t b);
    uint16_t getGerTypeID() const { return m_typeID; }

private:
    QZ_NodeGer() = default;
    uint16_t m_typeID = 0;
};
