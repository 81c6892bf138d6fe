// A goods template of the common shops: price, coin type, buy limit and what it gives.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Array.h"
#include "engine/Ref.h"

// TODO: stand-in; the shops' subsystem reads the goods table. The rewards are RewardTempleteValue
// entries, the first one shown.
class QZ_ShopGoodsItem : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QZ_ShopGoodsItem)
    QZ_ShopGoodsItem() : m_rewards(engine::Array::create()) { m_rewards->retain(); }
    ~QZ_ShopGoodsItem() override { m_rewards->release(); }
    bool init() { return true; }

    QZ_PROPERTY(uint16_t, SellID)
    QZ_PROPERTY(uint16_t, BuyNum)
    QZ_PROPERTY(int32_t, Price)
    QZ_PROPERTY(uint8_t, CoinType)

public:
    engine::Array* getRewards() const { return m_rewards; }

private:
    engine::Array* m_rewards;
};
