// One day of the seven-day event: three task lists and the day's sale.
#pragma once

#include <cstdint>
#include <vector>

#include "Game/Activity/RandomTaskData.h"
#include "Game/Activity/RewardValue.h"

struct SevenConsumeData {
    std::vector<RandomTaskData> taskList1;  // spending tasks (types 1, 2)
    std::vector<RandomTaskData> taskList2;  // the first other type of the day
    std::vector<RandomTaskData> taskList3;  // every further type
    int32_t saleID = 0;
    int32_t currencyType = 0;  // 1 coin, 2 gold with bonus, 3 reputation, 4 a fourth currency
    int32_t fullPrice = 0;
    int32_t currentPrice = 0;
    int32_t stock = 0;  // shown stock, the client's own figure
    int32_t boughtCount = 0;
    std::vector<RewardValue> rewards;
};
