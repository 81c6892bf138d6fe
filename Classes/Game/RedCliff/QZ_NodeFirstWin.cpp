/*
 * Lists the first-win rewards and counts down the time left to earn them. Both come from the red
 * cliff data manager: onResetWnd fills the reward slots, while a one-second timer rewrites the
 * time label. The timer ends itself once the time is up. When the manager is not ready, the slots
 * stay hidden and the label keeps its text.
 */
#include "Game/RedCliff/QZ_NodeFirstWin.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/RedCliffKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

using GuildScreenKit::setText;
using GuildScreenKit::show;

QZ_NodeFirstWin* QZ_NodeFirstWin::create() {
    auto* popup = new QZ_NodeFirstWin();
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_NodeFirstWin::~QZ_NodeFirstWin() {
    unscheduleAllSelectors();
    QZ_RELEASE_MEMBER_ARRAY(m_pText);
    QZ_RELEASE_MEMBER_ARRAY(m_pNode);
    engine::safeRelease(m_pLabelTime);
}

bool QZ_NodeFirstWin::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // The timer is scheduled before the direct call, so a time that is already past can remove it
    // at once. The direct call fills the label without a second's wait.
    schedule(schedule_selector(QZ_NodeFirstWin::tickFirstWinTime), 1.0f);
    tickFirstWinTime(0);
    onResetWnd();
    return true;
}

bool QZ_NodeFirstWin::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("text%d", engine::LabelTTF*, m_pText, 1);
    QZ_BIND_MEMBER_ARRAY("node%d", engine::Node*, m_pNode, 1);
    QZ_BIND_MEMBER("m_pLabelTime", engine::LabelTTF*, m_pLabelTime);
    return false;
}

engine::SEL_MenuHandler QZ_NodeFirstWin::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) { return nullptr; }

engine::SEL_ControlHandler QZ_NodeFirstWin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_NodeFirstWin::onCloseClick);
    return nullptr;
}

// "60000234" with hours, minutes and seconds left; below a second "60000233" and the timer stops.
void QZ_NodeFirstWin::tickFirstWinTime(float) {
    // The timer keeps running here, so the label fills on a later tick once the manager is ready.
    if (!QZ_DataRedCliff::isReady()) return;
    int32_t left = RedCliffKit::secondsUntil(QZ_DataRedCliff::getInstance()->getFirstWinTime());
    if (left < 1) {
        setText(m_pLabelTime, QZ_TextMgr::getText("60000233"));
        unschedule(schedule_selector(QZ_NodeFirstWin::tickFirstWinTime));
        return;
    }
    // With 3725 seconds left this passes 1, 2 and 5: 3725 / 3600, then 125 / 60, then 3725 % 60.
    setText(m_pLabelTime, QZ_Format::fillKey("60000234", left / 3600, left % 3600 / 60, left % 60));
}

void QZ_NodeFirstWin::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // Slots are emptied first, so a second reset neither stacks item nodes nor leaves old rewards
    // in slots the new list does not reach.
    for (int i = 0; i < kSlots; ++i) {
        show(m_pText[i], false);
        show(m_pNode[i], false);
        if (m_pNode[i]) m_pNode[i]->removeAllChildren();
    }
    if (!QZ_DataRedCliff::isReady()) return;
    engine::Array* rewards = QZ_DataRedCliff::getInstance()->getFirstWinRewardList();
    for (unsigned i = 0; i < rewards->count() && i < kSlots; ++i) {
        auto* value = static_cast<RewardTempleteValue*>(rewards->objectAtIndex(i));
        std::string name = ItemManager::getInstance()->getItemNameByTid(value->getValueID());
        setText(m_pText[i], QZ_Format::fill("%s*%d", name, value->getNumber()));
        show(m_pText[i], true);
        // Text and item are independent: a slot without a node still shows its text, and a failed
        // item leaves the node shown but empty.
        if (!m_pNode[i]) continue;
        if (QZ_NodeItem* item = QZ_NodeItem::create(value->getValueID())) m_pNode[i]->addChild(item);
        show(m_pNode[i], true);
    }
}

void QZ_NodeFirstWin::onCloseClick(engine::Ref*, unsigned int) { popLayer(false); }
