// The city battle's worship-all reward popup: up to four rewards and the number of cities worshipped.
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

// Rewards are RewardTempleteValue objects (type 1 item, 2 general), copied at creation; the first
// four are shown. The callback (setCallBack; the target is held weakly) runs on confirm with the
// pressed button; the popup then pops itself. Layout "ccbfiles/gui_citybattle_reward.ccbi".
class QZ_LayerCityBattleWorshipAllReward : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kSlots = 4;
    static constexpr const char* kLayout = "ccbfiles/gui_citybattle_reward.ccbi";

    static QZ_LayerCityBattleWorshipAllReward* create(engine::Array* rewards);
    QZ_LayerCityBattleWorshipAllReward() = default;
    ~QZ_LayerCityBattleWorshipAllReward() override;
    using QZ_LayerWindow::init;
    virtual bool init(engine::Array* rewards);
    QZ_DECLARE_LAYOUT_BINDING();

    void setLabelFontSize(int size);
    void setCityNumber(uint32_t number);
    void setCallBack(engine::Ref* target, engine::SEL_CallFuncO selector);
    void onResetWnd() override;
    void onCommitClicked(engine::Ref* sender, unsigned int event);

    engine::Array* getRewards() const { return m_rewards; }
    int getLabelFontSize() const { return m_fontSize; }
    uint32_t getCityNumber() const { return m_cityNumber; }
    engine::Node* getSlotRoot(int i) const { return i >= 0 && i < kSlots ? m_pNode[i] : nullptr; }
    engine::Node* getSlotIcon(int i) const { return i >= 0 && i < kSlots ? m_pIcon[i] : nullptr; }
    engine::LabelTTF* getSlotName(int i) const { return i >= 0 && i < kSlots ? m_pName[i] : nullptr; }
    engine::LabelTTF* getCityNumberLabel() const { return m_pCityNumber; }

private:
    engine::Array* m_rewards = nullptr;  // retained
    int m_fontSize = 0;
    uint32_t m_cityNumber = 0;
    engine::WeakRef<engine::Ref> m_target;
    engine::SEL_CallFuncO m_selector = nullptr;

    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pCityNumber = nullptr;
    engine::Node* m_pNode[kSlots] = {};
    engine::Node* m_pIcon[kSlots] = {};
    engine::LabelTTF* m_pName[kSlots] = {};
};
