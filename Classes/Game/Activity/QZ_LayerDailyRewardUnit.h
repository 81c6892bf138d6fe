// The login row of the daily reward screen: today's login rewards and the next day's.
#pragma once

#include "Game/Activity/QZ_LayerDailyRowBase.h"
#include "Game/UI/QZ_LayoutBinding.h"

// Layout "ccbfiles/obj_reward_dailyunit01.ccbi": up to three rewards with icons, up to three of the
// next row as texts; "onLoginClicked" puts the coming-days list in the screen's place.
class QZ_LayerDailyRewardUnit : public QZ_LayerDailyRowBase {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_reward_dailyunit01.ccbi";
    static constexpr int kRewards = 3;

    static QZ_LayerDailyRewardUnit* create(RewardTemplete* current, RewardTemplete* next, int index);
    ~QZ_LayerDailyRewardUnit() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onLoginClicked(engine::Ref* sender);

protected:
    uint8_t kind() const override;
    const std::vector<RewardTemplete*>& table() const override;
    void drawRow() override;

private:
    QZ_LayerDailyRewardUnit() = default;

    engine::Node* itemIcon[kRewards] = {};
    engine::Node* itemDesc[kRewards] = {};
    engine::Node* unit2desc[kRewards] = {};
    engine::Node* nodeGet = nullptr;
    engine::Node* nodeGetAlready = nullptr;
    engine::MenuItem* btGet = nullptr;
};
