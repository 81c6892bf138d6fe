// The arena's values of one of the player's generals.
#pragma once

#include <cstdint>

// As the arena information message delivers them.
struct p_arena_gers_info {
    uint64_t gerID = 0;
    uint64_t hp = 0;
    uint64_t attack = 0;
};
