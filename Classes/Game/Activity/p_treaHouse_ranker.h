// One rank row of the treasure house; copies share the reward.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_RewardData.h"

class p_treaHouse_ranker {
public:
    p_treaHouse_ranker() = default;
    p_treaHouse_ranker(const p_treaHouse_ranker& o) : p_treaHouse_ranker() { *this = o; }
    p_treaHouse_ranker& operator=(const p_treaHouse_ranker& o) {
        if (this == &o) return *this;
        unused = o.unused;
        rank = o.rank;
        mark = o.mark;
        name = o.name;
        if (o.reward) o.reward->retain();
        if (reward) reward->release();
        reward = o.reward;
        return *this;
    }
    ~p_treaHouse_ranker() {
        if (reward) reward->release();
    }

    uint8_t unused = 0;
    uint16_t rank = 0;  // 0: not ranked
    uint32_t mark = 0;
    std::string name;
    QZ_RewardData* reward = nullptr;  // retained; read again in place by a newer row
};
