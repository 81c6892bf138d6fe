// One first-eight report of the ladder (10807).
#pragma once

#include <cstdint>
#include <string>

// Value A is shown in the report's text; value B is kept.
struct p_pvp_replay_info {
    std::string firstName;
    std::string secondName;
    uint16_t valueA = 0;
    uint16_t valueB = 0;
    uint64_t replayID = 0;
    uint32_t time = 0;
};
