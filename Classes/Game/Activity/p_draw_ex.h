// One draw of the anniversary wish exchange.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Array.h"

class p_draw_ex : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(p_draw_ex)
    p_draw_ex() : m_rewards(engine::Array::create()) { m_rewards->retain(); }
    ~p_draw_ex() override { m_rewards->release(); }
    bool init() { return true; }

    QZ_PROPERTY(uint16_t, DrawID)
    QZ_PROPERTY(uint8_t, CanDrawTime)  // exchanges left
    QZ_PROPERTY(uint32_t, Condition)   // paid gold needed
    QZ_PROPERTY(uint32_t, CostPoint)   // wish points an exchange costs

public:
    // QZ_RewardData blocks.
    engine::Array* getRewards() const { return m_rewards; }

private:
    engine::Array* m_rewards;
};
