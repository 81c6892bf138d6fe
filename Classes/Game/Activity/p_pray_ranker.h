// One row of the prayer's rank rewards; copies copy the reward.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_RewardData.h"

struct p_pray_ranker {
    uint8_t unused = 0;
    uint32_t rank = 0;
    uint32_t mark = 0;
    std::string name;
    QZ_RewardData reward;
};
