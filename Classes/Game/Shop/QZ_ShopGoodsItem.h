// One goods of the shop catalogue.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Game/Shop/QZ_ShopGoodsReward.h"
#include "engine/Array.h"
#include "engine/Ref.h"

// TODO: stand-in until the shops read "xml/shop/goods.xml" into it; it holds what the screens read.
// BuyNum -1 means unlimited. Owns its rewards; the screens show the first.
class QZ_ShopGoodsItem : public engine::Ref {
public:
    QZ_ShopGoodsItem() : m_rewards(engine::Array::create()) { m_rewards->retain(); }
    ~QZ_ShopGoodsItem() override { m_rewards->release(); }

    QZ_PROPERTY(uint16_t, GoodsID)
    QZ_PROPERTY(int32_t, BuyNum)
    QZ_PROPERTY(int32_t, RealBuyNum)
    QZ_PROPERTY(int32_t, Price)
    QZ_PROPERTY(int32_t, Star)
    QZ_PROPERTY(uint8_t, CoinType)
    QZ_PROPERTY(int32_t, CostId)

public:
    engine::Array* getRewardList() const { return m_rewards; }  // QZ_ShopGoodsReward
    std::string name;
    std::string description;

private:
    engine::Array* m_rewards;
};
