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

// A three-versus-three squad member.
struct p_team_member {
    uint32_t roleID = 0;
    std::string name;
    uint16_t level = 0;
    uint64_t fightPower = 0;
    uint8_t title = 0;     // title id; the face comes from the title's template
    uint8_t position = 0;  // 1 to 3 within the squad
    uint8_t sex = 0;       // 1 the title's male face, else the female one
};

// The outcome of one ladder fight, made by the ladder's fight reply and owned by the fight scene.
// The target is the ladder manager's own target entry (not owned); the new rank is 0 after a loss.
struct p_result_ranking {
    int8_t won = 0;
    QZ_DataPVPRank* target = nullptr;
    uint16_t newRank = 0;
    uint16_t oldRank = 0;
};

// What the treasure fight reply hands to the rob fight result, copied into the scene.
struct sTreasureRobResult {
    bool won = false;          // the fight record's win flag
    std::string name;          // the opponent's name
    uint32_t pieceWon = 0;     // the piece won (a u16 on the wire), 0 when none
    uint32_t robMaterial = 0;  // the material being robbed when the reply came
};
