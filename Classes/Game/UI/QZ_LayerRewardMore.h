// The list popup: up to eight rewards as icons with "name*count" labels.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Array.h"
#include "engine/Selectors.h"

namespace engine {
class LabelTTF;
}

// Rewards are RewardTempleteValue objects (type 1 item, 2 general); the popup keeps its own copy
// of the array. The callback (setCallBack; the target is held weakly) runs on commit with the
// pressed button as argument.
class QZ_LayerRewardMore : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kSlots = 8;
    static constexpr unsigned kLargeLayoutAbove = 4;

    static QZ_LayerRewardMore* create(engine::Array* rewards, uint8_t style);
    QZ_LayerRewardMore() = default;
    ~QZ_LayerRewardMore() override;
    using QZ_LayerWindow::init;

    virtual bool init(engine::Array* rewards, uint8_t style);
    QZ_DECLARE_LAYOUT_BINDING();
    virtual bool getIsHideHead() const { return m_isHideHead; }
    virtual void setIsHideHead(bool v) { m_isHideHead = v; }

    void setCallBack(engine::Ref* target, engine::SEL_CallFuncO selector);
    void setLabelFontSize(int size);
    void setExpAndTime(uint32_t exp, uint32_t seconds);
    void onResetWnd() override;
    void onCommitClicked(engine::Ref* sender, unsigned int event);
    // The slots of a reward list (RewardTempleteValue): the first `slots` rewards each show their
    // node, an item icon (type 1) or a general icon (type 2) in the holder and "name*count" (left
    // as it is without a template); other types are logged; the other nodes are hidden.
    static void showSlots(engine::Array* rewards, engine::Node* const nodes[], engine::Node* const icons[],
                          engine::LabelTTF* const names[], int slots);

    const std::string& getLayoutFile() const { return m_layoutFile; }
    engine::Array* getRewards() const { return m_rewards; }
    engine::Node* getSlotRoot(int i) const { return i >= 0 && i < kSlots ? m_pNode[i] : nullptr; }
    engine::Node* getSlotIcon(int i) const { return i >= 0 && i < kSlots ? m_pIcon[i] : nullptr; }
    engine::LabelTTF* getSlotName(int i) const { return i >= 0 && i < kSlots ? m_pName[i] : nullptr; }
    engine::LabelTTF* getTitleLabel() const { return m_pTitle; }
    engine::LabelTTF* getExpLabel() const { return m_pExp; }
    engine::LabelTTF* getTimeLabel() const { return m_pTime; }

private:
    engine::Array* m_rewards = nullptr;  // retained
    engine::WeakRef<engine::Ref> m_target;
    engine::SEL_CallFuncO m_selector = nullptr;
    bool m_isHideHead = false;
    std::string m_layoutFile;

    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pExp = nullptr;
    engine::LabelTTF* m_pTime = nullptr;
    engine::Node* m_pIcon[kSlots] = {};
    engine::Node* m_pNode[kSlots] = {};
    engine::LabelTTF* m_pName[kSlots] = {};
};
