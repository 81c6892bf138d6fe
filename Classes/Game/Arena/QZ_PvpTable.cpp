/*
 * Runs a window whose three tabs take turns in one content container. A tab click sets m_tab and
 * sends a request; the ladder and first-eight content is built only when the reply reaches
 * onServerMsgRecv and m_tab still matches, while the reports list is built at once. A clicked
 * report is copied into m_selected, which supplies the names and id when its fight record arrives
 * or the replay is asked for again. Reply numbers are registered in the constructor or just before
 * a request, and the destructor takes them off. A one-second timer keeps the recovery count-down
 * current.
 */
#include "Game/Arena/QZ_PvpTable.h"

#include <algorithm>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Arena/ArenaIds.h"
#include "Game/Arena/QZ_DataPVPManager.h"
#include "Game/Arena/QZ_LayerPVPRanking.h"
#include "Game/Arena/QZ_LyaerReportTop8.h"
#include "Game/Arena/QZ_NodeReportBox.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_MailData.h"
#include "Game/Social/QZ_MailList.h"
#include "Game/UI/LabelFX.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/SceneTransition.h"
#include "engine/SpriteFrame.h"

using namespace ArenaIds;

namespace {
QZ_PvpTable* g_current = nullptr;
constexpr uint8_t kReplayRefused = 2;
constexpr int kPvpTimesFull = 14;
constexpr float kSlideIn = 0.2f;

QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
}  // namespace

QZ_PvpTable* QZ_PvpTable::create(bool flag) {
    auto* table = new QZ_PvpTable();
    return engine::autoreleasedIfInit(table, table->init(flag));
}

QZ_PvpTable* QZ_PvpTable::getCurrentInstance() { return g_current; }

QZ_PvpTable::QZ_PvpTable() {
    // The two list replies are not registered here; each is added when its tab asks for the list.
    for (uint16_t n : {kPvpTimesPush, kRoleBuyReply, kTopEightReplayReply}) listen(n);
    g_current = this;
}

QZ_PvpTable::~QZ_PvpTable() {
    // The socket objects may be gone before this window at shutdown, so both are checked before
    // the registry is used.
    if (SocketClient::isAlive() && SocketManager::exists()) {
        SocketManager* registry = SocketManager::getInstance();
        for (uint16_t n : {kPvpTimesPush, kRoleBuyReply, kTopEightReply, kLadderListReply, kTopEightReplayReply})
            registry->unregisterResponseObject(n, this);
    }
    // When a newer table has already replaced this one, its pointer must survive the older table's
    // destruction.
    if (g_current == this) g_current = nullptr;
    engine::safeRelease(m_pMailNum);
    engine::safeRelease(m_pRestCount);
    engine::safeRelease(m_pRestRecovery);
    QZ_RELEASE_MEMBER_ARRAY(m_pTabs);
    engine::safeRelease(m_pContainer);
    engine::safeRelease(m_pNodeMailNum);
    // Balances the retain that init took on each frame.
    for (auto& tab : m_frames)
        for (engine::SpriteFrame*& frame : tab) engine::safeRelease(frame);
}

void QZ_PvpTable::listen(uint16_t number) {
    SocketManager::getInstance()->registerResponseObject(number, callfuncND_selector(QZ_PvpTable::onServerMsgRecv),
                                                         this);
}

bool QZ_PvpTable::init(bool) {
    if (!QZ_LayerWindow::init()) return false;
    // Reading the layout fills m_pTabs through the binding callbacks below, so it has to come
    // before the loop that uses the tabs.
    QZ_LayoutFile::readInto(this, kTableLayout, this);
    for (int i = 0; i < 3; ++i) {
        engine::MenuItemImage* tab = m_pTabs[i];
        if (!tab) continue;
        tab->setZoomOnTouchDown(false);
        engine::Node* images[2] = {tab->getNormalImage(), tab->getSelectedImage()};
        for (int k = 0; k < 2; ++k) {
            m_frames[i][k] = images[k] ? images[k]->displayFrame() : nullptr;
            // Both frames are held for the window's lifetime, because onResetWnd puts one or the
            // other on the normal image and the one not shown must still exist for the next
            // switch.
            if (m_frames[i][k]) m_frames[i][k]->retain();
        }
    }
    // m_tab starts as kTabReports, so this call passes the test in OnClickScramble and does
    // request the ladder. With kTabLadder as the starting value the window would open without
    // content.
    OnClickScramble(nullptr);
    dirty();
    // Fills the count-down at once instead of leaving it unset until the timer's first call a
    // second later.
    timeTick(0);
    schedule(schedule_selector(QZ_PvpTable::timeTick), 1.0f);
    return true;
}

bool QZ_PvpTable::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("MailNum", LabelFX*, m_pMailNum);
    QZ_BIND_MEMBER("rest_count", LabelFX*, m_pRestCount);
    QZ_BIND_MEMBER("rest_recovery", LabelFX*, m_pRestRecovery);
    QZ_BIND_MEMBER("Scramble", engine::MenuItemImage*, m_pTabs[kTabLadder]);
    QZ_BIND_MEMBER("Report", engine::MenuItemImage*, m_pTabs[kTabReports]);
    QZ_BIND_MEMBER("ReportTop8", engine::MenuItemImage*, m_pTabs[kTabTopEight]);
    QZ_BIND_MEMBER("m_pContainer", engine::Node*, m_pContainer);
    QZ_BIND_MEMBER("m_pNodeMailNum", engine::Node*, m_pNodeMailNum);
    return false;
}

engine::SEL_MenuHandler QZ_PvpTable::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                  const std::string& selectorName) {
    QZ_BIND_MENU("OnClickScramble", QZ_PvpTable::OnClickScramble);
    QZ_BIND_MENU("OnClickReport", QZ_PvpTable::OnClickReport);
    QZ_BIND_MENU("OnClickReportTop8", QZ_PvpTable::OnClickReportTop8);
    return nullptr;
}

engine::SEL_ControlHandler QZ_PvpTable::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_PvpTable::onEnter() {
    QZ_LayerWindow::onEnter();
    // Redraws on each entry, so mail and challenge counts that changed while the window was off
    // the stage are picked up.
    onResetWnd();
}

// --- tabs

void QZ_PvpTable::OnClickScramble(engine::Ref*) {
    if (m_tab != kTabLadder) {
        m_tab = kTabLadder;
        message()->showMessage("", kWait);
        // Listening starts with the request and ends in sc_pvp_get_list, so a ladder list
        // requested elsewhere at another time does not rebuild this tab.
        listen(kLadderListReply);
        QZ_DataPVPManager::getInstance()->cs_pvp_get_list();
        dirty();
    }
    engine::log("OnClickScramble");
}

void QZ_PvpTable::OnClickReport(engine::Ref*) {
    // Sent even when the tab is already open, so another click asks for the list again; the list
    // node itself is built only on a change of tab.
    QZ_MailData::getInstance()->cs_hist_get_list(kMailTablePvp);
    if (m_tab != kTabReports) {
        m_tab = kTabReports;
        if (QZ_MailList* list = QZ_MailList::create()) {
            list->setCurrentTable(kMailTablePvp);
            showContent(list);
        }
        dirty();
    }
    engine::log("OnClickReport");
}

void QZ_PvpTable::OnClickReportTop8(engine::Ref*) {
    if (m_tab == kTabTopEight) return;
    m_tab = kTabTopEight;
    // The previous tab's content stays in the container until the reply brings the new list.
    cs_pvp_get_first_eight_replays();
    dirty();
}

void QZ_PvpTable::showContent(engine::Node* content) {
    if (!m_pContainer) return;
    // Keeps the new node alive through the removals below, even if it is itself one of the old
    // children.
    engine::RetainScope keep(content);
    if (engine::Array* children = m_pContainer->getChildren()) {
        // Removing a child changes the array being walked, so the loop below runs over a copy.
        std::vector<engine::Node*> old;
        for (engine::Ref* c : *children) old.push_back(static_cast<engine::Node*>(c));
        for (engine::Node* child : old) {
            // The retain paired with autorelease puts off the child's destruction, since the click
            // that led here may still be running inside that child.
            child->retain();
            child->autorelease();
            child->removeFromParentAndCleanup(true);
        }
    }
    if (content) m_pContainer->addChild(content);
}

// --- the view

void QZ_PvpTable::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    for (int i = 0; i < 3; ++i) {
        // The open tab takes frame 1 and the others frame 0: with m_tab 2 the three tabs get 0, 0
        // and 1.
        engine::SpriteFrame* frame = m_frames[i][m_tab == i ? 1 : 0];
        if (m_pTabs[i] && frame) m_pTabs[i]->setNormalSpriteFrame(frame);
    }
    int unread = QZ_MailData::getInstance()->queryMailUnRead(kMailTablePvp);
    if (m_pNodeMailNum) m_pNodeMailNum->setVisible(unread >= 1);
    // The number is capped, so 250 unread shows as 99; at 0 the badge is hidden and the label
    // keeps its old text.
    if (unread >= 1 && m_pMailNum) m_pMailNum->setString(std::to_string(std::min(unread, kUnreadShown)));
    showRestCount();
}

// Shares its label with timeTick, which writes a different text there once the recovery time has
// passed.
void QZ_PvpTable::showRestCount() {
    if (m_pRestCount)
        m_pRestCount->setString(QZ_Format::fillKey("30000556", QZ_RoleData::getInstance()->getPVPTimes(), kPvpTimesShown));
}

// Seconds to the next regained challenge while fewer than 15 are left; a time already past shows
// the count with "30000554" and 0:00.
void QZ_PvpTable::timeTick(float) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    int times = role->getPVPTimes();
    int64_t left = 0;
    if (times <= kPvpTimesFull) {
        // Both times are widened to signed 64 bits before subtracting, so a next time of 100
        // against a server time of 105 gives -5 and takes the branch below instead of wrapping to
        // a huge count.
        left = static_cast<int64_t>(role->getNextPvpcvTime()) -
               static_cast<int64_t>(SocketClient::getInstance()->getServerTime());
        if (left < 0) {
            if (m_pRestCount) m_pRestCount->setString(QZ_Format::fillKey("30000554", times, kPvpTimesShown));
            left = 0;
        }
    }
    // 125 seconds left passes 2 and 5; with 15 or more challenges left stays 0 and both numbers
    // are 0.
    if (m_pRestRecovery) m_pRestRecovery->setString(QZ_Format::fillKey("30000555", left / 60, left % 60));
}

// --- first eight

void QZ_PvpTable::cs_pvp_get_first_eight_replays() {
    listen(kTopEightReply);
    sendEmptyRequest(kTopEightRequest);
    message()->showMessage("", kWait);
}

void QZ_PvpTable::cs_pvp_eight_replay(uint64_t replayID) {
    engine::log("Send proto:%d", kTopEightReplayRequest);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* request = client->newRequest(kTopEightReplayRequest);
    request->getBuffer()->WriteUINT64(replayID);
    client->sendRequest(request);
}

void QZ_PvpTable::onReplayClicked(QZ_NodeReportBox* row) {
    if (!row) return;
    uint64_t replayID = row->getReportUid();
    // Has to be stored by the time the reply arrives, because sc_pvp_eight_replay takes the names
    // and the id from m_selected.
    row->getReportInfo(m_selected);
    cs_pvp_eight_replay(replayID);
}

// The delegate requires this method; a beat-back click that reaches this screen has no effect.
void QZ_PvpTable::onBeatBackClicked(QZ_NodeReportBox*) {}

// Works from the stored copy, so the clicked row need not exist any more.
void QZ_PvpTable::rePlaySelectTop8Report() { cs_pvp_eight_replay(m_selected.replayID); }

// --- replies

void QZ_PvpTable::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    switch (number) {
        // Both messages lead to the same redraw, which takes the count from QZ_RoleData and not
        // from this buffer.
        case kRoleBuyReply:
        case kPvpTimesPush: showRestCount(); break;
        case kLadderListReply: sc_pvp_get_list(); break;
        case kTopEightReply: sc_pvp_get_first_eight_replays(buffer); break;
        case kTopEightReplayReply: sc_pvp_eight_replay(buffer); break;
        default: break;
    }
}

// 10802 (read by the ladder manager, which registered first): the ladder screen on the ladder tab.
void QZ_PvpTable::sc_pvp_get_list() {
    // Comes before the tab check, so a list for a tab the player has already left still ends the
    // listening.
    SocketManager::getInstance()->unregisterResponseObject(kLadderListReply, this);
    if (m_tab != kTabLadder) return;
    message()->removeALLMessage();
    showContent(QZ_LayerPVPRanking::create());
}

// 10807: the first-eight list on its tab.
void QZ_PvpTable::sc_pvp_get_first_eight_replays(SerBuffer* buffer) {
    if (m_tab != kTabTopEight) return;
    if (QZ_LyaerReportTop8* top = QZ_LyaerReportTop8::create()) {
        showContent(top);
        top->setData(buffer);
    }
    message()->removeALLMessage();
}

// 10810: u8 result; 2 shows "30000553", anything else is followed by the fight record, played as
// a first-eight replay (type 7) with the selected report's names.
void QZ_PvpTable::sc_pvp_eight_replay(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint8_t result = 0;
    r.u8(result);
    if (result == kReplayRefused) {
        message()->showMessage(QZ_TextMgr::getText("30000553").c_str());
        return;
    }
    message()->removeALLMessage();
    QZ_NetStructFight parser;
    // Parsing goes on from the reader's buffer, just after the result byte.
    sc_fight* fight = parser.sc_fight_request(&r.buffer());
    fight->fightType = kFightTypeTopEightReplay;
    // The second name goes in ahead of the first, as QZ_TVTManager passes side 2 ahead of side 1;
    // swapping them would exchange the names shown for the fighters.
    engine::Scene* scene = QZ_SceneGame::scene(fight, m_selected.secondName.c_str(), m_selected.firstName.c_str(),
                                               m_selected.replayID, kReplayTableLadder, kReplayTypeTopEight);
    if (scene)
        engine::Director::getInstance()->pushScene(scene,
                                                   engine::SceneTransition(engine::TransitionKind::SlideInRight, kSlideIn));
}
