// The anniversary wish tree.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class WishActWishTreeInfo : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(WishActWishTreeInfo)
    bool init() { return true; }

    QZ_PROPERTY(bool, IsOpen)
    QZ_PROPERTY(uint32_t, BeginTime)
    QZ_PROPERTY(uint32_t, EndTime)
    QZ_PROPERTY(uint8_t, DailyTimes)
    QZ_PROPERTY(uint32_t, PaidGold)  // gold paid into wishes: the exchange's condition
    QZ_PROPERTY(uint8_t, FreeTime)   // free single wishes left
    QZ_PROPERTY(uint16_t, OneCost)
    QZ_PROPERTY(uint16_t, TenCost)
};
