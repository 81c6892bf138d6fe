// A general's icon node: face, level and quality mark.
#pragma once

#include <cstdint>

#include "engine/Node.h"

// TODO: stand-in; the generals' subsystem builds it from "ccbfiles/obj_general_icon.ccbi" (face,
// level as decimal text, "+%d" of the quality modulo 10). Here it only keeps what it shows.
class QZ_NodeGer : public engine::Node {
public:
    // None when the type is not in the generals table.
    static QZ_NodeGer* create(unsigned short type, short level, short quality);
    // The head node of an owned general (the main layer's line-up slots), showing that general;
    // none when the generals' manager does not know the id. TODO: the generals' subsystem draws it.
    static QZ_NodeGer* create(unsigned long long gerID);

    // The owned general shown (0 for an icon made from a type).
    uint64_t getGerID() const { return m_gerID; }
    uint16_t getGerTypeID() const { return m_type; }
    short getGerLevel() const { return m_level; }
    short getGerQuality() const { return m_quality; }

private:
    uint64_t m_gerID = 0;
    uint16_t m_type = 0;
    short m_level = 0;
    short m_quality = 0;
};
