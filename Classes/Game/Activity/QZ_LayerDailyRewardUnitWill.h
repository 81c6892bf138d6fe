// One coming day of the login rewards.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class RewardTemplete;

// Layout "ccbfiles/obj_reward_dailyunit_2.ccbi": "10000776" for the first row, "10000777" with the
// row's index + 2 for the others; up to three rewards with icons and texts.
class QZ_LayerDailyRewardUnitWill : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_reward_dailyunit_2.ccbi";
    static constexpr int kRewards = 3;

    static QZ_LayerDailyRewardUnitWill* create(RewardTemplete* row, int index);
    ~QZ_LayerDailyRewardUnitWill() override;
    QZ_DECLARE_LAYOUT_BINDING();
    RewardTemplete* getRow() const { return m_row; }

private:
    QZ_LayerDailyRewardUnitWill() = default;
    using QZ_LayerWindow::init;
    bool init(RewardTemplete* row, int index);

    RewardTemplete* m_row = nullptr;  // retained
    engine::Node* unit2day = nullptr;
    engine::Node* unit2desc[kRewards] = {};
    engine::Node* unit2icon[kRewards] = {};
};
