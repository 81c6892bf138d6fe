// The panels of the adventure map's shop encounters: eight fixed slots (general and mysterious
// shop) or, in a derived panel that binds no slot, a table of goods (item shop).
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Color.h"
#include "engine/SelectorResolver.h"

class QZ_ExplorerShop;
class QZ_ExplorerShopItemData;
class QZ_ShopGoodsItem;
class SerBuffer;
namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

// Shows the goods of one explorer shop record (not owned): entries without goods are skipped and
// take no slot, at most eight are shown. Until the manager's shop of the panel's kind has its
// bought counts the root is hidden behind the wait toast and 10701 is asked. Listens to 10702,
// 10721 and 10730 while it lives, to 10705 between a buy and its reply. Close resets the hub.
class QZ_NodeShopSlots : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kSlots = 8;
    static constexpr float kRefreshWait = 60.0f;
    static constexpr float kBuyWait = 600.0f;

    ~QZ_NodeShopSlots() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    // Registers 10705, the wait toast (600 s), then the explorer manager's buy.
    void cs_shop_buy(uint16_t shopID, uint16_t sellID, uint8_t count);

    void onCloseClick(engine::Ref* sender, unsigned int event);
    void onQuickFreeClick(engine::Ref* sender, unsigned int event);
    void onGerClicked(int slot);
    virtual void onGerDetail(int slot) { (void)slot; }

    QZ_ExplorerShop* getChapterData() const { return m_shop; }
    void setChapterData(QZ_ExplorerShop* shop);
    // The sell id a slot (0-based) shows; 0 for an empty slot.
    uint16_t getSlotSellID(int slot) const;
    bool isSlotAffordable(int slot) const { return slot >= 0 && slot < kSlots && m_enough[slot]; }
    bool isBuyPending() const { return m_buyPending; }

    // Draws a goods' price ("%d", normal colour when affordable, else (128, 0, 0)) and currency
    // icon; returns whether the role can pay it.
    static bool showCost(QZ_ShopGoodsItem* goods, engine::LabelTTF* cost, engine::Sprite* icon, const engine::Color3B& normal);
    // The toast naming the currency a goods is paid in.
    static void showShortOf(QZ_ShopGoodsItem* goods);
    // Writes the time left to the shop's close (server time) as "h:mm:ss", or "00:00:00" once it
    // is past; returns whether time is left.
    static bool showTimeLeft(const QZ_ExplorerShop* shop, engine::LabelTTF* label);

protected:
    QZ_NodeShopSlots() = default;
    using QZ_LayerWindow::init;
    // The manager's shop of this kind decides whether the counts are in.
    bool init(QZ_ExplorerShop* shop, QZ_ExplorerShop* kindShop, const char* layout);
    // The picture and name of a filled slot; the reward value is the goods' template id.
    virtual void fillSlot(int slot, int rewardValue) = 0;
    // Runs before the slots are filled.
    virtual void beforeSlots() {}
    // Runs once the layout is read, before the counts decide whether to redraw.
    virtual void onLayoutRead() {}
    // A successful buy: the slots' prices and buttons again, then the toast.
    virtual void onBought();
    // The colour of the currency icon for a coin type; false leaves it as drawn.
    virtual bool iconTint(int coinType, engine::Color3B& colour) const {
        (void)coinType;
        (void)colour;
        return false;
    }
    // A filled slot's price, its colour and its currency icon; whether the role can pay it. The
    // base draws as showCost and tints the icon by iconTint.
    virtual bool drawPrice(int slot, QZ_ShopGoodsItem* goods);
    // The toast of a slot the role cannot pay.
    virtual void showShortage(int slot);
    // Whether a refresh may be asked with the token count shown and the role's gold plus bonus
    // gold; a refusal shows its text. The base refuses without a token and with 9 gold or less.
    virtual bool canRefresh(int tokens, int64_t gold) const;
    // The item picture and the coloured item name of a slot, for panels that sell items.
    void fillItemSlot(int slot, uint16_t typeID);
    QZ_ShopGoodsItem* goodsAt(int slot) const { return slot >= 0 && slot < kSlots ? m_goods[slot] : nullptr; }
    // The first reward's value of a slot's goods (0 without one), and its type.
    int rewardValue(int slot) const;
    int rewardType(int slot) const;

    engine::Node* m_gerNode[kSlots] = {};
    engine::LabelTTF* m_gerName[kSlots] = {};
    engine::LabelTTF* m_cost[kSlots] = {};
    engine::Sprite* m_moneyicon[kSlots] = {};
    engine::Color3B m_normalCost{255, 255, 255};
    const char* m_waitText = " ";  // the wait toast's text while the counts or a refresh come

private:
    void showPrice(int slot);
    void clearSlots();
    void updateRefreshTime(float dt);
    void onBuyReply(SerBuffer* buffer);

    template <int N>
    void onGerN(engine::Ref*, unsigned int) { onGerClicked(N - 1); }
    template <int N>
    void onGerDetailN(engine::Ref*) { onGerDetail(N - 1); }

    QZ_ExplorerShop* m_shop = nullptr;  // retained: a list reload may drop the manager's record
    QZ_ExplorerShopItemData* m_entries[kSlots] = {};
    QZ_ShopGoodsItem* m_goods[kSlots] = {};
    bool m_enough[kSlots] = {};
    bool m_buyPending = false;
    engine::Node* m_root = nullptr;
    engine::ControlButton* m_pCollect[kSlots] = {};
    engine::Node* m_pNode[kSlots] = {};
    engine::LabelTTF* m_pRefreshTime = nullptr;
    engine::LabelTTF* m_pFreshCount = nullptr;
};
