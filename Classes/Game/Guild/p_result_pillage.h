// The result record of a garrison fight (a robbery or a replay), read by the fight scene's header
// and the result screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/UI/QZ_RewardData.h"

// The fight scene owns the record; the record holds its reward blocks (retained).
struct p_result_pillage {
    p_result_pillage() = default;
    p_result_pillage(const p_result_pillage&) = delete;
    p_result_pillage& operator=(const p_result_pillage&) = delete;
    ~p_result_pillage() {
        for (QZ_RewardData* block : rewards) block->release();
    }
    // Takes one reference on the block.
    void addReward(QZ_RewardData* block) {
        if (!block) return;
        block->retain();
        rewards.push_back(block);
    }

    uint8_t side = 0;  // 0: the own guild attacked; 1: it defended
    std::string attackerText;
    std::string spareText1;  // empty, not shown
    std::string defenderText;
    std::string spareText2;  // not shown
    uint8_t won = 0;         // 1: the own side won
    int32_t amount = 0;      // resources robbed; -1 for replays
    std::vector<QZ_RewardData*> rewards;
};
