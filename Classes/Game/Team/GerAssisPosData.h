// One reinforcement (assistant) position of the line-up, 7, 8 or 9.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"

// TODO: stand-in; the line-up subsystem adds reputation, lock level, lock, skill and general.
class GerAssisPosData {
public:
    virtual ~GerAssisPosData() = default;

    QZ_PROPERTY(uint64_t, ItemUID)  // the reinforcement item worn there, 0 for none
};
