// The anniversary wish welfare: the wishes made and its draws.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Array.h"

class WishActWishwelfareInfo : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(WishActWishwelfareInfo)
    WishActWishwelfareInfo() : m_draws(engine::Array::create()) { m_draws->retain(); }
    ~WishActWishwelfareInfo() override { m_draws->release(); }
    bool init() { return true; }

    QZ_PROPERTY(bool, IsOpen)
    QZ_PROPERTY(uint32_t, WishTime)  // wishes made: the welfare's progress
    QZ_PROPERTY(uint32_t, BeginTime)
    QZ_PROPERTY(uint32_t, EndTime)

public:
    // p_draw_we records.
    engine::Array* getDraws() const { return m_draws; }

private:
    engine::Array* m_draws;
};
