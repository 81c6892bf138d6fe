// The arena's records: the player's state, his generals' arena values, ranking rows and reports.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class QZ_RewardData;

// The arena values of one of the player's generals.
struct p_arena_gers_info {
    uint64_t gerID = 0;
    uint64_t hp = 0;
    uint64_t attack = 0;
};

// The player's arena state (20106, the pushes 20116 and 20117, the fight reply's rank).
struct ArenaBaseInfo {
    // 0 before the opening (time = start), 1 once open (time = end).
    uint8_t state = 0;
    uint32_t time = 0;
    uint32_t nextRecoveryTime = 0;
    uint8_t leftTimes = 0;
    uint8_t maxTimes = 0;
    uint16_t rank = 0;
    uint64_t score = 0;
    // The general the server holds as the player's arena fighter.
    uint64_t gerID = 0;
    std::map<uint64_t, p_arena_gers_info> gers;
};

// One ranking row; the manager holds one reference on the reward while the row exists.
struct ArenaRankData {
    uint16_t rank = 0;  // below 1: not ranked
    uint16_t level = 0;
    uint64_t winCount = 0;
    std::string name;
    QZ_RewardData* reward = nullptr;
};

// One report of a past arena fight.
struct ArenaReportData {
    uint64_t replayID = 0;
    uint8_t kind = 0;
    uint64_t value = 0;
    uint32_t time = 0;
    uint16_t first = 0;
    uint16_t second = 0;
    std::string name;
};
