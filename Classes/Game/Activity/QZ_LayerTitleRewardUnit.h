// One rank title's row: its first two daily rewards, its name and its conditions.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class RewardTemplete;
namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_reward_titleunit_2.ccbi"; the amounts multiplied by a reborn role's title
// bonus ("70000080" the rank condition, "70000081" the level condition).
class QZ_LayerTitleRewardUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_reward_titleunit_2.ccbi";
    static constexpr int kRewards = 2;

    static QZ_LayerTitleRewardUnit* create(RewardTemplete* row);
    ~QZ_LayerTitleRewardUnit() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    RewardTemplete* getRow() const { return m_row; }

private:
    QZ_LayerTitleRewardUnit() = default;
    using QZ_LayerWindow::init;
    bool init(RewardTemplete* row);

    RewardTemplete* m_row = nullptr;  // retained
    engine::Node* icon[kRewards] = {};
    engine::Node* desc[kRewards] = {};
    engine::LabelTTF* level = nullptr;
    engine::LabelTTF* rank = nullptr;
    engine::LabelTTF* name = nullptr;
};
