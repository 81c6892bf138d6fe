// The guild row of the daily reward screen: the guild level's daily reward and the next level's.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class RewardTemplete;
namespace engine {
class LabelTTF;
class MenuItem;
}  // namespace engine

// Layout "ccbfiles/obj_reward_dailyunit03.ccbi". Claimable when its row is the guild's daily level
// and the guild's state is 1. Its claim (kind 4, one at a time) registers 11004 and 11006 until
// they come; a successful 11006 of kind 4 shows the rewards of the reply's level.
class QZ_LayerDailyGuildUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_reward_dailyunit03.ccbi";
    static constexpr int kRewards = 2;

    // None without a current row.
    static QZ_LayerDailyGuildUnit* create(RewardTemplete* current, RewardTemplete* next);
    ~QZ_LayerDailyGuildUnit() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void onCommitClicked(engine::Ref* sender);
    void onGuildClicked(engine::Ref* sender);
    bool isPending() const { return m_pending; }

private:
    QZ_LayerDailyGuildUnit() = default;
    using QZ_LayerWindow::init;
    bool init(RewardTemplete* current, RewardTemplete* next);

    RewardTemplete* m_current = nullptr;  // retained
    RewardTemplete* m_next = nullptr;     // retained
    bool m_pending = false;
    engine::Node* curIcon[kRewards] = {};
    engine::Node* curDesc[kRewards] = {};
    engine::LabelTTF* curName = nullptr;
    engine::MenuItem* bt2Get = nullptr;
    engine::Node* node2Get = nullptr;
    engine::Node* node2GetAlready = nullptr;
    engine::Node* tutorial2 = nullptr;
    engine::Node* m_pHighLevel = nullptr;
    engine::Node* next2desc[kRewards] = {};
};
