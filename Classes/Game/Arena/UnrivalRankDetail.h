// One row of the unrivaled guild rank list.
#pragma once

#include <cstdint>
#include <string>

// Shown: guild name, rank and the reached dungeon (by its name); the other values are kept.
struct UnrivalRankDetail {
    std::string guildName;
    uint64_t firstValue = 0;
    uint16_t rank = 0;
    uint32_t secondValue = 0;
    uint64_t thirdValue = 0;
    uint32_t reachedId = 0;
};
