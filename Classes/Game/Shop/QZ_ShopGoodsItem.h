// One goods of the catalogue that every shop of the game resolves its offers through.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Game/Shop/ShopIds.h"
#include "Game/Shop/QZ_ShopGoodsReward.h"
#include "engine/Array.h"
#include "engine/Ref.h"

// A row of "xml/shop/goods.xml" with the player's purchase count (RealBuyNum: from 10702, then
// counted up by the purchases). Shops share their entries, so one goods has one count. BuyNum -1
// means unlimited; CoinType is the currency kind (1 gold and bonus gold, 2 coins, ...).
class QZ_ShopGoodsItem : public engine::Ref {
public:
    static QZ_ShopGoodsItem* create() { return engine::autoreleased(new QZ_ShopGoodsItem()); }
    QZ_ShopGoodsItem() : m_rewards(engine::Array::create()) { m_rewards->retain(); }
    ~QZ_ShopGoodsItem() override { m_rewards->release(); }

    QZ_PROPERTY(uint16_t, GoodsID)
    QZ_PROPERTY(int32_t, BuyNum)
    QZ_PROPERTY(int32_t, RealBuyNum)
    QZ_PROPERTY(int32_t, Price)
    QZ_PROPERTY(int32_t, Star)
    QZ_PROPERTY(uint8_t, CoinType)
    QZ_PROPERTY(int32_t, CostId)
    QZ_PROPERTY(int8_t, VipLimit)

protected:
    int8_t m_VipUpLimit = ShopIds::kDefaultVipUpLimit;

public:
    virtual int8_t getVipUpLimit() const { return m_VipUpLimit; }
    virtual void setVipUpLimit(int8_t value) { m_VipUpLimit = value; }

    const std::string& getGoodsName() const { return m_name; }
    void setGoodsName(const std::string& name) { m_name = name; }
    const std::string& getGoodsDescription() const { return m_description; }
    void setGoodsDescription(const std::string& text) { m_description = text; }
    const std::string& getGoodsIcon() const { return m_icon; }
    void setGoodsIcon(const std::string& icon) { m_icon = icon; }
    // The rewards (QZ_ShopGoodsReward) in table order; the screens show the first.
    engine::Array* getRewardArray() const { return m_rewards; }
    QZ_ShopGoodsReward* getFirstReward() const {
        return m_rewards->empty() ? nullptr : static_cast<QZ_ShopGoodsReward*>(m_rewards->objectAtIndex(0));
    }

private:
    std::string m_name, m_description, m_icon;
    engine::Array* m_rewards;
};
