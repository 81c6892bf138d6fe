// The anniversary wish exchange: wish points and its draws.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Array.h"

// Keeps the exchange's state beside a draw list that lives exactly as long as the object.
// getDraws() hands out that list itself, not a copy, so what a caller adds is seen by every other
// holder.
class WishActWishExchangeInfo : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(WishActWishExchangeInfo)
    WishActWishExchangeInfo() : m_draws(engine::Array::create()) { m_draws->retain(); }
    ~WishActWishExchangeInfo() override { m_draws->release(); }
    bool init() { return true; }

    QZ_PROPERTY(bool, IsOpen)
    QZ_PROPERTY(uint32_t, Points)
    QZ_PROPERTY(uint32_t, BeginTime)
    QZ_PROPERTY(uint32_t, EndTime)

public:
    // p_draw_ex records.
    engine::Array* getDraws() const { return m_draws; }

private:
    engine::Array* m_draws;
};
