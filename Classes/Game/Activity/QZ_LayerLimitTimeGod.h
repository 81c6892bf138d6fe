// The limited-time prayer's page in the all-events hub: the featured prize, the prices of one and
// ten prayers with the current discount, the free prayers, the discount tiers reached, the
// player's counters, return and place, the server's eight best and the count-down.
#pragma once

#include <cstdint>
#include <string>

#include "Game/Activity/LimitTimeGodIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/obj_event_limittimegod.ccbi". All data comes from QZ_LimitTimeGodData, which
// reads the replies before the page redraws from it. Each redraw replaces the featured card.
class QZ_LayerLimitTimeGod : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerLimitTimeGod* create();
    ~QZ_LayerLimitTimeGod() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    void onPrayOneClick(engine::Ref* sender);
    void onPrayTenClick(engine::Ref* sender);
    void onFreePrayClick(engine::Ref* sender) { onPrayOneClick(sender); }
    void onCardClick(engine::Ref* sender);
    void onRewardClick(engine::Ref* sender, unsigned event);
    void onDetailClick(engine::Ref* sender, unsigned event);
    void onGetRewardClicked(engine::Ref* sender, unsigned event);

    // Praying's count-down to StopTime; at its end the one to EndTime takes over.
    void TimeTick(float dt);
    void TimeTickReward(float dt);
    void refreshRankShow();
    // Shows the prayer's queued rewards: one in the single popup, more in the ten popup.
    void delayToShow();
    void refreshNotice();

    // The count-down text of t seconds left (0 and below: the ended text).
    static std::string countDownText(int64_t t);
    // The discounted price of one prayer: OneTimeCost x Deduct / 10, in float.
    static float salePrice(int32_t oneTimeCost, int32_t deduct);
    // The gold returned: PayGold less the discounted gold prayers, never below 0.
    static int64_t goldReturned(int32_t payGold, float price, int32_t goldPrayTimes);

private:
    QZ_LayerLimitTimeGod() = default;
    using QZ_LayerWindow::init;
    bool init() override;
    void showTime(int64_t t);
    void drawPrize();

    engine::Node* m_pNodeFree = nullptr;
    engine::Node* m_pNodePay = nullptr;
    engine::LabelTTF* m_pLabelFreeTimes = nullptr;
    engine::LabelTTF* m_pLabelTotlePray = nullptr;
    engine::LabelTTF* m_pLabelReturn = nullptr;
    engine::LabelTTF* m_pLabelTodayPayTimes = nullptr;
    engine::LabelTTF* m_pLabelNowRank = nullptr;
    engine::LabelTTF* m_pLabelTime = nullptr;
    engine::LabelTTF* m_pLabelTimeDesc = nullptr;
    engine::LabelTTF* m_pLabelOrgPriceOne = nullptr;
    engine::LabelTTF* m_pLabelOrgPriceTen = nullptr;
    engine::LabelTTF* m_pLabelSalePriceOne = nullptr;
    engine::LabelTTF* m_pLabelSalePriceTen = nullptr;
    engine::Node* m_pNodeSaleOne = nullptr;
    engine::Node* m_pNodeSaleTen = nullptr;
    engine::Node* m_pNodeGetReward = nullptr;
    engine::ControlButton* m_pGetRewardBtn = nullptr;
    engine::Sprite* m_pSpriteGerPic = nullptr;
    engine::Node* m_pNodeGerCard = nullptr;
    engine::LabelTTF* m_pLabelGerName = nullptr;
    engine::LabelTTF* m_pLabelShowTitle = nullptr;
    engine::LabelTTF* m_count[LimitTimeGodIds::kTiers] = {};
    engine::LabelTTF* m_discount[LimitTimeGodIds::kTiers] = {};
    engine::Node* m_open[LimitTimeGodIds::kTiers] = {};
    engine::LabelTTF* m_board[LimitTimeGodIds::kBoardRows] = {};

    engine::Node* m_card = nullptr;  // the featured card of the last redraw (owned by m_pNodeGerCard)
};
