// One line of a guild boss's damage rank.
#pragma once

#include <cstdint>
#include <string>

struct QZ_UnionBossUserRankUnit {
    uint32_t roleId = 0;
    uint8_t rank = 0;
    uint64_t damage = 0;  // the whole 64-bit value sent
    std::string name;
};
