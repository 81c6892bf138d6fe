// One draw of the anniversary wish welfare.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Array.h"

class p_draw_we : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(p_draw_we)
    p_draw_we() : m_rewards(engine::Array::create()) { m_rewards->retain(); }
    ~p_draw_we() override { m_rewards->release(); }
    bool init() { return true; }

    QZ_PROPERTY(uint16_t, DrawID)
    QZ_PROPERTY(uint8_t, CanDrawTime)  // collections left
    QZ_PROPERTY(uint8_t, MaxDrawTime)  // collections in all
    QZ_PROPERTY(uint32_t, Condition)   // wishes needed

public:
    // QZ_RewardData blocks.
    engine::Array* getRewards() const { return m_rewards; }

private:
    engine::Array* m_rewards;
};
