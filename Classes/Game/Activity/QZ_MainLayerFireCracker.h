// The firecracker page of the all-events hub: counts, tiers, price, the set-offs and the reward.
#pragma once

#include <cstdint>

#include "Game/Activity/FireCrackerIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class CStatusButton;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Layout "ccbfiles/obj_event_fire1.ccbi". Asks 13101 on creation and sends 13105 when destroyed.
// Popups go on the hub above the page (rank and rules as its children tagged 10086; without a
// hub they are logged and not shown). Tiers past the third count as the third; a missing tier
// leaves its labels; a zero span fills the bar.
class QZ_MainLayerFireCracker : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_MainLayerFireCracker* create();
    ~QZ_MainLayerFireCracker() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);

    void onSetOffClicked(engine::Ref* sender);
    void onSetOffTenTimesClicked(engine::Ref* sender);
    void onSetOffHundredTimesClicked(engine::Ref* sender);
    void onRankbarClick(engine::Ref* sender, unsigned event);
    void onRuleViewClick(engine::Ref* sender, unsigned event);
    void onGetRewardClicked(engine::Ref* sender, unsigned event);

    void updateTime(float dt);
    // The bar's width for the server count between the current and the next tier.
    static float barWidth(float full, int currentIndex, uint32_t count, uint32_t current, uint32_t next, bool same);
    CStatusButton* getTierMark(int i) const { return i >= 0 && i < FireCrackerIds::kTiers ? m_marks[i] : nullptr; }

private:
    QZ_MainLayerFireCracker() = default;
    using QZ_LayerWindow::init;
    bool init() override;
    void updateSetoffNumber();
    void updatePrice();
    void updateDiscount();
    void setOff(uint8_t kind);
    void addToHub(QZ_LayerWindow* popup, const char* what);
    void askOpenAgain();

    CStatusButton* m_marks[FireCrackerIds::kTiers] = {};  // retained
    engine::Rect m_barFull;
    bool m_barTaken = false;
    uint32_t m_lastAsk = 0;  // server time of the last asking at the count-down's end
    bool m_asked = false;

    engine::LabelTTF* label_server_setoff_times = nullptr;
    engine::LabelTTF* self_setoff_times = nullptr;
    engine::LabelTTF* return_gold = nullptr;
    engine::LabelTTF* label_time_left = nullptr;
    engine::LabelTTF* time_desc = nullptr;
    engine::LabelTTF* label_current_price = nullptr;
    engine::LabelTTF* label_original_price = nullptr;
    engine::LabelTTF* discount_[FireCrackerIds::kTiers] = {};
    engine::LabelTTF* count_[FireCrackerIds::kTiers] = {};
    engine::Node* sprite_firecracker = nullptr;
    engine::Node* node_current_price = nullptr;
    engine::Node* node_original_price = nullptr;
    engine::Node* price_underline = nullptr;
    engine::Node* node_get_reward = nullptr;
    engine::Node* price_cost_node = nullptr;
    engine::Node* ger_reward_btn = nullptr;
    engine::Sprite* progress_bar = nullptr;
    engine::Node* open_[FireCrackerIds::kTiers] = {};
    engine::Node* close_[FireCrackerIds::kTiers] = {};
};
