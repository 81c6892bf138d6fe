// One row of the prayer's rank rewards: the place, the player, the mark and up to three rewards.
#pragma once

#include "Game/Activity/LimitTimeGodIds.h"
#include "Game/Activity/p_pray_ranker.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/obj_kingstore_order0%d.ccbi" by the row's rank (1 to 3), the fourth for the
// others: m_pNodeSize, "ranknum", "rolename", "mark", "itemname1..3", "itemIcon1..3",
// "reward_frame1..3". The row keeps its own copy.
class QZ_NodeLimitTimeGodReward : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeLimitTimeGodReward* create(const p_pray_ranker& row);
    ~QZ_NodeLimitTimeGodReward() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void reset(const p_pray_ranker& row);
    void onResetWnd() override;
    engine::Size getNodeSize() const;

private:
    QZ_NodeLimitTimeGodReward() = default;
    using QZ_LayerWindow::init;
    bool init(const p_pray_ranker& row);

    p_pray_ranker m_row;
    engine::Node* m_pNodeSize = nullptr;
    engine::LabelTTF* m_rankNum = nullptr;
    engine::LabelTTF* m_roleName = nullptr;
    engine::LabelTTF* m_mark = nullptr;
    engine::LabelTTF* m_itemName[LimitTimeGodIds::kRewardSlots] = {};
    engine::Sprite* m_itemIcon[LimitTimeGodIds::kRewardSlots] = {};
    engine::Sprite* m_rewardFrame[LimitTimeGodIds::kRewardSlots] = {};
};
