// The three-versus-three mode's records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Arena/ArenaFightRecords.h"

// The event while open.
struct p_teampvp_info {
    uint8_t result = 0;    // of the last info reply; the open view shows only for 1
    uint32_t endTime = 0;  // server seconds at which the event ends
    uint8_t ownRefreshFree = 0;
    uint8_t enemyRefreshFree = 0;
    uint16_t refreshCost = 0;  // gold of a paid refresh
    uint32_t rank = 0;
    uint32_t score = 0;
    std::vector<p_team_member> ownSquad;
    std::vector<p_team_member> enemySquad;
    uint16_t fightEnergy = 0;  // energy one fight costs
};

// A ranking entry.
struct p_teampvp_rank {
    uint32_t roleID = 0;
    std::string name;
    uint64_t fightPower = 0;
    uint32_t score = 0;
    uint8_t title = 0;
    uint32_t rank = 0;
    uint8_t sex = 0;
    uint16_t level = 0;
};

// The event while closed.
struct p_teampvp_first_three_info {
    std::vector<p_teampvp_rank> topThree;
    uint32_t score = 0;
    uint32_t rank = 0;
    uint32_t openTime = 0;  // server seconds at which the event opens again
};

// One of the player's reports.
struct p_personal_replay {
    uint64_t replayID = 0;
    std::vector<std::string> ownNames;
    std::vector<std::string> enemyNames;
    uint16_t coin = 0;
    uint16_t exp = 0;
    uint16_t score = 0;
    uint8_t result = 0;  // 1 the player's squad won
    uint32_t time = 0;
    uint32_t oldRank = 0;
    uint32_t newRank = 0;
};

// A famous report.
struct p_gold_replay {
    uint64_t replayID = 0;
    std::string ownerName;
    uint8_t kind = 0;  // picks the row's text
    std::string starName;
    uint32_t time = 0;
};
