// One row of the firecracker ranking; copies share the reward.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_RewardData.h"
#include "engine/Ref.h"

// Carries a ranking row whose reward is reference counted: both copy paths and the destructor go
// through setReward, so each row holds its own reference.
class p_firecracker_rank : public engine::Ref {
public:
    p_firecracker_rank() = default;
    p_firecracker_rank(const p_firecracker_rank& o) : engine::Ref(), rank(o.rank), name(o.name), number(o.number) {
        setReward(o.m_reward);
    }
    p_firecracker_rank& operator=(const p_firecracker_rank& o) {
        rank = o.rank;
        name = o.name;
        number = o.number;
        setReward(o.m_reward);
        return *this;
    }
    ~p_firecracker_rank() override { setReward(nullptr); }

    QZ_RewardData* getReward() const { return m_reward; }
    void setReward(QZ_RewardData* reward) {
        // Retain comes before release: when the same reward is set again, as in self-assignment,
        // releasing first could free it.
        if (reward) reward->retain();
        if (m_reward) m_reward->release();
        m_reward = reward;
    }

    uint8_t rank = 0;
    std::string name;
    uint32_t number = 0;

private:
    QZ_RewardData* m_reward = nullptr;
};
