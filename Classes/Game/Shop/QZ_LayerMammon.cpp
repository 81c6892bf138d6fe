/*
 * Shows a fortune from the store and plays the result of buying it on the wheels. Both server
 * replies only mark the window dirty, and onResetWnd later redraws it from the store; a buy reply
 * also splits its gold into digits and starts the draw. Two timers run apart from each other:
 * tickCountTime for the time left and tickShowNum for the wheels. m_clock also serves as the mark
 * of a running draw, so it must return to 0 when the draw ends.
 */
#include "Game/Shop/QZ_LayerMammon.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_MammonData.h"
#include "Game/Shop/QZ_NodeMammon.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

using namespace MammonIds;

namespace {
constexpr const char* kLayout = "ccbfiles/gui_main_wealth.ccbi";
QZ_MammonData* store() { return QZ_MammonData::getInstance(); }
QZ_Message* prompts() { return QZ_Message::sharedQZ_Message(); }
void show(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
}  // namespace

QZ_LayerMammon::~QZ_LayerMammon() {
    // Timers and reply registrations point at this object, so both go before the members they use
    // are released.
    unscheduleAllSelectors();
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_pNeedGold);
    engine::safeRelease(m_pMaxGold);
    engine::safeRelease(m_pTimes);
    engine::safeRelease(m_pLabelTime);
    engine::safeRelease(m_pCommitButton);
    engine::safeRelease(m_pNodeReward);
    engine::safeRelease(m_pAllReward);
    QZ_RELEASE_MEMBER_ARRAY(m_pPosition);
}

bool QZ_LayerMammon::init() {
    if (!QZ_LayerWindow::init()) return false;
    store();  // registered first: the store has the fields before this popup redraws
    QZ_Replies::registerAll(this, {kInfoReply, kBuyReply}, callfuncND_selector(QZ_LayerMammon::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kLayout, this);
    for (int i = 0; i < kWheels; ++i) {
        // A holder the layout lacks leaves its wheel null, which is why the draw tests each wheel
        // before using it.
        if (!m_pPosition[i]) continue;
        m_wheels[i] = QZ_NodeMammon::create();
        if (m_wheels[i]) m_pPosition[i]->addChild(m_wheels[i]);
    }
    // Drawn on the next frame, once on the window stack: an event already over closes it then.
    dirty();
    return true;
}

bool QZ_LayerMammon::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNeedGold", engine::LabelTTF*, m_pNeedGold);
    QZ_BIND_MEMBER("m_pMaxGold", engine::LabelTTF*, m_pMaxGold);
    QZ_BIND_MEMBER("m_pTimes", engine::LabelTTF*, m_pTimes);
    QZ_BIND_MEMBER("m_pLabelTime", engine::LabelTTF*, m_pLabelTime);
    QZ_BIND_MEMBER("m_pCommitButton", engine::ControlButton*, m_pCommitButton);
    QZ_BIND_MEMBER("m_pNodeReward", engine::Node*, m_pNodeReward);
    QZ_BIND_MEMBER("m_pAllReward", engine::Node*, m_pAllReward);
    QZ_BIND_MEMBER_ARRAY("m_pPosition%d", engine::Node*, m_pPosition, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerMammon::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) { return nullptr; }

engine::SEL_ControlHandler QZ_LayerMammon::onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerMammon::onCloseClick);
    QZ_BIND_CONTROL("onCommitClicked", QZ_LayerMammon::onCommitClicked);
    return nullptr;
}

void QZ_LayerMammon::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_MammonData* data = store();
    // With no fortune left to buy, the button is disabled and the reward node gives way to
    // m_pAllReward.
    if (data->getForTuneId() == 0) {
        if (m_pCommitButton) m_pCommitButton->setEnabled(false);
        if (m_pNodeReward) m_pNodeReward->setVisible(false);
        if (m_pAllReward) m_pAllReward->setVisible(true);
    }
    show(m_pNeedGold, std::to_string(data->getNeedGold()));
    show(m_pMaxGold, std::to_string(data->getMaxGold()));
    show(m_pTimes, std::to_string(data->getRestTimes()));
    // The timer is started before the direct call below. That call fills the label without a
    // second's wait, and if the time is already over it takes this timer down again.
    schedule(schedule_selector(QZ_LayerMammon::tickCountTime), 1.0f);
    tickCountTime(0);
}

// The stop time is compared signed: a stop time behind the server clock counts as 0 left.
void QZ_LayerMammon::tickCountTime(float) {
    int64_t left = int64_t(store()->getStopTime()) - int64_t(SocketClient::getInstance()->getServerTime());
    if (left < 0) left = 0;
    // 3725 seconds left give 1, 62 % 60 = 2 and 5, shown as 01:02:05. Hours are not wrapped into
    // days: 90000 seconds show 25:00:00.
    show(m_pLabelTime, QZ_Format::fill("%02d:%02d:%02d", static_cast<int>(left / 3600), static_cast<int>(left / 60 % 60),
                                       static_cast<int>(left % 60)));
    if (left > 0) return;
    // Stopped first, so that the closing and its message do not come again a second later. Nothing
    // after popLayer touches a member of this window.
    unschedule(schedule_selector(QZ_LayerMammon::tickCountTime));
    store()->setIsOpen(false);
    popLayer(true);
    prompts()->showMessage(QZ_TextMgr::getText(kClosedText).c_str());
}

void QZ_LayerMammon::onCommitClicked(engine::Ref*, unsigned int) {
    // The clock is above 0 from the first step of a draw to its end, so a click while the wheels
    // turn sends nothing.
    if (m_clock != 0) return;
    store()->cs_fortune_buy(store()->getForTuneId());
}

void QZ_LayerMammon::onCloseClick(engine::Ref*, unsigned int) { popLayer(true); }

void QZ_LayerMammon::goCharge(engine::Ref*) { QZ_RoleData::getInstance()->goCharge(); }

// 15902 (read by the store) redraws; 15904: u32 gold won, all bits set when gold is short.
void QZ_LayerMammon::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    // Done for a buy reply too, so the price and the remaining times are redrawn while the wheels
    // turn.
    dirty();
    if (number == kBuyReply) onBuyReply(buffer);
}

void QZ_LayerMammon::onBuyReply(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint32_t won = 0;
    if (!r.u32(won)) return;
    // Tested before the amount is split, or the marker would be played as digits. The prompt's
    // confirm leads to goCharge, and no wheel turns.
    if (won == kLacksGold) {
        prompts()->showMessage("", QZ_TextMgr::getText(kLacksGoldText).c_str(), QZ_TextMgr::getText(kRechargeText).c_str(),
                               QZ_TextMgr::getText(kCancelText).c_str(), this,
                               menu_selector(QZ_LayerMammon::goCharge), nullptr);
        return;
    }
    // The ten-thousands are not reduced: a win of 100000 or more leaves that wheel spinning.
    const int digits[kWheels] = {static_cast<int>(won / 10000), static_cast<int>(won % 10000 / 1000),
                                 static_cast<int>(won % 1000 / 100), static_cast<int>(won % 100 / 10),
                                 static_cast<int>(won % 10)};
    // A win of 7042 gives 0, 7, 0, 4, 2 for wheels 0 to 4. The digits are kept in m_digits because
    // a wheel is told its number only when tickShowNum stops it.
    for (int i = 0; i < kWheels; ++i) {
        m_digits[i] = digits[i];
        if (m_wheels[i]) m_wheels[i]->runChange();
    }
    // Both counters restart before the first step, which is made at once below and brings the
    // clock to 0.5.
    m_stopped = 0;
    m_clock = 0;
    schedule(schedule_selector(QZ_LayerMammon::tickShowNum), kDrawStep);
    tickShowNum(0);
}

// Wheel k from the units (k = 0) stops once the clock reaches 1.5 + k; the draw ends at 6.5.
void QZ_LayerMammon::tickShowNum(float) {
    // The clock counts calls, not the time that passed: the thirteenth call reaches 6.5 and ends
    // the draw, however late the calls come.
    m_clock += kDrawStep;
    engine::log("现在的时间是%f", m_clock);
    if (m_clock >= kFirstStop + kWheels * kStopInterval) {
        unschedule(schedule_selector(QZ_LayerMammon::tickShowNum));
        prompts()->removeALLMessage();
        m_clock = 0;
        return;
    }
    // With none stopped the units, wheel 4, stop at 1.5; with one stopped wheel 3 stops at 2.5.
    // The loop would also catch up if one step passed several stop marks.
    while (m_stopped < kWheels && m_clock >= kFirstStop + m_stopped * kStopInterval) {
        int wheel = kWheels - 1 - m_stopped;
        if (m_wheels[wheel]) m_wheels[wheel]->stopByNum(m_digits[wheel]);
        ++m_stopped;
    }
}
