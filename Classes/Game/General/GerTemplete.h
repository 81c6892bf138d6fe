// A general's template row.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// TODO: stand-in of the general template; the generals' subsystem reads it from its table with
// the card, face, name, kingdom and the rest. Only the star and the destinies are here.
class GerTemplete : public engine::Ref {
public:
    static constexpr int kDestinies = 5;

    QZ_PROPERTY(uint16_t, gerID, GerID)
    QZ_PROPERTY(uint8_t, gerStar, GerStar)

public:
    // The i-th destiny id (0 to 4); 0 outside.
    int getDestinyByIndex(int i) const { return i >= 0 && i < kDestinies ? m_destinies[i] : 0; }
    // TODO: filled by the template reader.
    void setDestinyByIndex(int i, int id) {
        if (i >= 0 && i < kDestinies) m_destinies[i] = id;
    }

private:
    int m_destinies[kDestinies] = {};
};
