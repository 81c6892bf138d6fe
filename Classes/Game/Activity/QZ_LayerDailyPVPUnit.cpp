/*
 * Adapts the shared daily row to rank titles. The base class holds the current and next rewards
 * and the claimed flag; the overrides here give it the claim kind, the reward table, the
 * multiplier and the drawing. drawRow fills the nodes bound from the layout, so the layout has to
 * be read before the first redraw.
 */
#include "Game/Activity/QZ_LayerDailyPVPUnit.h"

#include "Common/QZ_TextMgr.h"
#include "Game/Activity/DailyRewardKit.h"
#include "Game/Activity/QZ_LayerDailyReward.h"
#include "Game/Activity/QZ_LayerTitleReward.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Role/QZ_TitleTemplete.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"

// The redraw runs only after a successful init, which gets this row's own layout path.
QZ_LayerDailyPVPUnit* QZ_LayerDailyPVPUnit::create(RewardTemplete* current, RewardTemplete* next, int index) {
    auto* row = new QZ_LayerDailyPVPUnit();
    bool ok = row->init(current, next, index, kLayout);
    if (ok) row->onResetWnd();
    return engine::autoreleasedIfInit(row, ok);
}

// Only the nodes bound by this class are released here; m_current and m_next are members of the
// base class and are left to it.
QZ_LayerDailyPVPUnit::~QZ_LayerDailyPVPUnit() {
    QZ_RELEASE_MEMBER_ARRAY(curIcon);
    QZ_RELEASE_MEMBER_ARRAY(curDesc);
    engine::safeRelease(curName);
    QZ_RELEASE_MEMBER_ARRAY(next2desc);
    engine::safeRelease(node2Get);
    engine::safeRelease(node2GetAlready);
    engine::safeRelease(bt2Get);
    engine::safeRelease(m_pHighLevel);
}

bool QZ_LayerDailyPVPUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("curIcon%d", engine::Node*, curIcon, 1);
    QZ_BIND_MEMBER_ARRAY("curDesc%d", engine::Node*, curDesc, 1);
    QZ_BIND_MEMBER("curName", engine::LabelTTF*, curName);
    QZ_BIND_MEMBER_ARRAY("next2desc%d", engine::Node*, next2desc, 1);
    QZ_BIND_MEMBER("node2Get", engine::Node*, node2Get);
    QZ_BIND_MEMBER("node2GetAlready", engine::Node*, node2GetAlready);
    QZ_BIND_MEMBER("bt2Get", engine::MenuItem*, bt2Get);
    QZ_BIND_MEMBER("m_pHighLevel", engine::LabelTTF*, m_pHighLevel);
    return false;
}

engine::SEL_MenuHandler QZ_LayerDailyPVPUnit::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    // onCommitClicked is inherited, so a change to how a claim is sent belongs in the base class
    // and not here.
    QZ_BIND_MENU("onCommitClicked", QZ_LayerDailyPVPUnit::onCommitClicked);
    QZ_BIND_MENU("onBattleClicked", QZ_LayerDailyPVPUnit::onBattleClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerDailyPVPUnit::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

uint8_t QZ_LayerDailyPVPUnit::kind() const { return ItemManager::kDailyTitleKind; }

// Returns a reference to the manager's own list, not a copy, so changes to that list show through
// it.
const std::vector<RewardTemplete*>& QZ_LayerDailyPVPUnit::table() const {
    return ItemManager::getInstance()->getTitleRewardArray();
}

// Asked for anew on each call; the row caches no bonus.
int64_t QZ_LayerDailyPVPUnit::multiplier() const { return DailyRewardKit::titleMultiplier(); }

void QZ_LayerDailyPVPUnit::drawRow() {
    showRewards(m_current, curIcon, curDesc, kRewards);
    showRewards(m_next, nullptr, next2desc, kRewards);
    // The label is written only when there is no next title; otherwise it keeps the text it
    // already has.
    if (!m_next) CampaignText::setText(m_pHighLevel, QZ_TextMgr::getText("10000778"));
    // The name comes from the role's present title, not from m_current. A title ID the manager
    // doesn't know leaves the label unchanged.
    if (QZ_TitleTemplete* title = QZ_TitleManager::getInstance()->getTitleByID(QZ_RoleData::getInstance()->getTitle()))
        CampaignText::setText(curName, title->getTitleName());
    // The claim nodes follow the base class's m_IsGet alone; no level or state is compared here as
    // in the guild row.
    DailyRewardKit::showClaimState(m_IsGet, node2Get, node2GetAlready, bt2Get);
}

// The title screen is created only when the enclosing screen exists, and it replaces that whole
// screen rather than this row.
void QZ_LayerDailyPVPUnit::onBattleClicked(engine::Ref*) {
    if (QZ_LayerDailyReward* s = screen())
        if (QZ_LayerTitleReward* titles = QZ_LayerTitleReward::create()) s->replaceLayer(titles, false);
}
