// One dungeon row of the unrivaled map table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Array.h"

// Kinds 1 and 2 are fights against up to six monsters, kind 3 a reward box. The rewards are
// RewardTempleteValue entries in file order, owned by the row.
class UnrivalTemplate {
public:
    UnrivalTemplate();
    ~UnrivalTemplate();
    UnrivalTemplate(const UnrivalTemplate&) = delete;
    UnrivalTemplate& operator=(const UnrivalTemplate&) = delete;

    uint32_t id = 0;
    int32_t kind = 1;
    int32_t passNeed = 0;  // kept, not used
    std::string name;
    std::string bossPosition;  // handed to the fight-record parser
    uint16_t dungeonLevel = 0;
    std::vector<uint16_t> monsters;  // "mob1" to "mob6" as present; 0 leaves a place empty

    engine::Array* getRewards() const { return m_rewards; }

private:
    engine::Array* m_rewards;
};
