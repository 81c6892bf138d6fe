// The guild's secret shop: the guild shop's offer in six slots, the count-down to its automatic
// refresh and the refresh button.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class ButtonWithFX;
class QZ_ShopGoodsItem;
namespace engine {
class LabelTTF;
class Sprite;
}

// Layout "ccbfiles/gui_coalitionlist_secretshop.ccbi". Opened by the hub in its place on 10707;
// registered for 10707, 10709, 10715, 10716 and 10702. A slot shows the offer's good of its
// number through the common shop's goods; its buy button is enabled below the purchase limit (an
// unlimited good, -1, always), and once after an automatic refresh. A good without a reward entry
// keeps its slot and opens no detail.
class QZ_LayerUnionSecretShop : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_coalitionlist_secretshop.ccbi";
    static constexpr int kSlots = 6;
    static constexpr uint32_t kRefreshItem = 21111;

    static QZ_LayerUnionSecretShop* create();
    QZ_LayerUnionSecretShop();
    ~QZ_LayerUnionSecretShop() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onResetWnd() override;
    void tickRefresh(float dt);
    void onServerMsgRecv(engine::Node* node, void* response);

    void onNodeBuyClick(int n);
    void onNodeDetailClick(int n);
    void onFreshTimeClick(engine::Ref* sender, unsigned int event);
    void onCloseClick(engine::Ref* sender);
    void onNode1BuyClick(engine::Ref*, unsigned int) { onNodeBuyClick(1); }
    void onNode2BuyClick(engine::Ref*, unsigned int) { onNodeBuyClick(2); }
    void onNode3BuyClick(engine::Ref*, unsigned int) { onNodeBuyClick(3); }
    void onNode4BuyClick(engine::Ref*, unsigned int) { onNodeBuyClick(4); }
    void onNode5BuyClick(engine::Ref*, unsigned int) { onNodeBuyClick(5); }
    void onNode6BuyClick(engine::Ref*, unsigned int) { onNodeBuyClick(6); }
    void onNode1DetailClick(engine::Ref*) { onNodeDetailClick(1); }
    void onNode2DetailClick(engine::Ref*) { onNodeDetailClick(2); }
    void onNode3DetailClick(engine::Ref*) { onNodeDetailClick(3); }
    void onNode4DetailClick(engine::Ref*) { onNodeDetailClick(4); }
    void onNode5DetailClick(engine::Ref*) { onNodeDetailClick(5); }
    void onNode6DetailClick(engine::Ref*) { onNodeDetailClick(6); }

    bool getCanPay(int n) const { return n >= 1 && n <= kSlots && m_canPay[n - 1]; }

private:
    // The good of the offer's n-th id (1-based), or none.
    QZ_ShopGoodsItem* goodsAt(int n) const;

    bool m_canPay[kSlots] = {};
    bool m_justRefreshed = false;
    engine::Sprite* m_pItemIcon[kSlots] = {};
    engine::LabelTTF* m_pNodeName[kSlots] = {};
    ButtonWithFX* m_pNodeBtn[kSlots] = {};
    engine::LabelTTF* m_pNodeCost[kSlots] = {};
    engine::Sprite* m_pNodeFrame[kSlots] = {};
    engine::LabelTTF* m_pFreshTime = nullptr;
    engine::LabelTTF* m_pFreshCount = nullptr;
    engine::LabelTTF* m_pMility = nullptr;
    engine::LabelTTF* m_pChapterText = nullptr;
};
