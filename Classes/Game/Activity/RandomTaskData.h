// One task of a seven-day event day.
#pragma once

#include <cstdint>
#include <vector>

#include "Game/Activity/RewardValue.h"

struct RandomTaskData {
    int32_t taskID = 0;
    bool received = false;
    int32_t taskType = 0;  // 1, 2 spending; 3 a chapter; 5 counts downward; up to 16 texts
    int32_t target = 0;
    int32_t parameter = 0;  // type 3: the chapter id in the low 16 bits
    int32_t progress = 0;
    std::vector<RewardValue> rewards;

    // Type 5: progress <= target; others: progress >= target.
    bool isDone() const { return taskType == 5 ? progress <= target : progress >= target; }
};
