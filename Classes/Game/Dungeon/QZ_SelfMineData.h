// The player's own mine.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/QZ_Property.h"

// guardID: 0 none, > 0 the guarding partner's role id, < 0 an invitation to -guardID pending.
// prices: one per mine type in table order; a missing entry falls back to the row's cost.
class QZ_SelfMineData {
public:
    virtual ~QZ_SelfMineData() = default;

    QZ_PROPERTY(int, MineTypeID)
    QZ_PROPERTY(int, MineLifetime)
    QZ_PROPERTY(int, BaseRewardCoin)
    QZ_PROPERTY(int, PromiseGain)
    QZ_PROPERTY(int, GuardID)
    QZ_PROPERTY(int, RefreshCost)
    QZ_PROPERTY(int, FreeRefTimesLimit)
    QZ_PROPERTY(int, FreeRefTimes)

public:
    std::vector<uint32_t> prices;
};
