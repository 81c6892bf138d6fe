// The ten-draw popup: up to ten reward cards, with buy-again, close and commit buttons.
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

// A touch blocker at priority 0 lies under the layout. The callback (setTarget; the target is held
// weakly) runs on buy-again only, with the target as argument.
class QZ_LayerRewardTen : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    // Sizes the three member arrays and bounds both the fill loop and the slot getters; a reward
    // past the tenth is not shown.
    static constexpr int kSlots = 10;
    static constexpr int kBlockerPriority = 0;

    static QZ_LayerRewardTen* create(engine::Array* rewards);
    // The variant with a price and a count-down; countDownEnd is a point in time, not a duration.
    static QZ_LayerRewardTen* createGetGer(engine::Array* rewards, uint32_t money, uint32_t countDownEnd);
    QZ_LayerRewardTen() = default;
    ~QZ_LayerRewardTen() override;
    using QZ_LayerWindow::init;

    virtual bool init(engine::Array* rewards);
    virtual bool initGetGer(engine::Array* rewards, uint32_t money, uint32_t countDownEnd);
    QZ_DECLARE_LAYOUT_BINDING();
    virtual uint32_t getCountDownTick() const { return m_countDownTick; }
    // Only moves the end time, which the next tick picks up; the timer itself is started by
    // initGetGer alone.
    virtual void setCountDownTick(uint32_t v) { m_countDownTick = v; }

    void setTarget(engine::Ref* target, engine::SEL_CallFuncO selector);
    // Reads m_rewards unchecked, so build must have succeeded before this runs.
    void onResetWnd() override;
    void onCommitClicked(engine::Ref* sender, unsigned int event);
    void onBuyClicked(engine::Ref* sender, unsigned int event);
    void onCloseClicked(engine::Ref* sender, unsigned int event);
    void tickCountDown(float dt);

    const std::string& getLayoutFile() const { return m_layoutFile; }
    // An index outside 0 to 9 gives null, and so does a slot the layout did not bind, so callers
    // must test the result.
    engine::Node* getSlotRoot(int i) const { return i >= 0 && i < kSlots ? m_pNode[i] : nullptr; }
    engine::Node* getSlotCard(int i) const { return i >= 0 && i < kSlots ? m_pCard[i] : nullptr; }
    engine::LabelTTF* getSlotName(int i) const { return i >= 0 && i < kSlots ? m_pName[i] : nullptr; }
    engine::LabelTTF* getMoneyLabel() const { return m_pMoney; }
    engine::LabelTTF* getCountDownLabel() const { return m_pCountDown; }

private:
    // Shared first step of both inits; it must come before they touch any label or slot.
    bool build(engine::Array* rewards, const char* layout);

    engine::Array* m_rewards = nullptr;  // retained
    uint32_t m_countDownTick = 0;
    engine::WeakRef<engine::Ref> m_target;
    engine::SEL_CallFuncO m_selector = nullptr;
    std::string m_layoutFile;

    // Index i in these three arrays belongs to the same slot, and to reward i of the list.
    engine::Node* m_pCard[kSlots] = {};
    engine::Node* m_pNode[kSlots] = {};
    engine::LabelTTF* m_pName[kSlots] = {};
    engine::LabelTTF* m_pMoney = nullptr;
    engine::LabelTTF* m_pCountDown = nullptr;
};
