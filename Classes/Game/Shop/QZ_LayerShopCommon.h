// The common encounter shop of the adventure map: eight goods slots priced in the shop currencies,
// their balances, the time to the next stock and the refresh.
#pragma once

#include <string>

#include "Game/Campaign/QZ_NodeShopSlots.h"
#include "engine/Color.h"

namespace engine {
class SpriteFrame;
}

// Layout "ccbfiles/gui_shop_common.ccbi": the slots of the shop panels' base, and for the four
// currencies (items 25050, 25051, 25069, 25068) "labelPiece1" to "labelPiece4" (balances) and
// "moneyIconPrice1" to "moneyIconPrice4" (their icons, whose frames and colours the slots' price
// icons take). The shown shop's own bought counts decide whether it draws at once or asks 10701
// first. Refreshing needs 20 tokens or 200 gold.
class QZ_LayerShopCommon : public QZ_NodeShopSlots {
public:
    static constexpr int kCurrencies = 4;
    static constexpr uint16_t kCurrencyItems[kCurrencies] = {25050, 25051, 25069, 25068};

    // The shop set before init; none when it is null.
    static QZ_LayerShopCommon* create(QZ_ExplorerShop* shop);
    // The shop of explorer entry 1111 among the current encounters; none without it.
    static QZ_LayerShopCommon* create();
    ~QZ_LayerShopCommon() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // The frame and colour of the shop currency of that item type; the first currency's for any
    // other id.
    engine::SpriteFrame* getMoneyIconFrameByCostId(int costID) const;
    engine::Color3B getMoneyIconColorByCostId(int costID) const;
    // The currency name a slot's shortage names.
    const std::string& getSlotCurrencyName(int slot) const;

private:
    QZ_LayerShopCommon() = default;
    int currencyIndex(int costID) const;
    void onLayoutRead() override;
    void beforeSlots() override;
    void fillSlot(int slot, int rewardValue) override;
    bool drawPrice(int slot, QZ_ShopGoodsItem* goods) override;
    void showShortage(int slot) override;
    bool canRefresh(int tokens, int64_t gold) const override;

    engine::LabelTTF* m_labelPiece[kCurrencies] = {};
    engine::Sprite* m_moneyIconPrice[kCurrencies] = {};
    engine::SpriteFrame* m_currencyFrame[kCurrencies] = {};  // retained
    engine::Color3B m_currencyColour[kCurrencies] = {};
    std::string m_currencyName[kSlots];
};
