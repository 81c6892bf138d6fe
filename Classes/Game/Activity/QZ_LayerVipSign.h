// The luxury sign-in: today's and tomorrow's luxury rewards, the claim on a day with a recharge,
// and three boxes for the accumulated-luxury tiers.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class Array;
class LabelTTF;
class MenuItemImage;
}  // namespace engine

// Layout "ccbfiles/gui_main_signfee.ccbi". Redraws on 15602, 15605 and 15609; on 15611 it redraws
// and, on result 0, announces today's luxury rewards.
class QZ_LayerVipSign : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_signfee.ccbi";
    static constexpr int kSlots = 3;
    static constexpr int kBoxes = 3;

    static QZ_LayerVipSign* create();
    ~QZ_LayerVipSign() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    void onCommitClicked(engine::Ref* sender);
    void onCloseClick(engine::Ref* sender);
    // box 1 to 3.
    void onTreasureBoxClicked(int box);
    // Whether the tier at that index (0-based) can be claimed now: reached, not claimed, and the
    // tier before it claimed.
    static bool isTierClaimable(unsigned index);

private:
    QZ_LayerVipSign() = default;
    using QZ_LayerWindow::init;
    bool init() override;
    template <int N>
    void onBoxN(engine::Ref*) { onTreasureBoxClicked(N); }

    engine::Node* m_pTittle = nullptr;
    engine::Node* m_pScroll = nullptr;
    engine::LabelTTF* m_pNoGet = nullptr;
    engine::MenuItemImage* m_pMenuitemGet = nullptr;
    engine::LabelTTF* m_pAllDay = nullptr;
    engine::Node* cellSize = nullptr;
    engine::Node* m_pTodayReward[kSlots] = {};
    engine::Node* m_pTomorrowReward[kSlots] = {};
    engine::Node* m_pOpenBox[kBoxes] = {};
    engine::Node* m_pCloseBox[kBoxes] = {};
    engine::Node* m_pOpenedBox[kBoxes] = {};
    engine::LabelTTF* m_pLabelDay[kBoxes] = {};
    engine::Node* m_pAllRewardNode[kBoxes] = {};
    engine::Array* m_messages = nullptr;  // retained
};
