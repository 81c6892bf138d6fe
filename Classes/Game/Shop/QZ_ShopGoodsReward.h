// What one purchase of a goods gives: a general or an item of a type.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// One reward row of a goods in "xml/shop/goods.xml". RewardType 0 is a general, any other value
// an item; the shop screens read the type and the value (a general's or an item's type id).
class QZ_ShopGoodsReward : public engine::Ref {
public:
    static QZ_ShopGoodsReward* create() { return engine::autoreleased(new QZ_ShopGoodsReward()); }

    QZ_PROPERTY(uint8_t, RewardType)
    QZ_PROPERTY(uint32_t, RewardValue)
    QZ_PROPERTY(int32_t, BuyNumOnce)
    QZ_PROPERTY(int32_t, Level)
    QZ_PROPERTY(int32_t, Ranking)
};
