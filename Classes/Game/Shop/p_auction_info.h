// One item on offer at the auction; it retains its reward.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_RewardData.h"

class p_auction_info {
public:
    p_auction_info() = default;
    p_auction_info(const p_auction_info& o) : p_auction_info() { *this = o; }
    p_auction_info& operator=(const p_auction_info& o) {
        if (this != &o) {
            setReward(o.m_reward);
            id = o.id;
            start_time = o.start_time;
            dead_time = o.dead_time;
            start_gold = o.start_gold;
            need_vipLevel = o.need_vipLevel;
        }
        return *this;
    }
    virtual ~p_auction_info() { setReward(nullptr); }

    virtual QZ_RewardData* getReward() const { return m_reward; }
    virtual void setReward(QZ_RewardData* reward) {
        if (reward) reward->retain();
        if (m_reward) m_reward->release();
        m_reward = reward;
    }

    uint16_t id = 0;
    uint64_t start_time = 0;  // bidding possible from here (server seconds)
    uint64_t dead_time = 0;   // bidding ends here
    uint32_t start_gold = 0;
    uint8_t need_vipLevel = 0;  // 0: none

private:
    QZ_RewardData* m_reward = nullptr;
};
