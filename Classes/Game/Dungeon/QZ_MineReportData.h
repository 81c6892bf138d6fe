// One mining battle report.
#pragma once

#include <cstdint>
#include <string>

// kind 1: the player attacked; otherwise the player's (or a guarded) mine was attacked.
// result 1: the attacker won.
struct QZ_MineReportData {
    uint64_t replayID = 0;
    uint8_t kind = 0;
    std::string attackerName;
    std::string guardName;
    std::string ownerName;
    uint8_t result = 0;
    uint32_t coins = 0;
    uint32_t time = 0;
};
