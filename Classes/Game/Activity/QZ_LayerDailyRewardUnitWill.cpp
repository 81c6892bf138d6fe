/*
 * Builds one entry of the coming-days list, complete at creation: a day caption and up to three
 * rewards. init reads the layout, which binds the nodes, then hides all reward slots and fills as
 * many as the row has. There is no later redraw, so a changed reward needs a new unit.
 */
#include "Game/Activity/QZ_LayerDailyRewardUnitWill.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Activity/DailyRewardKit.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Item/RewardTemplete.h"
#include "Game/UI/QZ_LayoutFile.h"

QZ_LayerDailyRewardUnitWill* QZ_LayerDailyRewardUnitWill::create(RewardTemplete* row, int index) {
    auto* unit = new QZ_LayerDailyRewardUnitWill();
    return engine::autoreleasedIfInit(unit, unit->init(row, index));
}

QZ_LayerDailyRewardUnitWill::~QZ_LayerDailyRewardUnitWill() {
    engine::safeRelease(m_row);
    engine::safeRelease(unit2day);
    QZ_RELEASE_MEMBER_ARRAY(unit2desc);
    QZ_RELEASE_MEMBER_ARRAY(unit2icon);
}

// A null row is accepted and gives an entry with its caption and no rewards. The layout must be
// read before any text is set, since unit2day and the slot arrays are null until then.
bool QZ_LayerDailyRewardUnitWill::init(RewardTemplete* row, int index) {
    if (!QZ_LayerWindow::init()) return false;
    m_row = row;
    engine::safeRetain(m_row);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Index 0 has a text of its own; index 1 fills in 3, index 2 fills in 4.
    CampaignText::setText(unit2day, index == 0 ? QZ_TextMgr::getText("10000776") : QZ_Format::fillKey("10000777", index + 2));
    // Everything is hidden first, so slots without a reward stay hidden: a row with two rewards
    // leaves the third slot empty, and a row with five shows its first three.
    for (int i = 0; i < kRewards; ++i) {
        CampaignText::show(unit2desc[i], false);
        CampaignText::show(unit2icon[i], false);
    }
    if (!row) return true;
    const std::vector<RewardTempleteValue*>& values = row->getRewardValues();
    for (size_t i = 0; i < values.size() && i < static_cast<size_t>(kRewards); ++i) {
        if (unit2icon[i])
            if (engine::Node* icon = DailyRewardKit::rewardIcon(values[i])) {
                unit2icon[i]->addChild(icon);
                unit2icon[i]->setVisible(true);
            }
        CampaignText::setText(unit2desc[i], DailyRewardKit::rewardText(values[i]));
        CampaignText::show(unit2desc[i], true);
    }
    return true;
}

bool QZ_LayerDailyRewardUnitWill::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                            engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("unit2day", engine::Node*, unit2day);
    QZ_BIND_MEMBER_ARRAY("unit2desc%d", engine::Node*, unit2desc, 1);
    QZ_BIND_MEMBER_ARRAY("unit2icon%d", engine::Node*, unit2icon, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerDailyRewardUnitWill::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerDailyRewardUnitWill::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
