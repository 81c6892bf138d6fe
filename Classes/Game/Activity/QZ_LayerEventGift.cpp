/*
 * Shows the gifting manager's counters, counts down to the event's end and opens the gift screens
 * when their data has arrived. The manager holds the state: requests go to it, and its dispatcher
 * calls refresh with a type when something changed. Types registered in init last as long as the
 * page and mostly lead to a redraw, while the three list types are registered by a press and
 * dropped when their screen is pushed. A press therefore runs through openForPress, registerOnce
 * and the request, in that order, and the screen appears later from refresh.
 */
#include "Game/Activity/QZ_LayerEventGift.h"

#include <vector>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Game/Activity/EventHub.h"
#include "Game/Activity/QZ_ActivityData.h"
#include "Game/Activity/QZ_EventGiftData.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Activity/QZ_LayerGiftGot.h"
#include "Game/Activity/QZ_LayerGiftRecord.h"
#include "Game/Activity/QZ_LayerGiftReward.h"
#include "Game/Activity/QZ_LayerGiftRules.h"
#include "Game/Activity/QZ_LayerGiftSend.h"
#include "Game/Activity/RedGiftIds.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"

using namespace RedGiftIds;
namespace T = RedGiftText;

namespace {
QZ_EventGiftData* gifts() { return QZ_EventGiftData::getInstance(); }

void setText(engine::LabelTTF* label, const std::string& value) {
    if (label) label->setString(value);
}
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
}  // namespace

QZ_LayerEventGift* QZ_LayerEventGift::create() {
    auto* page = new QZ_LayerEventGift();
    return engine::autoreleasedIfInit(page, page->init());
}

QZ_LayerEventGift::~QZ_LayerEventGift() {
    // The timer and the delegate registrations both call into this page, so both are undone here.
    unschedule(schedule_selector(QZ_LayerEventGift::tick));
    engine::safeRelease(m_pOneGettingOnCost);
    engine::safeRelease(m_pOneGettingOnCharge);
    engine::safeRelease(m_pCost);
    engine::safeRelease(m_pCharge);
    engine::safeRelease(m_pLabelTime);
    engine::safeRelease(m_pSendingLeft);
    engine::safeRelease(m_pTodayTimesLeft);
    engine::safeRelease(m_pUnopenGiftNum);
    engine::safeRelease(m_pCostComplete);
    engine::safeRelease(m_pChargeComplete);
    // Only this page's own registrations: a page freed after its successor came must not deafen it.
    if (QZ_EventGiftData::exists()) gifts()->delegateRegister.unregistDelegate(this);
}

bool QZ_LayerEventGift::init() {
    if (!QZ_LayerWindow::init()) return false;
    // Both requests bring the counters and the log up to date on entry. The list types they may
    // answer with are left out of the registration below, so entering the page does not by itself
    // push the send or the record screen.
    gifts()->cs_redPacket_sendInfo();
    gifts()->cs_redPacket_sendLog();
    gifts()->delegateRegister.registDelegate(this, dispach_selector(QZ_LayerEventGift::refresh),
                                             {kGiftRedraw, kGiftRefreshActivity, kGiftOpened, kGiftSent,
                                              kGiftUnopenedUpdate});
    // The labels are bound by this read, so it has to come before onResetWnd and the first tick.
    QZ_LayoutFile::readInto(this, kEventLayout, this);
    schedule(schedule_selector(QZ_LayerEventGift::tick), kTickSeconds);
    onResetWnd();
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    return true;
}

bool QZ_LayerEventGift::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pOneGettingOnCost", engine::LabelTTF*, m_pOneGettingOnCost);
    QZ_BIND_MEMBER("m_pOneGettingOnCharge", engine::LabelTTF*, m_pOneGettingOnCharge);
    QZ_BIND_MEMBER("m_pCost", engine::LabelTTF*, m_pCost);
    QZ_BIND_MEMBER("m_pCharge", engine::LabelTTF*, m_pCharge);
    QZ_BIND_MEMBER("m_pLabelTime", engine::LabelTTF*, m_pLabelTime);
    QZ_BIND_MEMBER("m_pSendingLeft", engine::LabelTTF*, m_pSendingLeft);
    QZ_BIND_MEMBER("m_pTodayTimesLeft", engine::LabelTTF*, m_pTodayTimesLeft);
    QZ_BIND_MEMBER("m_pUnopenGiftNum", engine::LabelTTF*, m_pUnopenGiftNum);
    QZ_BIND_MEMBER("m_pCostComplete", engine::Node*, m_pCostComplete);
    QZ_BIND_MEMBER("m_pChargeComplete", engine::Node*, m_pChargeComplete);
    return false;
}

engine::SEL_MenuHandler QZ_LayerEventGift::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("OnSendClick", QZ_LayerEventGift::OnSendClick);
    QZ_BIND_MENU("OnRecordClick", QZ_LayerEventGift::OnRecordClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerEventGift::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    using L = QZ_LayerEventGift;
    // These three buttons are controls, whose handlers also receive an event number. onControl
    // drops that number and calls the same kind of one-argument method that the menu buttons use.
    QZ_BIND_CONTROL("onDetailClick", L::onControl<&L::onDetailClick>);
    QZ_BIND_CONTROL("OnGiftClick", L::onControl<&L::OnGiftClick>);
    QZ_BIND_CONTROL("OnOpenedClick", L::onControl<&L::OnOpenedClick>);
    return nullptr;
}

const char* QZ_LayerEventGift::costName(int costStype) {
    if (costStype == 1) return T::kSilver;
    if (costStype == 2) return T::kGold;
    return T::kReputation;
}

void QZ_LayerEventGift::onResetWnd() {
    QZ_EventGiftData* g = gifts();
    show(m_pChargeComplete, false);
    show(m_pCostComplete, false);
    // m_pLabelTime is left out of this list because tick writes it; clearing it here would blank
    // the clock until the next tick.
    for (engine::LabelTTF* l : {m_pOneGettingOnCost, m_pOneGettingOnCharge, m_pCost, m_pCharge, m_pSendingLeft,
                                m_pTodayTimesLeft, m_pUnopenGiftNum})
        setText(l, "");
    const char* cost = costName(g->getCostStype());
    setText(m_pSendingLeft, QZ_Format::fill("%d", g->getSendTimesLeft()));
    setText(m_pUnopenGiftNum, QZ_Format::fill("%d", g->getUnopenGiftTimes()));
    // An amount of 0 to the next packet means there is none left to earn by charging, so the label
    // gives way to the "complete" node. An amount of 30 shows "30" with the gold name instead. The
    // spending pair below follows the same rule.
    const bool chargeLeft = g->getGiftOnNextCharge() != 0;
    show(m_pOneGettingOnCharge, chargeLeft);
    show(m_pChargeComplete, !chargeLeft);
    if (chargeLeft) setText(m_pOneGettingOnCharge, QZ_Format::fill("%d %s", g->getGiftOnNextCharge(), T::kGold));
    const bool costLeft = g->getGiftOnNextCost() != 0;
    show(m_pOneGettingOnCost, costLeft);
    show(m_pCostComplete, !costLeft);
    if (costLeft) setText(m_pOneGettingOnCost, QZ_Format::fill("%d %s", g->getGiftOnNextCost(), cost));
    setText(m_pCharge, QZ_Format::fill("%d %s", g->getTodayChargeGold(), T::kGold));
    // Although the getter says gold, the amount is labelled with the event's spending currency,
    // which may be silver or reputation. The recharge line above is labelled gold in all cases.
    setText(m_pCost, QZ_Format::fill("%d %s", g->getTodayCostGold(), cost));
    // Shows the packets still to be had over the day's maximum: a maximum of 10 with 3 taken reads
    // "7/10". The casts keep the subtraction signed.
    setText(m_pTodayTimesLeft,
            QZ_Format::fill("%d/%d", int(g->getGetMax()) - int(g->getGetTimesToday()), g->getGetMax()));
}

std::string QZ_LayerEventGift::timeLeftText(int64_t left) {
    // Negative time is caught first, since the remainders below would come out negative too.
    if (left < 0) return QZ_Format::fillKey(T::kClock, 0, 0, 0);
    const int64_t minutes = left % 3600 / 60 % 60;
    const int64_t seconds = left % 3600 % 60;
    // Below one day the text has no day part: 3725 seconds give 1, 2 and 5. From 86400 on the days
    // are split off, so 90061 seconds give 1 day, 1 hour, 1 minute and 1 second.
    if (left < 86400) return QZ_Format::fillKey(T::kClock, left / 3600, minutes, seconds);
    return QZ_Format::fillKey(T::kDayClock, left / 86400, left / 3600 % 24, minutes, seconds);
}

// The end time less the server's, signed and wide: past the end it shows zeros once, stops and
// asks for the state again.
void QZ_LayerEventGift::tick(float) {
    if (!m_pLabelTime) return;
    const int64_t left = int64_t(gifts()->getGiftTime()) - int64_t(SocketClient::getInstance()->getServerTime());
    m_pLabelTime->setString(timeLeftText(left));
    // At exactly 0 the clock reads zeros and keeps ticking; the first negative value ends it.
    // Unscheduling here keeps the state request from being repeated every tick.
    if (left < 0) {
        unschedule(schedule_selector(QZ_LayerEventGift::tick));
        gifts()->cs_redPacket_state();
    }
}

bool QZ_LayerEventGift::openForPress() {
    // The ended state is checked before the wait mask goes up, because no request follows a
    // refusal and so no reply would take the mask down. A caller that gets true is expected to
    // send its request.
    if (gifts()->getGiftState() == kStateEnded) {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(T::kEnded).c_str());
        return false;
    }
    QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
    return true;
}

// A press while its type is still registered (its reply not come) adds no second registration,
// so one reply pushes one screen; the request goes again.
void QZ_LayerEventGift::registerOnce(GiftDelegateType type) {
    std::vector<sDispach> listeners;
    gifts()->delegateRegister.getDispacher()->getDelegateTarget(listeners, type);
    // Other objects may listen to the same type, so the owners are compared and the mere presence
    // of a listener does not count.
    for (const sDispach& d : listeners)
        if (d.owner.get() == this) return;
    gifts()->delegateRegister.registDelegate(this, dispach_selector(QZ_LayerEventGift::refresh), {type});
}

void QZ_LayerEventGift::OnGiftClick(engine::Ref*) {
    // No registration is needed here: kGiftOpened is heard from init on.
    if (openForPress()) gifts()->cs_redPacket_openPacket();
}

void QZ_LayerEventGift::OnSendClick(engine::Ref*) {
    if (!openForPress()) return;
    // The listener is in place before the request leaves, so the reply finds it.
    registerOnce(kGiftFriendList);
    gifts()->cs_redPacket_sendInfo();
}

void QZ_LayerEventGift::OnRecordClick(engine::Ref*) {
    if (!openForPress()) return;
    registerOnce(kGiftSendLog);
    gifts()->cs_redPacket_sendLog();
}

void QZ_LayerEventGift::OnOpenedClick(engine::Ref*) {
    if (!openForPress()) return;
    // Two requests go out, but this press registers the opened log alone. The send log's reply
    // pushes a screen only if a press on the record button is still waiting for it.
    registerOnce(kGiftOpenLog);
    gifts()->cs_redPacket_sendLog();
    gifts()->cs_redPacket_openLog();
}

// The rules need no data from the server, so this skips openForPress and also works after the
// event has ended.
void QZ_LayerEventGift::onDetailClick(engine::Ref*) { pushLayer(QZ_LayerGiftRules::create(), false); }

void QZ_LayerEventGift::refresh(int type, SerBuffer* buffer) {
    switch (type) {
        case kGiftFriendList:
        case kGiftSendLog:
        case kGiftOpenLog: {
            // The registration ends before the screen is pushed, so a later reply of this type,
            // for instance one asked for by another screen, does not push a second one.
            gifts()->delegateRegister.unregistDelegate(this, {static_cast<GiftDelegateType>(type)});
            QZ_LayerWindow* screen = nullptr;
            if (type == kGiftFriendList) screen = QZ_LayerGiftSend::create();
            else if (type == kGiftSendLog) screen = QZ_LayerGiftRecord::create();
            else screen = QZ_LayerGiftGot::create();
            pushLayer(screen, false);
            break;
        }
        case kGiftOpened:
            // The reward popup reads the reply's buffer and goes on the hub rather than on this
            // page. Without a hub there is no popup, but the counters are still redrawn.
            if (QZ_LayerAllEvent* hub = EventHub::above(this)) hub->pushLayer(QZ_LayerGiftReward::create(buffer), false);
            dirty();
            break;
        case kGiftRefreshActivity:
            // This type refreshes the hub's activity data and leaves the page's own labels alone.
            QZ_ActivityData::getInstance()->refreshAllActivity();
            QZ_ActivityData::getInstance()->refreshThirdActivity();
            break;
        default: dirty(); break;
    }
}
