/*
 * Shows one missed activity that can be bought back and starts the purchase. Creation only loads
 * the layout; setData then fills the labels and keeps the activity id and price, which the click
 * handler uses later without going back to the entry. The click compares the price with the role's
 * gold and either sends the request or offers recharging.
 */
#include "Game/Campaign/QZ_NodeExploreUnit.h"

#include "Common/QZ_Format.h"
#include "Game/Activity/ExploreData.h"
#include "Game/Activity/ExploreManager.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"

using CampaignText::setText;
using CampaignText::show;
using CampaignText::text;

namespace {
// "%s：%d" of a reward: the item's name and the count.
std::string rewardLine(const ExploreData::Reward& reward) {
    // The name's c_str() holds through the call, because even a returned temporary lives until the
    // full expression ends.
    return QZ_Format::fill("%s：%d", ItemManager::getInstance()->getItemNameByTid(reward.valueID).c_str(),
                           static_cast<int>(reward.amount));
}
}  // namespace

QZ_NodeExploreUnit* QZ_NodeExploreUnit::create() {
    auto* row = new QZ_NodeExploreUnit();
    return engine::autoreleasedIfInit(row, row->init());
}

QZ_NodeExploreUnit::~QZ_NodeExploreUnit() {
    // Covers the ten nodes bound below; a newly bound node has to be added here as well.
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pSize, m_pExpense, m_pRewardBtn, m_pRewardCount,
                                                                m_pRewardDetail, m_pRewardCount1, m_pRewardType1,
                                                                m_pLeftTimes, m_pRewardType, m_pIcon})
        engine::safeRelease(n);
}

bool QZ_NodeExploreUnit::init() {
    if (!QZ_LayerWindow::init()) return false;
    // Binds the labels by name, so setData has nodes to write to only after this has run.
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

bool QZ_NodeExploreUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("size", engine::Node*, m_pSize);
    QZ_BIND_MEMBER("expense", engine::Node*, m_pExpense);
    QZ_BIND_MEMBER("m_pRewardBtn", engine::Node*, m_pRewardBtn);
    QZ_BIND_MEMBER("rewardCount", engine::Node*, m_pRewardCount);
    QZ_BIND_MEMBER("rewardDetail", engine::Node*, m_pRewardDetail);
    QZ_BIND_MEMBER("rewardCount1", engine::Node*, m_pRewardCount1);
    QZ_BIND_MEMBER("rewardType1", engine::Node*, m_pRewardType1);
    QZ_BIND_MEMBER("leftTimes", engine::Node*, m_pLeftTimes);
    QZ_BIND_MEMBER("rewardType", engine::Node*, m_pRewardType);
    QZ_BIND_MEMBER("icon", engine::Node*, m_pIcon);
    return false;
}

engine::SEL_MenuHandler QZ_NodeExploreUnit::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("onRewardClick", QZ_NodeExploreUnit::onRewardClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeExploreUnit::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// A layout without a "size" node gives a default Size instead of a failure.
engine::Size QZ_NodeExploreUnit::getSize() const { return m_pSize ? m_pSize->getContentSize() : engine::Size(); }

// The times left are the entry's status number; a reward line hides when its slot is empty.
void QZ_NodeExploreUnit::setData(ExploreData* data) {
    if (!data) return;
    // The id and the price are copied because onRewardClick works from them alone; until setData
    // has run both are 0.
    m_typeID = data->getInquireID();
    m_price = data->getGoldPrice();
    // A status of 0 writes nothing, so the label keeps whatever text it had before.
    if (data->getStatus() != 0) setText(m_pLeftTimes, QZ_Format::fill("%d", static_cast<int>(data->getStatus())));
    const ExploreData::Reward& first = data->getReward(0);
    // A reward needs both a slot within the count and an amount other than 0. With one reward of
    // amount 5 the first line shows and the second hides.
    bool hasFirst = data->getRewardCount() > 0 && first.amount != 0;
    if (hasFirst) setText(m_pRewardType, rewardLine(first));
    // Count and type nodes are switched together, although the reward text, amount included, goes
    // into the type node only.
    show(m_pRewardCount, hasFirst);
    show(m_pRewardType, hasFirst);
    const ExploreData::Reward& second = data->getReward(1);
    bool hasSecond = data->getRewardCount() > 1 && second.amount != 0;
    if (hasSecond) setText(m_pRewardType1, rewardLine(second));
    show(m_pRewardCount1, hasSecond);
    show(m_pRewardType1, hasSecond);
    setText(m_pExpense, QZ_Format::fill("%d", static_cast<int>(m_price)));
    // An entry without a description leaves the existing text in place.
    if (!data->getDescription().empty()) setText(m_pRewardDetail, data->getDescription());
    if (m_pIcon) {
        // Removes the former icon so that filling the same row again does not pile icons up.
        m_pIcon->removeAllChildrenWithCleanup(true);
        if (QZ_NodeItem* icon = QZ_NodeItem::create(data->getIcon().c_str(), 0)) m_pIcon->addChild(icon);
    }
}

void QZ_NodeExploreUnit::onRewardClick(engine::Ref*) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    // The cast widens the sum to 64 bits before adding, so two large balances cannot wrap. Exact
    // cover is enough: 30 gold and 20 bonus gold pay a price of 50.
    if (static_cast<long long>(role->getGold()) + role->getGoldBoune() >= m_price) {
        // Only the request goes out from here. The row takes off no gold and handles no reply; it
        // just puts up a timed waiting box.
        ExploreManager::getInstance()->cs_offlineRwd_buyback(m_typeID);
        message->showMessage("", kBuyWait);
        return;
    }
    message->showMessage(text("30000152"), text("30000153"), text("30000154"), text("30000155"), role,
                         menu_selector(QZ_RoleData::goCharge), nullptr);
}
