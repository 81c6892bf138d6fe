/*
 * Shows where the player stands in the blood war and lets them start or cancel matching, open the
 * compose screen or claim the win reward. The manager holds the real state: onResetWnd copies
 * match state, wins and losses from it, while the match and reward buttons just send requests. The
 * screen changes when a reply with result 1 or the role state push marks it dirty and the copies
 * are taken again. During matching a one-second timer drives update_match_time, which looks at the
 * copied match state, not at the manager's.
 */
#include "Game/BloodWar/QZ_LayerBloodWarPrepare.h"

#include "Common/QZ_ReplyManager.h"
#include "Game/BloodWar/BloodWarIds.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/Integer.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"

using namespace BloodWarIds;
using BloodWarView::show;

namespace {
// Both limits are the last value still in play: the run ends with the 12th win or the 3rd loss.
constexpr int kMaxWins = 11, kMaxLosses = 2, kWinsPerMark = 3;
QZ_ManagerBloodWar* war() { return QZ_ManagerBloodWar::getInstance(); }
}  // namespace

QZ_LayerBloodWarPrepare* QZ_LayerBloodWarPrepare::create() {
    // The screen comes back autoreleased, so a caller that wants to keep it must add it to a
    // parent or retain it.
    auto* screen = new QZ_LayerBloodWarPrepare();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// Leaving while matching ends the match. The manager is asked only while it exists.
QZ_LayerBloodWarPrepare::~QZ_LayerBloodWarPrepare() {
    unscheduleAllSelectors();
    QZ_Replies::unregisterAll(this);
    if (QZ_ManagerBloodWar::exists() && war()->getMatchState() != 0) war()->cs_blood_cancelMatch();
    engine::safeRelease(m_sucCountLab);
    engine::safeRelease(m_timeLab);
    engine::safeRelease(m_composeBtn);
    engine::safeRelease(m_matchBtn);
    engine::safeRelease(m_matchCancelBtn);
    engine::safeRelease(m_rewardBtn);
    QZ_RELEASE_MEMBER_ARRAY(m_successMark);
    QZ_RELEASE_MEMBER_ARRAY(m_failND);
}

bool QZ_LayerBloodWarPrepare::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {kStartMatchReply, kCancelMatchReply, kRoleStatePush},
                            callfuncND_selector(QZ_LayerBloodWarPrepare::onServerMsgRecv));
    // Reading the layout fills the member pointers through onAssignCCBMemberVariable, so it has to
    // come before the first onResetWnd, which draws into them.
    QZ_LayoutFile::readInto(this, kPrepareLayout, this);
    onResetWnd();
    return true;
}

bool QZ_LayerBloodWarPrepare::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_sucCountLab", engine::LabelTTF*, m_sucCountLab);
    QZ_BIND_MEMBER("m_timeLab", engine::LabelTTF*, m_timeLab);
    QZ_BIND_MEMBER("m_composeBtn", engine::ControlButton*, m_composeBtn);
    QZ_BIND_MEMBER("m_matchBtn", engine::ControlButton*, m_matchBtn);
    QZ_BIND_MEMBER("m_matchCancelBtn", engine::ControlButton*, m_matchCancelBtn);
    QZ_BIND_MEMBER("m_rewardBtn", engine::ControlButton*, m_rewardBtn);
    QZ_BIND_MEMBER_ARRAY("m_successMark%d", engine::Node*, m_successMark, 0);
    QZ_BIND_MEMBER_ARRAY("m_failND%d", engine::Node*, m_failND, 0);
    return false;
}

engine::SEL_MenuHandler QZ_LayerBloodWarPrepare::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerBloodWarPrepare::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const std::string& selectorName) {
    QZ_BIND_CONTROL("onComposeClick", QZ_LayerBloodWarPrepare::onComposeClick);
    QZ_BIND_CONTROL("onMatchClick", QZ_LayerBloodWarPrepare::onMatchClick);
    QZ_BIND_CONTROL("onMatchCancelClick", QZ_LayerBloodWarPrepare::onMatchCancelClick);
    QZ_BIND_CONTROL("onRewardClick", QZ_LayerBloodWarPrepare::onRewardClick);
    return nullptr;
}

// 20239 and 20241: u8 result; 20260: the role state (the manager stored it first).
void QZ_LayerBloodWarPrepare::onServerMsgRecv(engine::Node*, void* data) {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint16_t number = 0;
    QZ_Replies::open(data, number);
    // The push carries no result byte, so it has to branch off before the result is read.
    if (number == kRoleStatePush) {
        dirty();
        return;
    }
    uint8_t result = 0;
    // A reply that can't be read, or one with another result, leaves the screen as it was, though
    // the messages are already gone.
    if (QZ_Replies::result(data, result) && result == 1) dirty();
}

void QZ_LayerBloodWarPrepare::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    m_matchState = war()->getMatchState();
    m_wins = war()->getCurWin();
    m_losses = war()->getCurLose();
    m_seconds = 0;
    // One mark shows for each band of three wins: 0 to 2 wins give mark 0, 7 wins give 7 / 3 =
    // mark 2, and 12 wins give mark 4, the last one.
    for (int i = 0; i < kMarks; ++i) show(m_successMark[i], i == m_wins / kWinsPerMark);
    BloodWarView::setNumber(m_sucCountLab, m_wins);
    // Loss marks add up instead: with 2 losses, marks 0 and 1 show and mark 2 stays hidden.
    for (int i = 0; i < kFails; ++i) show(m_failND[i], i < m_losses);
    bool over = m_wins > kMaxWins || m_losses > kMaxLosses;
    // While the run goes on, the match and cancel buttons take turns by match state and compose
    // stays available; once it is over, the reward button replaces all three.
    show(m_matchBtn, !over && m_matchState == 0);
    show(m_matchCancelBtn, !over && m_matchState != 0);
    show(m_composeBtn, !over);
    show(m_rewardBtn, over);
    BloodWarView::setText(m_timeLab, "");
    show(m_timeLab, false);
    if (m_matchState == 0) {
        unschedule(schedule_selector(QZ_LayerBloodWarPrepare::update_match_time));
        return;
    }
    // The count starts again at 1 with each redraw during matching, so the label reads 00:00:01 at
    // once instead of staying blank until the first tick.
    m_seconds = 1;
    showClock();
    show(m_timeLab, true);
    schedule(schedule_selector(QZ_LayerBloodWarPrepare::update_match_time), 1.0f);
}

// For 3725 seconds this gives 3725 / 3600 = 1, 3725 / 60 % 60 = 2 and 3725 % 60 = 5, shown as
// 01:02:05. Hours do not wrap at 24.
void QZ_LayerBloodWarPrepare::showClock() {
    BloodWarView::setText(m_timeLab, engine::formatString("%02d:%02d:%02d", m_seconds / 3600, m_seconds / 60 % 60,
                                                          m_seconds % 60));
}

void QZ_LayerBloodWarPrepare::update_match_time(float) {
    // Second stop for the timer besides the one in onResetWnd: a tick that finds the copied state
    // idle ends the clock and hides it.
    if (m_matchState == 0) {
        unschedule(schedule_selector(QZ_LayerBloodWarPrepare::update_match_time));
        show(m_timeLab, false);
        return;
    }
    ++m_seconds;
    showClock();
}

// Nothing changes on screen here; the cancel button and the clock appear with the redraw that
// follows a successful reply.
void QZ_LayerBloodWarPrepare::onMatchClick(engine::Ref*, unsigned int) { war()->cs_blood_startMatch(); }

void QZ_LayerBloodWarPrepare::onMatchCancelClick(engine::Ref*, unsigned int) {
    // Asks first; matchCancel is the handler passed along for the answer and is what sends the
    // cancel.
    BloodWarView::askKeys("90000202", "90000203", this, menu_selector(QZ_LayerBloodWarPrepare::matchCancel));
}

void QZ_LayerBloodWarPrepare::matchCancel(engine::Ref*) { war()->cs_blood_cancelMatch(); }

void QZ_LayerBloodWarPrepare::onComposeClick(engine::Ref*, unsigned int) {
    // With no match running there is nothing to lose, so the compose screen opens directly. During
    // matching the player is asked first, because goCompose cancels the match.
    if (m_matchState == 0) {
        engine::NotificationCenter::getInstance()->postNotification(kNotifyOpenLayer,
                                                                    engine::Integer::create(kLayerCompose));
        return;
    }
    BloodWarView::askKeys("90000202", "90000206", this, menu_selector(QZ_LayerBloodWarPrepare::goCompose));
}

// The cancel goes out now; the manager still reads matching until its reply, so leaving this
// screen sends it once more.
void QZ_LayerBloodWarPrepare::goCompose(engine::Ref*) {
    war()->cs_blood_cancelMatch();
    engine::NotificationCenter::getInstance()->postNotification(kNotifyOpenLayer, engine::Integer::create(kLayerCompose));
}

void QZ_LayerBloodWarPrepare::onRewardClick(engine::Ref*, unsigned int) { war()->cs_blood_getWinReward(); }
