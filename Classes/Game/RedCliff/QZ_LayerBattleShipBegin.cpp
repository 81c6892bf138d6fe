/*
 * Runs the start screen from sign-up to match: init binds the layout, fills score and rank from
 * the data manager and starts two count-downs, and the clicks only send requests. The screen
 * changes state when onServerMsgRecv gets the answer, so m_waiting, the visible buttons and the
 * wait counter follow the server and not the click. Each timer looks for the data manager before
 * reading it, except the wait counter, which needs no stored data. The screen ends in goHome,
 * which brings the main menu back, or by replacing itself with QZ_LayerEntry.
 */
#include "Game/RedCliff/QZ_LayerBattleShipBegin.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_LayerEntry.h"
#include "Game/RedCliff/QZ_LayerRankList.h"
#include "Game/RedCliff/QZ_NodeFirstWin.h"
#include "Game/RedCliff/RedCliffIds.h"
#include "Game/RedCliff/RedCliffKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"

using GuildScreenKit::setText;
using GuildScreenKit::show;

namespace {
// Seconds between timer runs. tickTime counts its own runs, so m_waitSeconds is a number of
// seconds only while this stays at 1.
constexpr float kTick = 1.0f;
constexpr int kHomeGroup = 1;

QZ_DataRedCliff* cliff() { return QZ_DataRedCliff::getInstance(); }
std::string text(const char* key) { return QZ_TextMgr::getText(key); }
// Rank 0 gives a text in place of a number; rank 12 gives "12".
std::string rankText(uint16_t rank) { return rank == 0 ? text("60000217") : QZ_Format::fill("%d", rank); }
}  // namespace

QZ_LayerBattleShipBegin* QZ_LayerBattleShipBegin::create() {
    auto* screen = new QZ_LayerBattleShipBegin();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// Timers and reply registrations point at this object, so both end before the labels they write to
// are released.
QZ_LayerBattleShipBegin::~QZ_LayerBattleShipBegin() {
    unscheduleAllSelectors();
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_pButtonBeginMatch);
    engine::safeRelease(m_pButtonCancelMatch);
    for (engine::LabelTTF** l : {&m_pLabelNowIntro, &m_pLabelNowTime, &m_pLabelAverageIntro, &m_pLabelAverageTimen,
                                 &m_pLabelScore, &m_pLabelScoreRank, &m_pLabelEndTime, &m_pLabelFirstWin})
        engine::safeRelease(*l);
}

// The layout has to be read before anything is shown or written: readInto fills the member
// pointers through onAssignCCBMemberVariable. Score and rank are read once here; no later message
// on this screen writes them again.
bool QZ_LayerBattleShipBegin::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this,
                            {RedCliff::kStatusPush, RedCliff::kSignReply, RedCliff::kCancelSignReply, RedCliff::kSignOkPush,
                             RedCliff::kRankListReply, RedCliff::kChoseUpdateReply},
                            callfuncND_selector(QZ_LayerBattleShipBegin::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Matches m_waiting, which starts as false.
    showWaiting(false);
    setText(m_pLabelNowTime, "00:00:00");
    if (QZ_DataRedCliff::isReady()) {
        setText(m_pLabelScore, QZ_Format::fill("%d", cliff()->getScore()));
        setText(m_pLabelScoreRank, rankText(cliff()->getRank()));
    }
    // Scheduled before their first run, so that a count-down already over stops at once.
    schedule(schedule_selector(QZ_LayerBattleShipBegin::tickEndTime), kTick);
    tickEndTime(0);
    schedule(schedule_selector(QZ_LayerBattleShipBegin::tickFirstWinTime), kTick);
    tickFirstWinTime(0);
    hideMainMenu();
    return true;
}

// Called while the layout is read, with a member name and its node. A name that neither the base
// class nor this list knows gives false. The strings must stay equal to the names in the layout,
// odd spellings included.
bool QZ_LayerBattleShipBegin::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pButtonBeginMatch", engine::ControlButton*, m_pButtonBeginMatch);
    QZ_BIND_MEMBER("m_pButtonCancelMatch", engine::ControlButton*, m_pButtonCancelMatch);
    QZ_BIND_MEMBER("m_pLabelNowIntro", engine::LabelTTF*, m_pLabelNowIntro);
    QZ_BIND_MEMBER("m_pLabelNowTime", engine::LabelTTF*, m_pLabelNowTime);
    QZ_BIND_MEMBER("m_pLabelAverageIntro", engine::LabelTTF*, m_pLabelAverageIntro);
    QZ_BIND_MEMBER("m_pLabelAverageTimen", engine::LabelTTF*, m_pLabelAverageTimen);
    QZ_BIND_MEMBER("m_pLabelScore", engine::LabelTTF*, m_pLabelScore);
    QZ_BIND_MEMBER("m_pLabelScoreRank", engine::LabelTTF*, m_pLabelScoreRank);
    QZ_BIND_MEMBER("m_pLabelEndTime", engine::LabelTTF*, m_pLabelEndTime);
    QZ_BIND_MEMBER("m_pLabelFirstWin", engine::LabelTTF*, m_pLabelFirstWin);
    return false;
}

engine::SEL_MenuHandler QZ_LayerBattleShipBegin::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerBattleShipBegin::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerBattleShipBegin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const std::string& selectorName) {
    QZ_BIND_CONTROL("onMatchClick", QZ_LayerBattleShipBegin::onMatchClick);
    QZ_BIND_CONTROL("onCancelClick", QZ_LayerBattleShipBegin::onCancelClick);
    QZ_BIND_CONTROL("onScoreListClick", QZ_LayerBattleShipBegin::onScoreListClick);
    QZ_BIND_CONTROL("onFirstWinClick", QZ_LayerBattleShipBegin::onFirstWinClick);
    return nullptr;
}

// The running main scene can be absent, in which case just the role header changes. Static,
// because it needs no start screen: QZ_LayerEntry hides the menu through the counterpart below.
void QZ_LayerBattleShipBegin::showMainMenu() {
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->showCommand();
    QZ_PopupFrame::showRoleInfoHeader();
}

void QZ_LayerBattleShipBegin::hideMainMenu() {
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->hideCommand();
    QZ_PopupFrame::hideRoleInfoHeader();
}

// The match button or the cancel button with the four waiting labels.
void QZ_LayerBattleShipBegin::showWaiting(bool waiting) {
    show(m_pButtonBeginMatch, !waiting);
    show(m_pButtonCancelMatch, waiting);
    for (engine::LabelTTF* l : {m_pLabelNowIntro, m_pLabelNowTime, m_pLabelAverageIntro, m_pLabelAverageTimen})
        show(l, waiting);
}

// The menu hidden by init has to come back before the screen is left, since nothing else here
// shows it again.
void QZ_LayerBattleShipBegin::goHome() {
    showMainMenu();
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(kHomeGroup, 0, false);
}

// Shows first and counts afterwards: the direct call at sign-up shows 0, the first timer run one
// second later shows 1. m_waitSeconds is therefore one ahead of the label.
void QZ_LayerBattleShipBegin::tickTime(float) {
    setText(m_pLabelNowTime, RedCliffKit::clockText(m_waitSeconds));
    ++m_waitSeconds;
}

// Days, hours and minutes to the state change; below a second "60000228" and the timer stops.
void QZ_LayerBattleShipBegin::tickEndTime(float) {
    if (!QZ_DataRedCliff::isReady()) return;
    int32_t left = RedCliffKit::secondsUntil(cliff()->getStateChangeTime());
    if (left < 1) {
        setText(m_pLabelEndTime, text("60000228"));
        unschedule(schedule_selector(QZ_LayerBattleShipBegin::tickEndTime));
        return;
    }
    // The seconds are dropped. 93784 seconds left gives 1 day, 2 hours (7384 / 3600) and 3 minutes
    // (184 / 60); the last 59 seconds read as three zeros.
    setText(m_pLabelEndTime, QZ_Format::fillKey("60000221", left / 86400, left % 86400 / 3600, left % 3600 / 60));
}

// Counts down to the first-win time. Once that time is reached a text takes the place of the clock
// and the timer ends itself; nothing in this class starts it again, so a later first-win time
// shows when the screen is next opened.
void QZ_LayerBattleShipBegin::tickFirstWinTime(float) {
    if (!QZ_DataRedCliff::isReady()) return;
    int32_t left = RedCliffKit::secondsUntil(cliff()->getFirstWinTime());
    if (left > 0) {
        setText(m_pLabelFirstWin, RedCliffKit::clockText(left));
        return;
    }
    setText(m_pLabelFirstWin, text("60000233"));
    unschedule(schedule_selector(QZ_LayerBattleShipBegin::tickFirstWinTime));
}

// Signing up is possible only in status 1; any other status gives a message and sends nothing. The
// buttons stay as they are until the sign-up reply arrives.
void QZ_LayerBattleShipBegin::onMatchClick(engine::Ref*, unsigned int) {
    if (cliff()->getStatus() == 1) cliff()->cs_familyShip_sign();
    else QZ_Message::sharedQZ_Message()->showMessage(text("60000227").c_str());
}

void QZ_LayerBattleShipBegin::onCancelClick(engine::Ref*, unsigned int) { cliff()->cs_familyShip_cancelSign(); }

void QZ_LayerBattleShipBegin::onScoreListClick(engine::Ref*, unsigned int) { cliff()->cs_familyShip_rankList(); }

void QZ_LayerBattleShipBegin::onFirstWinClick(engine::Ref*, unsigned int) {
    if (QZ_NodeFirstWin* popup = QZ_NodeFirstWin::create()) pushLayer(popup, false);
}

// While waiting a box asks first (its first button leaves); otherwise home at once.
void QZ_LayerBattleShipBegin::onCloseClick(engine::Ref*) {
    if (!m_waiting) {
        goHome();
        return;
    }
    QZ_Message::sharedQZ_Message()->showMessage("", text("60000177").c_str(), text("60000055").c_str(),
                                                text("60000056").c_str(), this,
                                                menu_selector(QZ_LayerBattleShipBegin::onSureClick), nullptr);
}

// Sends the cancel and stays on screen. The flag makes the cancel reply lead home whatever its
// result is; without it a result of 1 would just bring back the match button.
void QZ_LayerBattleShipBegin::onSureClick(engine::Ref*) {
    m_leaving = true;
    cliff()->cs_familyShip_cancelSign();
}

// The manager has stored each message already. 16413 u8 result (1: waiting); 16415 u8 result
// (1: idle, or home while leaving; else home); 16416 matched: ask for the chosen islands; 16442:
// the state count-down runs again; 16460: a new score list; 16464: the preparation screen.
void QZ_LayerBattleShipBegin::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number)) return;
    // Closes the open boxes for each message that could be opened, including the question whether
    // to leave if it is still showing.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint8_t result = 0;
    switch (number) {
        case RedCliff::kSignReply:
            // A refused or unreadable sign-up leaves the screen idle, with the match button still
            // shown.
            if (!QZ_Replies::result(data, result) || result != 1) break;
            showWaiting(true);
            schedule(schedule_selector(QZ_LayerBattleShipBegin::tickTime), kTick);
            // Writes the clock at once, so that the label does not keep an older text for the
            // first second. The counter is 0 here, from construction or from the last cancel.
            tickTime(0);
            m_waiting = true;
            if (QZ_DataRedCliff::isReady()) setText(m_pLabelAverageTimen, RedCliffKit::clockText(cliff()->getAvgSignTime()));
            break;
        case RedCliff::kCancelSignReply:
            // result starts at 0, so a reply that yields no value counts as a failed cancel and
            // goes home.
            QZ_Replies::result(data, result);
            if (result != 1 || m_leaving) {
                goHome();
                break;
            }
            showWaiting(false);
            unschedule(schedule_selector(QZ_LayerBattleShipBegin::tickTime));
            // Without this the next wait would go on from the old number of seconds.
            m_waitSeconds = 0;
            m_waiting = false;
            break;
        // The preparation screen draws the chosen islands while it is being made, so they are
        // fetched first; the answer, kChoseUpdateReply, then opens that screen.
        case RedCliff::kSignOkPush: cliff()->cs_familyShip_choseUpdate(); break;
        case RedCliff::kStatusPush:
            // tickEndTime may have stopped itself at the last state change, so it is scheduled
            // again, and the direct call shows the new time without a second's delay.
            schedule(schedule_selector(QZ_LayerBattleShipBegin::tickEndTime), kTick);
            tickEndTime(0);
            break;
        case RedCliff::kRankListReply:
            if (QZ_LayerRankList* list = QZ_LayerRankList::create()) pushLayer(list, false);
            break;
        case RedCliff::kChoseUpdateReply:
            // Asked for just before the change of screen. QZ_LayerEntry registers for
            // kMainInfoReply in its own init.
            cliff()->cs_familyShip_mainInfo();
            QZ_Message::sharedQZ_Message()->removeALLMessage();
            if (QZ_LayerEntry* entry = QZ_LayerEntry::create()) replaceLayer(entry, false);
            break;
        default: break;
    }
}
