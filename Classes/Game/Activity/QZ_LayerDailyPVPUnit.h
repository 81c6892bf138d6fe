// The rank-title row of the daily reward screen: the title's rewards and the next title's.
#pragma once

#include "Game/Activity/QZ_LayerDailyRowBase.h"
#include "Game/UI/QZ_LayoutBinding.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_reward_dailyunit02.ccbi": up to two rewards with icons and two of the next
// title as texts ("10000778" without a next title), the role's title name. A reborn role's amounts
// are multiplied by its title bonus; the table keeps its own. "onBattleClicked" puts the title
// reward screen in the screen's place.
class QZ_LayerDailyPVPUnit : public QZ_LayerDailyRowBase {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_reward_dailyunit02.ccbi";
    static constexpr int kRewards = 2;
    static constexpr int kNextTexts = 3;

    static QZ_LayerDailyPVPUnit* create(RewardTemplete* current, RewardTemplete* next, int index);
    ~QZ_LayerDailyPVPUnit() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onBattleClicked(engine::Ref* sender);

protected:
    uint8_t kind() const override;
    const std::vector<RewardTemplete*>& table() const override;
    int64_t multiplier() const override;
    void drawRow() override;

private:
    QZ_LayerDailyPVPUnit() = default;

    engine::Node* curIcon[kRewards] = {};
    engine::Node* curDesc[kRewards] = {};
    engine::LabelTTF* curName = nullptr;
    engine::Node* next2desc[kNextTexts] = {};
    engine::Node* node2Get = nullptr;
    engine::Node* node2GetAlready = nullptr;
    engine::MenuItem* bt2Get = nullptr;
    engine::LabelTTF* m_pHighLevel = nullptr;
};
