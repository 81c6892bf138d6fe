// The arena shop: the explorer shop of chapter 1111, its goods bought with the arena score or the
// common shop's currencies, refreshed by the server at a time or now with a token or gold.
#pragma once

#include "Game/Arena/ArenaIds.h"
#include "Game/Campaign/QZ_NodeShopSlots.h"

namespace engine {
class LabelTTF;
}

// Layout "gui_arena_shop", the eight slots of the shop panels' base, which keeps each slot's goods
// entry: entries whose sell id names no goods are skipped and take no slot, and a slot's buy and
// the buy reply's redraw use its own entry; an empty slot buys nothing. Listens to 10702, 10721
// and 10730, and to 10705 between a buy and its reply. Shown under the role header; its close (a
// menu item) pops it.
class QZ_LayerArenaShop : public QZ_NodeShopSlots {
public:
    static_assert(ArenaIds::kArenaShopSlots == kSlots, "the arena shop has the panels' slots");

    // None without an explorer record of chapter 1111 (the shop is not open).
    static QZ_LayerArenaShop* create();
    ~QZ_LayerArenaShop() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onCloseClick(engine::Ref* sender);
    void onGerDetailClick(engine::Ref* sender) { (void)sender; }

private:
    QZ_LayerArenaShop();
    bool init(QZ_ExplorerShop* shop);
    void beforeSlots() override;
    void fillSlot(int slot, int rewardValue) override;
    bool drawPrice(int slot, QZ_ShopGoodsItem* goods) override;
    void onBought() override;
    bool iconTint(int coinType, engine::Color3B& colour) const override;
    bool canRefresh(int tokens, int64_t gold) const override;

    bool m_tintIcons = false;  // the score and common currencies' icons are tinted from the first buy on
    engine::LabelTTF* m_pScore = nullptr;
};
