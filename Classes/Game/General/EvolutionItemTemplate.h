// One equipment evolution: its key and the materials it consumes.
#pragma once

#include <cstdint>
#include <map>

#include "Game/General/EvolutionHeaderInfo.h"

// Material item type id -> number consumed; the first entry (smallest id) is the evolution's cost.
struct EvolutionItemTemplate {
    EvolutionHeaderInfo header;
    std::map<uint16_t, uint16_t> costs;
};
