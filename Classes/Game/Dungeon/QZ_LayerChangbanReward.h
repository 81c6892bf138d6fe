// The Changban reward popup of the pass reward and the one-key pass: up to eight rewards.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Array.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Rewards are RewardTempleteValue objects (type 1 item or currency, 2 general), the popup keeps
// its own copy of the list. More than four take the large layout. The callback (target held weakly)
// runs on commit with the popup as argument, then the popup pops.
class QZ_LayerChangbanReward : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kSlots = 8;
    static constexpr unsigned kLargeLayoutAbove = 4;

    static QZ_LayerChangbanReward* create(engine::Array* rewards);
    ~QZ_LayerChangbanReward() override;
    using QZ_LayerWindow::init;
    virtual bool init(engine::Array* rewards);
    QZ_DECLARE_LAYOUT_BINDING();

    void setCallBack(engine::Ref* target, engine::SEL_CallFuncO selector);
    void onResetWnd() override;
    void onCommitClicked(engine::Ref* sender, unsigned int event);

    engine::Array* getRewards() const { return m_rewards; }
    const char* getLayoutFile() const { return m_layout; }
    engine::Node* getSlot(int i) const { return i >= 0 && i < kSlots ? m_pNode[i] : nullptr; }
    engine::LabelTTF* getSlotName(int i) const { return i >= 0 && i < kSlots ? m_pName[i] : nullptr; }

private:
    QZ_LayerChangbanReward() = default;
    engine::Array* m_rewards = nullptr;  // retained
    const char* m_layout = "";
    engine::WeakRef<engine::Ref> m_target;
    engine::SEL_CallFuncO m_selector = nullptr;
    engine::Node* m_pNode[kSlots] = {};
    engine::Node* m_pIcon[kSlots] = {};
    engine::LabelTTF* m_pName[kSlots] = {};
};
