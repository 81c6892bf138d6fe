// The rebirth screen: the current and the next rebirth side by side, the next one's costs, the
// rebirth request and the way to the overview.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Array.h"
#include "engine/SelectorResolver.h"

class RebornTemplete;
namespace engine {
class LabelTTF;
class Sprite;
}

// Layout "ccbfiles/gui_reincarnated_main.ccbi". Pushed over the role detail screen (its logic
// parent). Registered for 16602 while it lives: a successful rebirth refreshes this screen and
// the role detail's frame, and asks for the role record again.
class QZ_LayerRebornMain : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_reincarnated_main.ccbi";
    static constexpr int kCostHolders = 8;

    static QZ_LayerRebornMain* create();
    QZ_LayerRebornMain();
    ~QZ_LayerRebornMain() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // The current and the next side, the costs in their order (see orderCosts).
    void onResetWnd() override;
    RebornTemplete* getRebornTemByNum(int k) const;
    // The next rebirth's costs as shown (CostEnoughCount), holder 1 first.
    engine::Array* getCostArray() const { return m_costs; }
    // Moves every affordable cost before every lacking one, by the screen's exchange walk: for
    // each place a, the entry E found there is compared with each later entry, and a lacking E
    // exchanges the entry at a with each affordable later one (E stays the one compared). It
    // is not a stable order: (lacking, A, B) becomes (B, A, lacking).
    static void orderCosts(engine::Array* costs);

    void onRebornClicked(engine::Ref* sender, unsigned int controlEvent);
    void onIntroClick(engine::Ref* sender);
    void onCloseClick(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* response);

protected:
    void showCosts(RebornTemplete* next);

    engine::LabelTTF* m_pLabelCurrentRebornNum = nullptr;
    engine::Sprite* m_pSpriteCurrentPic = nullptr;
    engine::Sprite* m_pSpriteCurrentTag = nullptr;
    engine::LabelTTF* m_pLabelNextRebornNum = nullptr;
    engine::Sprite* m_pSpriteNextPic = nullptr;
    engine::Sprite* m_pSpriteNextTag = nullptr;
    engine::Node* m_pNodeScroll = nullptr;
    engine::Node* m_pNodeCost[kCostHolders] = {};
    engine::Array* m_costs;  // retained
};
