// One row of the level rewards: its level and first three rewards.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class RewardTemplete;
namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_reward_lvupunit_2.ccbi".
class QZ_LayerLevelRewardUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    // The same path as kCellLayout in QZ_LayerLevelReward, which takes the cell height from it;
    // change both together.
    static constexpr const char* kLayout = "ccbfiles/obj_reward_lvupunit_2.ccbi";
    // Sizes the icon and desc arrays and is passed to showSlots as their length.
    static constexpr int kRewards = 3;

    static QZ_LayerLevelRewardUnit* create(RewardTemplete* row);
    ~QZ_LayerLevelRewardUnit() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;

private:
    QZ_LayerLevelRewardUnit() = default;
    using QZ_LayerWindow::init;
    // Stands beside the inherited init, which it calls first; create uses this one.
    bool init(RewardTemplete* row);

    RewardTemplete* m_row = nullptr;  // retained
    engine::Node* icon[kRewards] = {};
    engine::Node* desc[kRewards] = {};
    engine::LabelTTF* level = nullptr;
};
