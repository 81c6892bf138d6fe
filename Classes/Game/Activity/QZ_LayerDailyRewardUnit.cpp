/*
 * Draws the login row and supplies what its base class needs to claim it. The base reads the
 * state, calls drawRow, sends the claim and handles the reply; this class answers with the kind
 * and the reward table, and holds the nodes bound from the layout. A press on the login button
 * swaps the whole daily screen for the list of coming days.
 */
#include "Game/Activity/QZ_LayerDailyRewardUnit.h"

#include "Game/Activity/DailyRewardKit.h"
#include "Game/Activity/QZ_LayerDailyReward.h"
#include "Game/Activity/QZ_LayerDailyRewardWill.h"
#include "Game/Item/ItemManager.h"
#include "engine/MenuItem.h"

QZ_LayerDailyRewardUnit* QZ_LayerDailyRewardUnit::create(RewardTemplete* current, RewardTemplete* next, int index) {
    auto* row = new QZ_LayerDailyRewardUnit();
    bool ok = row->init(current, next, index, kLayout);
    // The row has no parent yet, so this first draw finds no daily screen above it and takes its
    // state from the item store's list through the base class.
    if (ok) row->onResetWnd();
    return engine::autoreleasedIfInit(row, ok);
}

// Each node bound in onAssignCCBMemberVariable is given up here, so a newly bound member needs its
// own release.
QZ_LayerDailyRewardUnit::~QZ_LayerDailyRewardUnit() {
    QZ_RELEASE_MEMBER_ARRAY(itemIcon);
    QZ_RELEASE_MEMBER_ARRAY(itemDesc);
    QZ_RELEASE_MEMBER_ARRAY(unit2desc);
    engine::safeRelease(nodeGet);
    engine::safeRelease(nodeGetAlready);
    engine::safeRelease(btGet);
}

bool QZ_LayerDailyRewardUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("itemIcon%d", engine::Node*, itemIcon, 1);
    QZ_BIND_MEMBER_ARRAY("itemDesc%d", engine::Node*, itemDesc, 1);
    QZ_BIND_MEMBER_ARRAY("unit2desc%d", engine::Node*, unit2desc, 1);
    QZ_BIND_MEMBER("nodeGet", engine::Node*, nodeGet);
    QZ_BIND_MEMBER("nodeGetAlready", engine::Node*, nodeGetAlready);
    QZ_BIND_MEMBER("btGet", engine::MenuItem*, btGet);
    return false;
}

engine::SEL_MenuHandler QZ_LayerDailyRewardUnit::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_MENU("onCommitClicked", QZ_LayerDailyRewardUnit::onCommitClicked);
    QZ_BIND_MENU("onLoginClicked", QZ_LayerDailyRewardUnit::onLoginClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerDailyRewardUnit::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// kind and table must name the same reward: the base claims by kind and then looks its value up in
// table.
uint8_t QZ_LayerDailyRewardUnit::kind() const { return ItemManager::kDailyLoginKind; }

const std::vector<RewardTemplete*>& QZ_LayerDailyRewardUnit::table() const {
    return ItemManager::getInstance()->getDailyRewardArray();
}

void QZ_LayerDailyRewardUnit::drawRow() {
    showRewards(m_current, itemIcon, itemDesc, kRewards);
    // With no icon array the next day's rewards appear as texts only.
    showRewards(m_next, nullptr, unit2desc, kRewards);
    DailyRewardKit::showClaimState(m_IsGet, nodeGet, nodeGetAlready, btGet);
}

void QZ_LayerDailyRewardUnit::onLoginClicked(engine::Ref*) {
    // The swap is made on the screen, not on this row; a row outside a daily screen ignores the
    // press.
    if (QZ_LayerDailyReward* s = screen())
        if (QZ_LayerDailyRewardWill* will = QZ_LayerDailyRewardWill::create()) s->replaceLayer(will, false);
}
