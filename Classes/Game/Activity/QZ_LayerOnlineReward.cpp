/*
 * Runs the online-reward popup, which counts down to the next reward and lets the player collect
 * it when the time is up. A one-second tick reads the remaining time from the shared data and
 * switches between the waiting and the ready labels. The single button either closes the popup or
 * sends the draw request, depending on that same time. The draw reply shows a confirmation or an
 * error, requests fresh info and closes the popup.
 */
#include "Game/Activity/QZ_LayerOnlineReward.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/QZ_LayerOnlineRewardConfirm.h"
#include "Game/Activity/QZ_OnlineRewardData.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Main/MainTutorial.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/Scene.h"

namespace {

QZ_OnlineRewardData* store() { return QZ_OnlineRewardData::getInstance(); }

}  // namespace

QZ_LayerOnlineReward* QZ_LayerOnlineReward::create() {
    auto* popup = new QZ_LayerOnlineReward();
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_LayerOnlineReward::~QZ_LayerOnlineReward() {
    // Unregistered first, before the bound nodes are released.
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_pLabelTime);
    engine::safeRelease(m_pLabelGet);
    engine::safeRelease(m_pLabelBack);
    engine::safeRelease(m_pButtonBack);
    engine::safeRelease(m_pLabelTitleNext);
    engine::safeRelease(m_pLabelTitleTake);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeItem);
    QZ_RELEASE_MEMBER_ARRAY(m_pIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pMoney);
}

bool QZ_LayerOnlineReward::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_PopupFrame::addModalBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, kLayout, this);
    QZ_Replies::registerAll(this, {QZ_OnlineRewardData::kDrawReply}, callfuncND_selector(QZ_LayerOnlineReward::onServerMsgRecv));
    // Scheduled before the direct call, because tick may cancel the schedule when the time has
    // already run out; the other way round the timer would keep running. The direct call fills the
    // labels at once instead of a second later.
    schedule(schedule_selector(QZ_LayerOnlineReward::tick), 1.0f);
    tick(0.0f);
    // Needs the item, icon and money arrays, so it has to come after the layout has been read.
    QZ_LayerOnlineRewardConfirm::showOffer(m_pNodeItem, m_pIcon, m_pMoney, kSlots);
    return true;
}

bool QZ_LayerOnlineReward::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelTime", engine::LabelTTF*, m_pLabelTime);
    // A second layout name for the same label, so the time appears under either name.
    QZ_BIND_MEMBER("m_pCancollect", engine::LabelTTF*, m_pLabelTime);
    QZ_BIND_MEMBER("m_pLabelGet", engine::Node*, m_pLabelGet);
    QZ_BIND_MEMBER("m_pLabelBack", engine::Node*, m_pLabelBack);
    QZ_BIND_MEMBER("m_pButtonBack", engine::MenuItemImage*, m_pButtonBack);
    QZ_BIND_MEMBER("m_pLabelTitleNext", engine::LabelTTF*, m_pLabelTitleNext);
    QZ_BIND_MEMBER("m_pLabelTitleTake", engine::LabelTTF*, m_pLabelTitleTake);
    QZ_BIND_MEMBER_ARRAY("m_pNodeItem%d", engine::Node*, m_pNodeItem, 0);
    QZ_BIND_MEMBER_ARRAY("m_pIcon%d", engine::Node*, m_pIcon, 0);
    QZ_BIND_MEMBER_ARRAY("m_pMoney%d", engine::LabelTTF*, m_pMoney, 0);
    return false;
}

engine::SEL_MenuHandler QZ_LayerOnlineReward::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onBackClick", QZ_LayerOnlineReward::onBackClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerOnlineReward::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerOnlineReward::tick(float) {
    int64_t remaining = store()->getRemaining();
    // Stops the timer only below zero; at exactly 0 it stays scheduled. The clamp matters for the
    // unsigned cast below, where -1 would turn into 4294967295 seconds.
    if (remaining < 0) {
        unschedule(schedule_selector(QZ_LayerOnlineReward::tick));
        remaining = 0;
    }
    if (m_pLabelTime) m_pLabelTime->setString(QZ_PopupFrame::hoursMinutesSeconds(static_cast<uint32_t>(remaining)));
    // For whole seconds "> 0" and "< 1" are opposites, so one group of labels shows and the other
    // hides. At 1 the waiting group shows, at 0 the ready group.
    CampaignText::show(m_pLabelTime, remaining > 0);
    CampaignText::show(m_pLabelBack, remaining > 0);
    CampaignText::show(m_pLabelTitleNext, remaining > 0);
    CampaignText::show(m_pLabelGet, remaining < 1);
    CampaignText::show(m_pLabelTitleTake, remaining < 1);
}

void QZ_LayerOnlineReward::onBackClick(engine::Ref*) {
    // Uses the same limit as the labels in tick, but reads the time afresh, so the press follows
    // the data even if the last tick is almost a second old.
    if (store()->getRemaining() < 1) {
        // The popup stays open until the reply arrives. The button is disabled below, so a second
        // press cannot send another draw meanwhile.
        store()->cs_onlineRwd_draw();
    } else {
        popLayer(true);
    }
    if (m_pButtonBack) m_pButtonBack->setEnabled(false);
}

// 14104: u8 result (1 success).
void QZ_LayerOnlineReward::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    engine::log("meg data %d\n", number);
    // Stays 0 if the reply is too short, which then takes the failure branch. The number needs no
    // check, since one reply alone is registered.
    uint8_t result = 0;
    ReplyReader(buffer).u8(result);
    if (result == 1) {
        MainTutorial::completeStep();
        // Added to the running scene and not to this popup, which is removed below and would take
        // the confirmation with it.
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
            if (QZ_LayerOnlineRewardConfirm* confirm = QZ_LayerOnlineRewardConfirm::create()) scene->addChild(confirm, 4);
    } else {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("80000055").c_str());
    }
    // Sent after success and failure alike, so the shared data is renewed before the popup is
    // opened again.
    store()->cs_onlineRwd_info();
    popLayer(true);
}
