// The result records the arena and duel modes hand to the fight scenes.
#pragma once

#include <cstdint>
#include <string>

// TODO: stand-ins of the arena subsystem's records; only the fields the fight scenes show are here.

// One side's role of an arena fight (name plate).
struct p_arena_role_data {
    std::string roleName;
    uint16_t level = 0;
};

// A three-versus-three team member.
struct p_team_member {
    std::string name;
    uint16_t level = 0;
};

// The PvP ranking fight's result: the opponent.
struct p_result_ranking {
    std::string name;
    uint16_t level = 0;
};

// The treasure-robbing result, copied into the scene.
struct sTreasureRobResult {
    uint8_t result = 0;
    std::string name;
    uint32_t value1 = 0;
    uint32_t value2 = 0;
};
