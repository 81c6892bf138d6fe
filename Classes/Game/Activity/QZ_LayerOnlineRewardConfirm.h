// The popup a successful online-reward claim shows.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}  // namespace engine

// Layout "ccbfiles/gui_reward_online.ccbi": the claimed offer's first four rewards (the store
// still holds it while the next offer is on its way). "onCommitClicked" completes the tutorial
// step and removes the popup.
class QZ_LayerOnlineRewardConfirm : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kSlots = 4;
    static constexpr const char* kLayout = "ccbfiles/gui_reward_online.ccbi";

    static QZ_LayerOnlineRewardConfirm* create();
    ~QZ_LayerOnlineRewardConfirm() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onCommitClicked(engine::Ref* sender);
    // The store's offer as reward values in the slots (the first `slots` of them).
    static void showOffer(engine::Node* const nodes[], engine::Node* const icons[], engine::LabelTTF* const names[],
                          int slots);

private:
    QZ_LayerOnlineRewardConfirm() = default;
    using QZ_LayerWindow::init;
    bool init() override;

    engine::Node* m_node[kSlots] = {};
    engine::Node* m_icon[kSlots] = {};
    engine::LabelTTF* m_name[kSlots] = {};
};
