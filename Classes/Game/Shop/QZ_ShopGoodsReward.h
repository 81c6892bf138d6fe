// One entry of a shop goods' rewards: what one purchase gives.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// RewardType 0 is a general, any other value an item; RewardValue its type id.
class QZ_ShopGoodsReward : public engine::Ref {
public:
    QZ_PROPERTY(uint8_t, RewardType)
    QZ_PROPERTY(uint32_t, RewardValue)
    QZ_PROPERTY(int32_t, BuyNumOnce)
    QZ_PROPERTY(int32_t, Level)
    QZ_PROPERTY(int32_t, Ranking)
};
