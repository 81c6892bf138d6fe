// One daily reward of the returning-player event.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_RewardData.h"

// The day it belongs to (1 = the first day) and what it gives; copied by value.
struct QZ_OldUserReturnRewardData {
    uint8_t rewardID = 0;
    QZ_RewardData reward;
};
