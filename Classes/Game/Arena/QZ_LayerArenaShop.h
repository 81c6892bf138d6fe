// The arena shop: the explorer shop of chapter 1111, its goods bought with the arena score or the
// common shop's currencies, refreshed by the server at a time or now with a token or gold.
#pragma once

#include <cstdint>

#include "Game/Arena/ArenaIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Color.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine
class QZ_ExplorerShop;
class QZ_ExplorerShopItemData;
class QZ_ShopGoodsItem;

// Layout "gui_arena_shop", eight slots. Each slot keeps the goods entry it shows: entries whose
// sell id names no goods are skipped and take no slot, at most eight are shown, and a slot's buy
// and the buy reply's redraw use its own entry; an empty slot buys nothing. Listens to 10702,
// 10721 and 10730, and to 10705 between a buy and its reply.
class QZ_LayerArenaShop : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kSlots = ArenaIds::kArenaShopSlots;

    // None without an explorer record of chapter 1111 (the shop is not open).
    static QZ_LayerArenaShop* create();
    ~QZ_LayerArenaShop() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    // Registers 10705, the wait mask (600 s), then the explorer manager's buy.
    void cs_shop_buy(uint16_t shopID, uint16_t sellID, uint8_t count);
    void updateRefreshTime(float dt);

    void onCloseClick(engine::Ref* sender);
    void onQuickFreeClick(engine::Ref* sender, unsigned int event);
    void onGerClicked(int slot);
    void onGerDetailClick(engine::Ref* sender) { (void)sender; }

    // The sell id a slot (0-based) shows; 0 for an empty slot.
    uint16_t getSlotSellID(int slot) const;
    bool isSlotAffordable(int slot) const { return slot >= 0 && slot < kSlots && m_enough[slot]; }
    bool isBuyPending() const { return m_buyPending; }

private:
    QZ_LayerArenaShop() = default;
    using QZ_LayerWindow::init;
    bool init(QZ_ExplorerShop* shop);
    // The price, its colour, the currency icon and the buy button of a filled slot.
    void showPrice(int slot, bool tint);
    void clearSlots();

    template <int N>
    void onGerN(engine::Ref*, unsigned int) { onGerClicked(N - 1); }

    QZ_ExplorerShop* m_shop = nullptr;  // retained
    QZ_ExplorerShopItemData* m_entries[kSlots] = {};
    QZ_ShopGoodsItem* m_goods[kSlots] = {};
    bool m_enough[kSlots] = {};
    bool m_buyPending = false;
    engine::Color3B m_normalCost{255, 255, 255};
    engine::Node* m_root = nullptr;
    engine::ControlButton* m_pCollect[kSlots] = {};
    engine::Node* m_pNode[kSlots] = {};
    engine::Node* m_gerNode[kSlots] = {};
    engine::LabelTTF* m_gerName[kSlots] = {};
    engine::LabelTTF* m_cost[kSlots] = {};
    engine::Sprite* m_moneyicon[kSlots] = {};
    engine::LabelTTF* m_pRefreshTime = nullptr;
    engine::LabelTTF* m_pFreshCount = nullptr;
    engine::LabelTTF* m_pScore = nullptr;
};
