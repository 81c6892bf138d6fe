// The result records the arena and duel modes hand to the fight scenes.
#pragma once

#include <cstdint>
#include <string>

class QZ_DataPVPRank;

// One side's name plate of an arena fight.
struct p_arena_role_data {
    std::string roleName;
    uint16_t level = 0;
};

// TODO: stand-ins of the three-versus-three and treasure records; only the fields the fight scenes
// show are here.

// A three-versus-three team member.
struct p_team_member {
    std::string name;
    uint16_t level = 0;
};

// The outcome of one ladder fight, made by the ladder's fight reply and owned by the fight scene.
// The target is the ladder manager's own target entry (not owned); the new rank is 0 after a loss.
struct p_result_ranking {
    int8_t won = 0;
    QZ_DataPVPRank* target = nullptr;
    uint16_t newRank = 0;
    uint16_t oldRank = 0;
};

// The treasure-robbing result, copied into the scene.
struct sTreasureRobResult {
    uint8_t result = 0;
    std::string name;
    uint32_t value1 = 0;
    uint32_t value2 = 0;
};
