// The ten-blessings popup: the rewards of ten set-offs shown one after another.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class Array;
class ScrollView;
}  // namespace engine

// Layout "ccbfiles/gui_reward_ten4.ccbi" over a modal backdrop. Blessing 1 shows first at the top,
// each next one half a second later below it, moving in for 0.7 s; the list follows the rows down
// unless the player drags it; "NodeClickOk" shows after the last row that was made, or at once
// when there is none, so the popup over its backdrop can always be closed.
class QZ_LayerBlessTenTimes : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_reward_ten4.ccbi";
    static constexpr float kRowDelay = 0.5f;
    static constexpr float kMoveSeconds = 0.7f;

    static QZ_LayerBlessTenTimes* create();
    ~QZ_LayerBlessTenTimes() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;

    // Keeps the rewards (QZ_RewardData) and redraws.
    void setRewardContainer(engine::Array* rewards);
    void onOverClick(engine::Ref* sender);
    engine::ScrollView* getScrollView() const { return m_scroll; }

private:
    QZ_LayerBlessTenTimes() = default;
    using QZ_LayerWindow::init;
    bool init() override;
    void showNodeByAnimation();
    void onRowArrived();
    void showOk();

    engine::Array* m_rewards = nullptr;  // retained
    unsigned m_count = 0;
    unsigned m_arrived = 0;
    unsigned m_moving = 0;  // rows of the last build that move in
    float m_rowHeight = 0;
    engine::ScrollView* m_scroll = nullptr;
    engine::Node* node_scrollview = nullptr;
    engine::Node* NodeClickOk = nullptr;
};
