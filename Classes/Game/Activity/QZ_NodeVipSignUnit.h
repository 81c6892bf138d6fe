// The popup of one accumulated-luxury tier: its rewards and its claim.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ControlButton;
class LabelTTF;
class ScrollView;
}  // namespace engine
class LuxuryAddSignRewardInfo;

// Layout "ccbfiles/obj_index_signrwd.ccbi" (cell size from "ccbfiles/obj_item_icon.ccbi"). The
// tier is kept while the popup lives: the store replaces its tier list before this popup reads
// 15615. On 15615 result 0 it closes with a redraw of the screen below, which then shows the
// tier's rewards.
class QZ_NodeVipSignUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_index_signrwd.ccbi";
    static constexpr const char* kCellLayout = "ccbfiles/obj_item_icon.ccbi";
    static constexpr int kColumns = 3;

    static QZ_NodeVipSignUnit* create(LuxuryAddSignRewardInfo* tier, bool claimable, bool claimed);
    ~QZ_NodeVipSignUnit() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void onCommitClicked(engine::Ref* sender, unsigned int event);
    void onCloseClick(engine::Ref* sender);

    bool isClaimable() const { return m_claimable; }
    bool isClaimed() const { return m_claimed; }

private:
    QZ_NodeVipSignUnit() = default;
    using QZ_LayerWindow::init;
    bool init(LuxuryAddSignRewardInfo* tier, bool claimable, bool claimed);

    LuxuryAddSignRewardInfo* m_tier = nullptr;  // retained
    bool m_claimable = false;
    bool m_claimed = false;
    engine::LabelTTF* m_pTittle = nullptr;
    engine::Node* m_pScroll = nullptr;
    engine::ControlButton* m_onOk = nullptr;
    engine::Node* cellSize = nullptr;
    engine::ScrollView* m_scrollView = nullptr;
};
