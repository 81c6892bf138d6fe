// The online-reward icon of the main layer: the count-down to the current offer and, once it is
// due, the claim mark.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"
#include "engine/Selectors.h"

namespace engine {
class LabelTTF;
class LayoutAnimationManager;
}  // namespace engine

// Tag 1002, layout "ccbfiles/obj_reward_online.ccbi" (animations "full" when due, else "empty").
// Hidden without an offer; ticks every second while time is left. Refreshes on 14102 and on the
// store's first-offer notification.
class QZ_NodeOnlineReward : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kTag = 1002;
    static constexpr const char* kLayout = "ccbfiles/obj_reward_online.ccbi";

    static QZ_NodeOnlineReward* create();
    ~QZ_NodeOnlineReward() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    // What "onTitleRewardClicked" calls (the target held weakly).
    void SetCallBack(engine::Ref* target, engine::SEL_CallFunc selector);
    void onTitleRewardClicked(engine::Ref* sender);
    // elapsed 0 is a tick by hand (no refresh when the offer falls due).
    void tick(float elapsed);
    bool isTicking() const { return m_ticking; }
    engine::LayoutAnimationManager* getAnimationManager() const { return m_animation; }

private:
    QZ_NodeOnlineReward() = default;
    using QZ_LayerWindow::init;
    bool init() override;
    void onFirstOffer(engine::Ref*);

    engine::WeakRef<engine::Ref> m_target;
    engine::SEL_CallFunc m_selector = nullptr;
    engine::LayoutAnimationManager* m_animation = nullptr;
    engine::LabelTTF* m_pLabelTime = nullptr;
    engine::Node* m_pLabelTake = nullptr;
    engine::Node* m_pNodeOnlineNum = nullptr;
    bool m_ticking = false;
};
