// The key of an evolution: a general or item type, its star and its rank.
#pragma once

#include <cstdint>

struct EvolutionHeaderInfo {
    uint16_t typeID = 0;
    uint8_t star = 0;
    uint8_t rank = 0;

    bool operator==(const EvolutionHeaderInfo& o) const {
        return typeID == o.typeID && star == o.star && rank == o.rank;
    }
};
