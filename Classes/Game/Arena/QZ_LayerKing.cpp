/*
 * Drives the king contest screen from two sides: button presses that send requests through the
 * manager, and server messages that arrive in onServerMsgRecv. onResetWnd redraws the labels and
 * shows one panel, either the live fight table or a sign-up panel with a count-down run by
 * timeTick. History and ranking replies are parsed here into rows and handed to child screens;
 * m_report and m_rank decide between opening such a screen and refilling the open one. The contest
 * data stays in QZ_KingDataManager, while this class keeps view state such as m_shownRows and
 * m_lastAsk.
 */
#include "Game/Arena/QZ_LayerKing.h"

#include <vector>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/TableViewCell.h"
#include "Game/Arena/KingIds.h"
#include "Game/Arena/KingPrompts.h"
#include "Game/Arena/LiveListView.h"
#include "Game/Arena/QZ_KingDataManager.h"
#include "Game/Arena/QZ_KingFightUnit.h"
#include "Game/Arena/QZ_KingFightUnitDescrible.h"
#include "Game/Arena/QZ_KingRankUnit.h"
#include "Game/Arena/QZ_LayerKingAddBuffer.h"
#include "Game/Arena/QZ_LayerKingHelp.h"
#include "Game/Arena/QZ_LayerKingRank.h"
#include "Game/Arena/QZ_LayerKingReport.h"
#include "Game/Arena/QZ_LayerRpUnit.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

using namespace KingIds;
using KingPrompts::toastKey;

namespace {
// The smallest size of one record in each reply, reached when its strings are empty: 2 + 2 + 1 + 8
// = 13 for a fight and 4 + 2 + 2 = 8 for a ranking row. Both must follow a change to the record
// layout.
constexpr uint32_t kFightBytes = 13;  // two empty strings, u8, u64
constexpr uint32_t kRankBytes = 8;    // u32, u16, empty string
constexpr int kLastPlacingMax = 512;

QZ_KingDataManager* king() { return QZ_KingDataManager::getInstance(); }
int64_t serverTime() { return static_cast<int64_t>(SocketClient::getInstance()->getServerTime()); }
// A label the layout did not bind stays null and is skipped, as is a node in show, so callers need
// no checks of their own.
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
// The smallest power of two not below p (p from 3 to 512).
int placingGroup(int p) {
    // Placing 5 runs through 1, 2, 4 and gives 8; placing 8 also gives 8, as the loop stops on
    // equality.
    int group = 1;
    while (group < p) group <<= 1;
    return group;
}
}  // namespace

int QZ_LayerKing::s_created = 0;

QZ_LayerKing* QZ_LayerKing::create() {
    auto* screen = new QZ_LayerKing();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// The index is the number of screens made before this one. With screens 0 and 1 made, s_created is
// 2, so destroying screen 0 sends no quit and destroying screen 1 can. Registration lasts from
// here to the destructor; a message number needs both an entry in this list and a case in
// onServerMsgRecv.
QZ_LayerKing::QZ_LayerKing() : m_index(s_created++) {
    QZ_Replies::registerAll(this,
                            {kEnterReply, kFirstSignPush, kSignReply, kNewFightPush, kHistoryReply, kRankReply, kReplayReply},
                            callfuncND_selector(QZ_LayerKing::onServerMsgRecv));
}

QZ_LayerKing::~QZ_LayerKing() {
    QZ_Replies::unregisterAll(this);
    // The table must not keep a destroyed screen as its delegate. This comes before the releases
    // below, which may destroy m_pNodeGoing and the table with it.
    if (m_table) m_table->setDelegate(nullptr);
    // The lists hold the addresses of the fields, so safeRelease works on the fields and not on
    // copies. A field added to onAssignCCBMemberVariable needs an entry here too.
    for (engine::LabelTTF** l : {&m_pChapterTile, &m_pRand, &m_pTimeStr, &m_pLastRank, &m_pLastRankName, &m_pNowRank,
                                 &m_pScore, &m_pRank, &m_pAddBuff, &m_pFightDiscribe})
        engine::safeRelease(*l);
    for (engine::Node** n : {&m_pNodeNeedVip, &m_pNodeJoin, &m_pNodeJoined, &m_pNodeFull, &m_pGoing, &m_pNodeGoing, &m_pNodeRank})
        engine::safeRelease(*n);
    engine::safeRelease(m_pButton);
    // Only the newest king screen leaves the contest's room.
    if (m_index + 1 == s_created && QZ_KingDataManager::exists() && SocketClient::isAlive()) king()->cs_king_quit();
}

bool QZ_LayerKing::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kKingLayout, this);
    // Measured before onResetWnd, because in the fighting state that call already builds the
    // table, whose cells take m_rowSize.
    if (QZ_LayerRpUnit* probe = QZ_LayerRpUnit::create(nullptr)) m_rowSize = probe->getUnitSize();
    onResetWnd();
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerKing::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pChapterTile", engine::LabelTTF*, m_pChapterTile);
    QZ_BIND_MEMBER("m_pRand", engine::LabelTTF*, m_pRand);
    QZ_BIND_MEMBER("m_pTimeStr", engine::LabelTTF*, m_pTimeStr);
    QZ_BIND_MEMBER("m_pLastRank", engine::LabelTTF*, m_pLastRank);
    QZ_BIND_MEMBER("m_pLastRankName", engine::LabelTTF*, m_pLastRankName);
    QZ_BIND_MEMBER("m_pNowRank", engine::LabelTTF*, m_pNowRank);
    QZ_BIND_MEMBER("m_pScore", engine::LabelTTF*, m_pScore);
    QZ_BIND_MEMBER("m_pRank", engine::LabelTTF*, m_pRank);
    QZ_BIND_MEMBER("m_pAddBuff", engine::LabelTTF*, m_pAddBuff);
    QZ_BIND_MEMBER("m_pFightDiscribe", engine::LabelTTF*, m_pFightDiscribe);
    QZ_BIND_MEMBER("m_pNodeNeedVip", engine::Node*, m_pNodeNeedVip);
    QZ_BIND_MEMBER("m_pNodeJoin", engine::Node*, m_pNodeJoin);
    QZ_BIND_MEMBER("m_pNodeJoined", engine::Node*, m_pNodeJoined);
    QZ_BIND_MEMBER("m_pNodeFull", engine::Node*, m_pNodeFull);
    QZ_BIND_MEMBER("m_pGoing", engine::Node*, m_pGoing);
    QZ_BIND_MEMBER("m_pNodeGoing", engine::Node*, m_pNodeGoing);
    QZ_BIND_MEMBER("m_pNodeRank", engine::Node*, m_pNodeRank);
    QZ_BIND_MEMBER("m_pButton", engine::ControlButton*, m_pButton);
    return false;
}

engine::SEL_MenuHandler QZ_LayerKing::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerKing::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerKing::onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_CONTROL("onDetailClick", QZ_LayerKing::onDetailClick);
    QZ_BIND_CONTROL("onLastRankClick", QZ_LayerKing::onLastRankClick);
    QZ_BIND_CONTROL("onReportClick", QZ_LayerKing::onReportClick);
    QZ_BIND_CONTROL("onJoinClick", QZ_LayerKing::onJoinClick);
    QZ_BIND_CONTROL("onChargeClick", QZ_LayerKing::onChargeClick);
    QZ_BIND_CONTROL("onRankClick", QZ_LayerKing::onRankClick);
    QZ_BIND_CONTROL("onAddBuffClick", QZ_LayerKing::onAddBuffClick);
    // The layout's selector name differs from the method's here: "onBattleClick" runs onFullClick.
    QZ_BIND_CONTROL("onBattleClick", QZ_LayerKing::onFullClick);
    return nullptr;
}

// --- buttons

void QZ_LayerKing::onJoinClick(engine::Ref*, unsigned int) {
    // The kSignReply case clears this prompt; the other requests that raise one are likewise
    // paired with a clearAll in the handling of their reply.
    KingPrompts::wait("  ", kWaitSeconds);
    king()->cs_king_sign();
}

void QZ_LayerKing::onAddBuffClick(engine::Ref*, unsigned int) {
    if (QZ_LayerKingAddBuffer* buff = QZ_LayerKingAddBuffer::create()) pushLayer(buff, false);
}

void QZ_LayerKing::onRankClick(engine::Ref*, unsigned int) {
    KingPrompts::wait(" ", kWaitSeconds);
    // Both ranking buttons are answered through sc_king_rank; they differ only in the first
    // argument, 2 here and 1 in onLastRankClick.
    king()->cs_king_rank(2, 0, kPageRows);
}

void QZ_LayerKing::onLastRankClick(engine::Ref*, unsigned int) {
    KingPrompts::wait(" ", kWaitSeconds);
    king()->cs_king_rank(1, 0, kPageRows);
}

void QZ_LayerKing::onReportClick(engine::Ref*, unsigned int) {
    KingPrompts::wait("  ", kWaitSeconds);
    king()->cs_king_history(king()->getRound() == 1 ? 1 : 2, 1, 0, kPageRows);
}

void QZ_LayerKing::onChargeClick(engine::Ref*, unsigned int) { QZ_RoleData::getInstance()->goCharge(); }

void QZ_LayerKing::onDetailClick(engine::Ref*, unsigned int) {
    if (QZ_LayerKingHelp* help = QZ_LayerKingHelp::create()) pushLayer(help, true);
}

void QZ_LayerKing::onFullClick(engine::Ref*, unsigned int) { toastKey("10000522"); }

void QZ_LayerKing::onCloseClick(engine::Ref*) {}

// --- refresh

// "%d:%02d:%02d" with the hours not wrapped; a time already past shows zero.
void QZ_LayerKing::showTime(int64_t d) {
    if (d < 0) d = 0;
    // 90061 seconds show as 25:01:01: the hours run past 24 instead of turning into days.
    setText(m_pTimeStr, QZ_Format::fill("%d:%02d:%02d", d / 3600, d % 3600 / 60, d % 60));
}

// Redraws the whole screen from the manager's present data, so it can be run again after each
// change. The labels come first, then the contest state picks the panel.
void QZ_LayerKing::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_KingDataManager* k = king();
    // The manager holds the last period, so the title adds one: after period 7 it shows 8, and
    // with no past period it shows 1.
    setText(m_pChapterTile, QZ_Format::fillKey("10000511", static_cast<int64_t>(k->getLastPeriodId()) + 1));
    setText(m_pRand, QZ_Format::fillKey("10000512", k->getRound()));
    if (m_pButton) {
        const std::string& title = QZ_TextMgr::getText(k->getRound() > 1 ? "10000513" : "10000514");
        // Each button state has its own title, so the text is set for all four; otherwise it could
        // change when the button is pressed.
        for (unsigned state : {engine::ControlState::Normal, engine::ControlState::Highlighted, engine::ControlState::Disabled,
                               engine::ControlState::Selected})
            m_pButton->setTitleForState(title, state);
    }
    if (k->getLastPeriodId() != 0) {
        setText(m_pLastRank, QZ_Format::fillKey("10000515", k->getLastPeriodId()));
        setText(m_pLastRankName, k->getKingName());
    } else {
        setText(m_pLastRank, "--");
        setText(m_pLastRankName, "--");
    }
    // Placings 1 and 2 have their own texts; 3 to 512 show their group, so 5 and 8 both show 8.
    // Zero, negative or larger values show dashes.
    int p = k->getMyLastRank();
    if (p == 1) setText(m_pNowRank, QZ_TextMgr::getText("10000516"));
    else if (p == 2) setText(m_pNowRank, QZ_TextMgr::getText("10000517"));
    else if (p >= 3 && p <= kLastPlacingMax) setText(m_pNowRank, QZ_Format::fillKey("10000518", placingGroup(p)));
    else setText(m_pNowRank, "--");
    // All five are hidden first and each path below shows exactly one, so no panel of the former
    // state lingers.
    for (engine::Node* n : {m_pNodeNeedVip, m_pNodeFull, m_pNodeJoin, m_pNodeJoined, m_pGoing}) show(n, false);

    if (k->getState() == kStateFighting) {
        // No count-down while fights are under way: a leftover tick would overwrite the label.
        unschedule(schedule_selector(QZ_LayerKing::timeTick));
        show(m_pGoing, true);
        setText(m_pFightDiscribe, QZ_TextMgr::getText("10000519"));
        setText(m_pTimeStr, " ");
        refreshLive();
        return;
    }
    // Outside the fighting state the table is dropped, and the next fights build a new one. The
    // delegate is cleared while the table is still held by its parent; after the removal the
    // pointer may be dead, hence the null.
    if (m_table) {
        m_table->setDelegate(nullptr);
        m_table->removeFromParentAndCleanup(true);
        m_table = nullptr;
    }
    m_shownRows = 0;
    setText(m_pFightDiscribe, QZ_TextMgr::getText("10000520"));
    showTime(static_cast<int64_t>(k->getBeginTime()) - serverTime());
    // A refresh can come while the tick is already running; dropping it first leaves a single
    // one-second schedule.
    unschedule(schedule_selector(QZ_LayerKing::timeTick));
    schedule(schedule_selector(QZ_LayerKing::timeTick), 1.0f);
    // The VIP test comes before the sign-up test, so a player below the limit sees this panel even
    // when signed up. It also replaces the placing set above with dashes.
    if (QZ_RoleData::getInstance()->getVipLevel() < k->getVipLimit()) {
        show(m_pNodeNeedVip, true);
        setText(m_pNowRank, "--");
    } else if (k->getIsJoin()) {
        show(m_pNodeJoined, true);
        setText(m_pScore, QZ_Format::fill("%d", k->getScore()));
        setText(m_pRank, k->getRound() == 1 ? std::string("-") : QZ_Format::fill("%d", k->getMyCurRank()));
        // A buffer level of 3 is shown as 30.
        setText(m_pAddBuff, QZ_Format::fillKey("10000521", k->getBufferLevel() * 10));
    } else if (k->getState() == kStateSigning) {
        show(m_pNodeJoin, true);
    } else {
        show(m_pNodeFull, true);
    }
}

// The live table follows the fight list; a list that has outgrown the view keeps the rows the
// player looks at in place (shifted by every row a push added), or shows the newest at the bottom.
void QZ_LayerKing::refreshLive() {
    // The former count is saved because reloadKeepingView needs both: 10 and 12 mean two added
    // rows. m_shownRows must be set before a reload, since numberOfCellsInTableView returns it.
    unsigned old = m_shownRows;
    m_shownRows = king()->getFightList()->count();
    // The first call builds the table; there is no earlier view to keep, so a plain reload is
    // enough.
    if (!m_table) {
        if (!m_pNodeGoing) return;
        m_table = TableView::create(this, m_pNodeGoing->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pNodeGoing->addChild(m_table);
        m_table->reloadData();
        return;
    }
    LiveListView::reloadKeepingView(m_table, old, m_shownRows, m_rowSize.height);
}

// Every tick shows the time left; at its end the screen asks to enter again, at most once per
// 5 s of server time while the begin time stays past, and stops after asking.
void QZ_LayerKing::timeTick(float) {
    int64_t now = serverTime();
    int64_t d = static_cast<int64_t>(king()->getBeginTime()) - now;
    showTime(d);
    if (d > 0) return;
    // INT64_MIN means that nothing was asked yet; it is tested apart because subtracting it from
    // now would overflow. After a request at 1000 and a refresh that restarts the tick, ticks up
    // to 1004 only show zero and one at 1005 asks again.
    if (m_lastAsk != INT64_MIN && now - m_lastAsk < kReaskSeconds) return;
    m_lastAsk = now;
    king()->cs_king_enter();
    // Ticking resumes when onResetWnd schedules it again; m_lastAsk is kept, so the waiting time
    // also holds across that restart.
    unschedule(schedule_selector(QZ_LayerKing::timeTick));
}

// --- replies

void QZ_LayerKing::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    engine::log("meg data %d\n", number);
    switch (number) {
        case kEnterReply: dirty(); break;
        case kFirstSignPush:
            popLayer(false);
            toastKey("10000432");
            break;
        case kSignReply:
            KingPrompts::clearAll();
            dirty();
            break;
        case kNewFightPush:
            // The manager reads the push before the refresh is requested, so the redraw finds the
            // new fight in its list.
            king()->sc_king_new_fight(buffer);
            dirty();
            break;
        case kReplayReply: playReplay(buffer); break;
        case kHistoryReply:
            KingPrompts::clearAll();
            sc_King_history(buffer);
            break;
        case kRankReply:
            KingPrompts::clearAll();
            sc_king_rank(buffer);
            break;
        default: break;
    }
}

// 12141: the fight record; played as a replay of the current replay unit (the second fighter
// attacks), replay mode 1, slid in from the right.
void QZ_LayerKing::playReplay(SerBuffer* buffer) {
    KingPrompts::clearAll();
    ReplyReader r(buffer);
    QZ_NetStructFight parser;
    sc_fight* fight = parser.sc_fight_playable(r, "QZ_LayerKing::playReplay");
    if (!fight) return;
    fight->fightType = kKingFightType;
    // Without a current replay unit the fight still plays, with empty names and replay id 0.
    QZ_KingFightUnit* unit = king()->getCurReplayUnit();
    std::string attack = unit ? unit->getSecondName() : std::string();
    std::string defend = unit ? unit->getFirstName() : std::string();
    engine::Scene* scene = QZ_SceneGame::scene(fight, attack.c_str(), defend.c_str(), unit ? unit->getFightReplayUID() : 0,
                                               0, kReplayModeKing);
    if (scene)
        engine::Director::getInstance()->pushScene(scene,
                                                   engine::SceneTransition(engine::TransitionKind::SlideInRight, kReplaySlideIn));
}

// The index picks both place and stage: below the count, the header is inserted there for the
// fight's own level; otherwise it is appended for level + 1. With twoToThe giving powers of two, a
// level 3 fight yields 4 players and "10000356" when inserted, but 8 players and "10000358",
// filled with 8 and 4, when appended.
void QZ_LayerKing::addDescribe(QZ_KingFightUnit* fight, engine::Array* list, unsigned index) {
    if (!fight || !list) return;
    uint8_t level = fight->getLevel();
    QZ_KingFightUnitDescrible* d = QZ_KingFightUnitDescrible::create();
    if (index < list->count()) {
        list->insertObject(d, index);
    } else {
        list->addObject(d);
        level = static_cast<uint8_t>(level + 1);
    }
    d->setType(kSeparatorHeader);
    int32_t players = QZ_KingFightUnit::twoToThe(level - 1);
    if (players == 4) d->setDescrible(QZ_TextMgr::getText("10000356").c_str());
    else if (players == 2) d->setDescrible(QZ_TextMgr::getText("10000357").c_str());
    else d->setDescrible(QZ_Format::fillKey("10000358", players, QZ_KingFightUnit::twoToThe(level - 2)).c_str());
}

// 12151: u16 count; count x (string first name, string second name, u8 type, u64 replay id),
// the final first. A header goes before each group but the first (unless it is the final, which
// gets the winner line) and one after the last fight; 0 fights shows "70000060".
void QZ_LayerKing::sc_King_history(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint16_t count = 0;
    r.u16(count);
    if (count == 0) {
        toastKey("70000060");
        return;
    }
    std::vector<QZ_KingFightUnit*> fights;  // autoreleased
    for (uint32_t i : r.entries(count, kFightBytes)) {
        (void)i;
        std::string first, second;
        r.str(first);
        r.str(second);
        uint8_t type = r.get<uint8_t>();
        uint64_t id = r.get<uint64_t>();
        // A record that cannot be read in full is dropped, while the fights read before it are
        // still shown.
        if (r.failed()) break;
        QZ_KingFightUnit* fight = QZ_KingFightUnit::create();
        fight->setFirstName(first);
        fight->setSecondName(second);
        fight->setType(type);
        fight->setFightReplayUID(id);
        fights.push_back(fight);
    }
    if (fights.empty()) return;
    engine::Array* list = engine::Array::create();
    // -1 matches no level, so the first fight counts as a new group; the previous >= 0 test below
    // then keeps a stage header from being put above it.
    int previous = -1;
    for (size_t i = 0; i < fights.size(); ++i) {
        QZ_KingFightUnit* fight = fights[i];
        // Taken before the fight is added, so it is the fight's own position, and an insert there
        // lands in front of it.
        unsigned index = list->count();
        list->addObject(fight);
        int level = fight->getLevel();
        if (level != previous) {
            if (level == 1) {
                QZ_KingFightUnitDescrible* d = QZ_KingFightUnitDescrible::create();
                d->setType(kSeparatorWinner);
                d->setDescrible(QZ_Format::fillKey("10000524", fight->getWinnerName()).c_str());
                list->insertObject(d, index);
            } else if (previous >= 0) {
                addDescribe(fight, list, index);
            }
        }
        // Levels 1, 2, 2 become winner line, fight, "10000357", fight, fight, "10000356": six
        // entries for three fights.
        if (i + 1 == fights.size()) addDescribe(fight, list, list->count());
        previous = level;
    }
    // While m_report is set, a reply refills the open screen instead of pushing a second one;
    // removeReport sets it back to null. A failed create also leaves it null, so the next reply
    // tries again.
    if (!m_report) {
        m_report = QZ_LayerKingReport::create(this);
        if (!m_report) return;
        pushLayer(m_report, true);
    }
    QZ_KingDataManager* k = king();
    // This counts the fights alone, whereas list also holds the headers. The reply does not carry
    // the request's type, round or start position, so those come from the manager.
    m_report->setArrayCount(static_cast<int>(fights.size()));
    m_report->reSetData(list, k->getLastRequestType(), k->getLastRequestRound(), k->getLastStartPos());
}

// 12161: u8 unused, u16 count; count x (u32 total, u16 n, n x u16 score (the first three kept),
// string name). 0 rows shows "10000523".
void QZ_LayerKing::sc_king_rank(SerBuffer* buffer) {
    ReplyReader r(buffer);
    r.skip(1);
    uint16_t count = 0;
    r.u16(count);
    if (count == 0) {
        toastKey("10000523");
        return;
    }
    engine::Array* rows = engine::Array::create();
    for (uint32_t i : r.entries(count, kRankBytes)) {
        (void)i;
        uint32_t total = r.get<uint32_t>();
        uint16_t n = 0;
        r.u16(n);
        // -1 marks a score the row does not have: scores 30 and 40 alone give 30, 40, -1.
        int16_t scores[3] = {-1, -1, -1};
        // All n scores are read though at most three are kept, because the name follows them in
        // the buffer.
        for (uint32_t j : r.entries(n, 2)) {
            uint16_t score = r.get<uint16_t>();
            if (j < 3) scores[j] = static_cast<int16_t>(score);
        }
        std::string name;
        r.str(name);
        if (r.failed()) break;
        QZ_KingRankUnit* row = QZ_KingRankUnit::create();
        row->setToatlScore(total);
        row->setScore1(scores[0]);
        row->setScore2(scores[1]);
        row->setScore3(scores[2]);
        row->setName(name);
        rows->addObject(row);
    }
    // When the very first record fails there is nothing to show, and a ranking screen already open
    // keeps its rows.
    if (rows->count() == 0) return;
    // Same rule as for m_report: set means refill, null means open, and removeRank clears it.
    if (!m_rank) {
        m_rank = QZ_LayerKingRank::create(this);
        if (!m_rank) return;
        pushLayer(m_rank, true);
    }
    QZ_KingDataManager* k = king();
    m_rank->resetData(k->getLastRequestType(), rows, k->getLastStartPos());
}

// --- live table

engine::Size QZ_LayerKing::cellSizeForTable(TableView*) { return m_rowSize; }

// Returns the count stored by refreshLive, not the list's present one, so a fight added in between
// does not change the table's row count before the reload.
unsigned QZ_LayerKing::numberOfCellsInTableView(TableView*) { return m_shownRows; }

TableViewCell* QZ_LayerKing::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    engine::Array* list = king()->getFightList();
    // The list may have changed since that count was stored; an index past its end gives a cell
    // without a row.
    if (idx < list->count())
        if (QZ_LayerRpUnit* row = QZ_LayerRpUnit::create(list->objectAtIndex(idx))) {
            // Half the cell size puts the row at the cell's centre; the index is passed along as
            // the child's tag.
            row->setPosition(engine::Point(m_rowSize.width / 2, m_rowSize.height / 2));
            cell->addChild(row, 0, static_cast<int>(idx));
        }
    return cell;
}
