/*
 * Draws the emperor contest's bracket, counts down to the next fight and shows fights live as the
 * server pushes them. The contest state sits in the manager behind emperor(), and onResetWnd reads
 * it afresh for each redraw. The constructor registers six reply numbers, which onServerMsgRecv
 * turns into sub-screens, live rows or a restarted count-down. Replay and bet buttons only send
 * requests; their screens open when the replies arrive. An expired stage 4 count-down and a closed
 * live panel both ask to enter again, and that reply starts the timer anew.
 */
#include "Game/Arena/QZ_LayerEmperor.h"

#include <ctime>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/TableViewCell.h"
#include "Game/Arena/KingIds.h"
#include "Game/Arena/KingPrompts.h"
#include "Game/Arena/LiveListView.h"
#include "Game/Arena/QZ_EmperorBetInfoData.h"
#include "Game/Arena/QZ_EmperorData.h"
#include "Game/Arena/QZ_EmperorDataManager.h"
#include "Game/Arena/QZ_EmperorLiveData.h"
#include "Game/Arena/QZ_KingFightUnitDescrible.h"
#include "Game/Arena/QZ_LayerEmperorBet.h"
#include "Game/Arena/QZ_LayerEmperorGuess.h"
#include "Game/Arena/QZ_LayerEmperorHelp.h"
#include "Game/Arena/QZ_LayerEmperorReplay.h"
#include "Game/Arena/QZ_NodeEmperorHead.h"
#include "Game/Arena/QZ_NodeEmperorRpUnit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Actions.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

using namespace KingIds;
using KingPrompts::toastKey;

namespace {
constexpr float kTickSeconds = 0.8f;
constexpr float kLiveSeconds = 60.0f;
constexpr int kBracketMax = 8;
constexpr int kBetWindowHour = 20;
// The least one entry can take: 1 + 8 bytes for the numbers and 2 for each empty string give 13.
// sc_emperor_replay passes it along with the count.
constexpr uint32_t kReplayBytes = 13;  // two empty strings, u8, u64
// Index i belongs to position i + 1, so "2_1" at index 4 is position 5. The first digit is the
// stage, the second the match within it; the order must agree with the numbers in the replay and
// bet handlers.
const char* const kSuffix[QZ_LayerEmperor::kPositions] = {"1_1", "1_2", "1_3", "1_4", "2_1", "2_2", "3_1"};

QZ_EmperorDataManager* emperor() { return QZ_EmperorDataManager::getInstance(); }
// The count-down and the betting hours use the server's clock, so a wrong device clock does not
// shift them.
int64_t serverTime() { return static_cast<int64_t>(SocketClient::getInstance()->getServerTime()); }
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
}  // namespace

// Counts screens ever created and is never lowered. The first screen gets index 0 and leaves the
// counter at 1. If a second opens before the first is destroyed, the counter is 2: the first fails
// 0 + 1 == 2 and stays silent, the second passes 1 + 1 == 2 and sends the quit.
int QZ_LayerEmperor::s_created = 0;

QZ_LayerEmperor* QZ_LayerEmperor::create() {
    auto* screen = new QZ_LayerEmperor();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerEmperor::QZ_LayerEmperor() : m_index(s_created++) {
    QZ_Replies::registerAll(this, {kEmperorEnterReply, kBoutPush, kReplayListReply, kBetRecordReply, kBetInfoReply, kLiveOverPush},
                            callfuncND_selector(QZ_LayerEmperor::onServerMsgRecv));
}

QZ_LayerEmperor::~QZ_LayerEmperor() {
    // Only the newest emperor screen leaves the contest's room.
    if (m_index + 1 == s_created && QZ_EmperorDataManager::exists() && SocketClient::isAlive()) emperor()->cs_emperor_quit();
    // From here on no reply can be delivered to a screen that is being torn down.
    QZ_Replies::unregisterAll(this);
    // The table holds this screen as its delegate and must not call back into it while its members
    // go. m_table is null unless the live panel is open.
    if (m_table) m_table->setDelegate(nullptr);
    if (m_live) m_live->removeAllObjects();
    engine::safeRelease(m_live);
    for (engine::LabelTTF** l : {&m_pTimeCount, &m_pRound, &m_pBetRole, &m_pBetCoin, &m_pEmperorName}) engine::safeRelease(*l);
    for (engine::Sprite*& s : m_pLine) engine::safeRelease(s);
    for (engine::Sprite*& s : m_pLine2) engine::safeRelease(s);
    for (engine::Sprite*& s : m_pLine3) engine::safeRelease(s);
    for (engine::Node*& n : m_pNode) engine::safeRelease(n);
    for (engine::Node*& n : m_pReplayBt) engine::safeRelease(n);
    for (engine::Node*& n : m_pBetBt) engine::safeRelease(n);
    for (engine::Node** n : {&m_pNodeEmperor, &m_pNodeGoing, &m_pNodeLive, &m_pNodeClose}) engine::safeRelease(*n);
}

bool QZ_LayerEmperor::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kEmperorLayout, this);
    show(m_pNodeLive, false);
    // Scheduled before the direct call, because tickTime may unschedule itself when the time is
    // already past. The other way round, the timer would keep running after that decision.
    schedule(schedule_selector(QZ_LayerEmperor::tickTime), kTickSeconds);
    // Fills the label at once instead of leaving it blank for the first 0.8 seconds.
    tickTime(0);
    onResetWnd();
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerEmperor::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pTimeCount", engine::LabelTTF*, m_pTimeCount);
    QZ_BIND_MEMBER("m_pRound", engine::LabelTTF*, m_pRound);
    QZ_BIND_MEMBER("m_pBetRole", engine::LabelTTF*, m_pBetRole);
    QZ_BIND_MEMBER("m_pBetCoin", engine::LabelTTF*, m_pBetCoin);
    QZ_BIND_MEMBER("m_pEmperorName", engine::LabelTTF*, m_pEmperorName);
    QZ_BIND_MEMBER_ARRAY("m_pLine2_%d", engine::Sprite*, m_pLine2, 1);
    QZ_BIND_MEMBER_ARRAY("m_pLine3_%d", engine::Sprite*, m_pLine3, 1);
    QZ_BIND_MEMBER_ARRAY("m_pLine%d", engine::Sprite*, m_pLine, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNode%d", engine::Node*, m_pNode, 1);
    QZ_BIND_MEMBER("m_pNodeEmperor", engine::Node*, m_pNodeEmperor);
    QZ_BIND_MEMBER("m_pNodeGoing", engine::Node*, m_pNodeGoing);
    QZ_BIND_MEMBER("m_pNodeLive", engine::Node*, m_pNodeLive);
    QZ_BIND_MEMBER("m_pNodeClose", engine::Node*, m_pNodeClose);
    // These names carry a stage and match suffix instead of a running number, so they are compared
    // one by one: "m_pReplay2_1Bt" lands in m_pReplayBt[4], "m_pBet3_1Bt" in m_pBetBt[6].
    if (target == this)
        for (int i = 0; i < kPositions; ++i) {
            if (memberName == std::string("m_pReplay") + kSuffix[i] + "Bt") {
                QZ_LayoutBinding::bindMember(m_pReplayBt[i], node);
                return true;
            }
            if (memberName == std::string("m_pBet") + kSuffix[i] + "Bt") {
                QZ_LayoutBinding::bindMember(m_pBetBt[i], node);
                return true;
            }
        }
    return false;
}

engine::SEL_MenuHandler QZ_LayerEmperor::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onCloseLiveClick", QZ_LayerEmperor::onCloseLiveClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerEmperor::onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_CONTROL("onDetailClick", QZ_LayerEmperor::onDetailClick);
    QZ_BIND_CONTROL("onBetResultClick", QZ_LayerEmperor::onBetResultClick);
    // Each button needs a handler of its own because the control callback carries no position; the
    // template argument supplies it. "2_1" maps to 5 as in kSuffix.
    QZ_BIND_CONTROL("onReplay1_1Click", QZ_LayerEmperor::onReplayClick<1>);
    QZ_BIND_CONTROL("onReplay1_2Click", QZ_LayerEmperor::onReplayClick<2>);
    QZ_BIND_CONTROL("onReplay1_3Click", QZ_LayerEmperor::onReplayClick<3>);
    QZ_BIND_CONTROL("onReplay1_4Click", QZ_LayerEmperor::onReplayClick<4>);
    QZ_BIND_CONTROL("onReplay2_1Click", QZ_LayerEmperor::onReplayClick<5>);
    QZ_BIND_CONTROL("onReplay2_2Click", QZ_LayerEmperor::onReplayClick<6>);
    QZ_BIND_CONTROL("onReplay3_1Click", QZ_LayerEmperor::onReplayClick<7>);
    QZ_BIND_CONTROL("onBet1_1Click", QZ_LayerEmperor::onBetClick<1>);
    QZ_BIND_CONTROL("onBet1_2Click", QZ_LayerEmperor::onBetClick<2>);
    QZ_BIND_CONTROL("onBet1_3Click", QZ_LayerEmperor::onBetClick<3>);
    QZ_BIND_CONTROL("onBet1_4Click", QZ_LayerEmperor::onBetClick<4>);
    QZ_BIND_CONTROL("onBet2_1Click", QZ_LayerEmperor::onBetClick<5>);
    QZ_BIND_CONTROL("onBet2_2Click", QZ_LayerEmperor::onBetClick<6>);
    QZ_BIND_CONTROL("onBet3_1Click", QZ_LayerEmperor::onBetClick<7>);
    return nullptr;
}

// --- buttons

template <int Pos>
void QZ_LayerEmperor::onReplayClick(engine::Ref*, unsigned int) {
    // Only asks for the list. The replay screen is opened by sc_emperor_replay once the reply is
    // there.
    emperor()->cs_emperor_replay(Pos);
}

template <int Pos>
void QZ_LayerEmperor::onBetClick(engine::Ref*, unsigned int) {
    // The bet screen follows from the bet info reply, and only when its result is 1.
    emperor()->cs_emperor_bet_info(Pos);
}

void QZ_LayerEmperor::onBetResultClick(engine::Ref*, unsigned int) {
    // With bet state 0 a text is shown and no request leaves, so no wait prompt is put up that
    // would need a reply to clear it.
    if (emperor()->getIsBet() == 0) return toastKey("10000498");
    KingPrompts::wait(" ", kEmperorWaitSeconds);
    emperor()->cs_emperor_get_bet_info();
}

void QZ_LayerEmperor::onDetailClick(engine::Ref*, unsigned int) {
    if (QZ_LayerEmperorHelp* help = QZ_LayerEmperorHelp::create()) pushLayer(help, true);
}

// Closing by hand takes the same path as the timed close, which also cancels that timer.
void QZ_LayerEmperor::onCloseLiveClick(engine::Ref*) { onLiveOver(); }

// --- count-down and refresh

void QZ_LayerEmperor::showBetButtons(int from, int to) {
    // Positions count from 1, the array from 0. from and to are both included and have to lie
    // within 1 to 7.
    for (int pos = from; pos <= to; ++pos) show(m_pBetBt[pos - 1], true);
}

// Bet state 2 only: before 20:00 local time, Thursday shows positions 1-4, Friday 5 and 6,
// Saturday 7; at other times nothing changes (nothing is hidden).
void QZ_LayerEmperor::betWindowCheck() {
    if (emperor()->getIsBet() != 2) return;
    time_t now = static_cast<time_t>(serverTime());
    struct tm local;
    // The instant is the server's, but hour and weekday are taken in the device's time zone. At
    // 19:59 the buttons still appear, at 20:00 no longer. Buttons already visible stay so until
    // onResetWnd or the end of the count-down hides them.
    if (!localtime_r(&now, &local) || local.tm_hour >= kBetWindowHour) return;
    if (local.tm_wday == 4) showBetButtons(1, 4);
    else if (local.tm_wday == 5) showBetButtons(5, 6);
    else if (local.tm_wday == 6) showBetButtons(7, 7);
}

// Past the next fight time the stage's end asks to enter again (stage 4), at most once per 5 s of
// server time while the time stays past, showing zero meanwhile; other stages stop and show
// "10000496" with the bet buttons hidden.
void QZ_LayerEmperor::tickTime(float) {
    int64_t now = serverTime();
    int64_t remaining = static_cast<int64_t>(emperor()->getNextFIghtTime()) - now;
    // Exactly zero seconds counts as past.
    if (remaining > 0) {
        int64_t hours = remaining / 3600;
        // From 24 hours on whole days are shown, below that a clock. 90061 seconds are 25 hours
        // and give 25 / 24 = 1 day; 3725 seconds give 01:02:05.
        if (hours > 23) setText(m_pTimeCount, QZ_Format::fillKey("10000497", hours / 24));
        else setText(m_pTimeCount, QZ_Format::fill("%02d:%02d:%02d", hours, remaining % 3600 / 60, remaining % 60));
        betWindowCheck();
        return;
    }
    if (emperor()->getRound() == 4) {
        setText(m_pTimeCount, "00:00:00");
        // INT64_MIN stands for no request so far. It is tested first because subtracting it from
        // now would overflow. On this early return the timer keeps running, so a later tick makes
        // the request as soon as the interval is over.
        if (m_lastAsk != INT64_MIN && now - m_lastAsk < kReaskSeconds) return;
        m_lastAsk = now;
        // Stops the ticks while the request is out; the enter reply schedules them again.
        unschedule(schedule_selector(QZ_LayerEmperor::tickTime));
        KingPrompts::wait("", kEmperorWaitSeconds);
        emperor()->cs_emperor_enter();
        return;
    }
    unschedule(schedule_selector(QZ_LayerEmperor::tickTime));
    setText(m_pTimeCount, QZ_TextMgr::getText("10000496"));
    for (engine::Node* b : m_pBetBt) show(b, false);
}

// Rebuilds the bracket, the labels and the buttons from the manager. Everything is first put back
// to its starting state, since the passes below only hide lines and show buttons and would
// otherwise build on the last drawing.
void QZ_LayerEmperor::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_EmperorDataManager* e = emperor();
    show(m_pEmperorName, false);
    for (engine::Sprite* s : m_pLine) show(s, true);
    for (engine::Sprite* s : m_pLine2) show(s, true);
    for (engine::Sprite* s : m_pLine3) show(s, true);
    for (engine::Node* n : m_pNode)
        if (n) n->removeAllChildrenWithCleanup(true);
    uint8_t stage = e->getRound();
    uint8_t bout = e->getLround();
    // May be zero or negative. Together with the bout it tells below whether the current bout is
    // still to come or already due.
    int64_t remaining = static_cast<int64_t>(e->getNextFIghtTime()) - serverTime();

    if (stage < 4) {
        const char* key = stage == 1 ? "10000223" : stage == 2 ? "10000225" : stage == 3 ? "10000226" : nullptr;
        std::string name = key ? QZ_TextMgr::getText(key) : std::string();
        // Names the bout being waited for or fought. With bout 2 and time left it shows 3; once
        // the time is past it shows 2. Bout 0 shows 1 in either case.
        int number = remaining <= 0 && bout != 0 ? bout : bout + 1;
        setText(m_pRound, QZ_Format::fillKey("10000494", name, number));
    } else {
        setText(m_pRound, QZ_TextMgr::getText("10000495"));
    }

    QZ_EmperorData* emperorEntry = nullptr;
    QZ_EmperorData* betEntry = nullptr;
    engine::Array* bracket = e->getBetArray();
    // The layout has places for eight players, so further entries are ignored.
    unsigned shown = bracket->count() < kBracketMax ? bracket->count() : kBracketMax;
    for (unsigned i = 0; i < shown; ++i) {
        auto* player = static_cast<QZ_EmperorData*>(bracket->objectAtIndex(i));
        // A missing place or head skips only the picture; the lines below are still worked out for
        // that player.
        if (m_pNode[i])
            if (QZ_NodeEmperorHead* head = QZ_NodeEmperorHead::create(player)) m_pNode[i]->addChild(head);
        if (player->getRoleID() == e->getemperorID()) {
            // The final has one line for each half: places 0 to 3 use the first, 4 to 7 the
            // second.
            show(m_pLine3[i <= 3 ? 0 : 1], false);
            emperorEntry = player;
        }
        if (player->getRoleID() == e->getBetRoleID()) betEntry = player;
        // A player's progress is drawn by hiding line sprites. Place 5 with a value of 3 hides
        // m_pLine[5] and, as two neighbours share a second line, m_pLine2[5 / 2 = 2]. A value of 2
        // hides only the first, and other values hide none.
        uint8_t reached = player->getRoundNum();
        if (reached == 2) {
            show(m_pLine[i], false);
        } else if (reached == 3 || reached == 4) {
            show(m_pLine[i], false);
            show(m_pLine2[i / 2], false);
        }
    }

    // In the remaining case, another bet state whose role is not among the drawn players, both
    // labels keep what they showed before.
    if (e->getIsBet() == 2) {
        setText(m_pBetRole, "--");
        setText(m_pBetCoin, "--");
    } else if (betEntry) {
        setText(m_pBetRole, betEntry->getName());
        setText(m_pBetCoin, QZ_Format::fill("%d", e->getBetMoney()));
    }

    if (m_pNodeEmperor) m_pNodeEmperor->removeAllChildrenWithCleanup(true);
    if (emperorEntry) {
        if (QZ_NodeEmperorHead* head = QZ_NodeEmperorHead::create(emperorEntry)) {
            // The blank replaces the name on the head, because the emperor's name has a label of
            // its own below.
            head->setRoleName(" ");
            if (m_pNodeEmperor) m_pNodeEmperor->addChild(head);
        }
        setText(m_pEmperorName, emperorEntry->getName());
        show(m_pEmperorName, true);
    }

    for (engine::Node* b : m_pBetBt) show(b, false);
    for (engine::Node* b : m_pReplayBt) show(b, false);
    // True once the running stage has a fight to replay: from bout 2 on, or in bout 1 when the
    // next fight time still lies ahead. Bout 1 with the time past does not count yet.
    bool played = bout >= 2 || (bout == 1 && remaining > 0);
    auto showReplays = [&](int from, int to) {
        for (int pos = from; pos <= to; ++pos) show(m_pReplayBt[pos - 1], true);
    };
    // Finished stages show their replays without condition, the running one only when played.
    // Stage 2 with nothing played shows positions 1 to 4; after its first fight 5 and 6 join them.
    if (stage == 1) {
        if (played) showReplays(1, 4);
    } else if (stage == 2) {
        showReplays(1, 4);
        if (played) showReplays(5, 6);
    } else if (stage == 3) {
        showReplays(1, 6);
        if (played) showReplays(7, 7);
    } else if (stage == 4) {
        showReplays(1, 7);
    }
    // Has to come after the hiding above, because it only ever shows bet buttons.
    betWindowCheck();
}

// --- live panel

// 12806: string first name, string second name, u8 winner flag, u8 position, u8 bout, u64 replay
// id. A separator (the stage's text with the bout) goes before it unless the last row is one or a
// fight of the same bout.
void QZ_LayerEmperor::sc_emperor_broadcast_fightinfo(SerBuffer* buffer) {
    if (!m_pNodeLive || !m_pNodeLive->isVisible()) {
        // The close button stays away while fights come in; the end of the broadcast shows it.
        show(m_pNodeClose, false);
        // A hidden panel means a new broadcast, so it starts with an empty list and no rows from
        // an earlier one.
        engine::assignRetained(m_live, engine::Array::create());
        show(m_pNodeLive, true);
        m_shownRows = 0;
        // A row made without data serves only to measure the size that all rows of the table then
        // use.
        if (QZ_NodeEmperorRpUnit* probe = QZ_NodeEmperorRpUnit::create(nullptr)) m_rowSize = probe->getUnitSize();
        // onLiveOver clears m_table with its panel, so a reopened panel gets a new table here and
        // an open one keeps its own.
        if (m_pNodeGoing && !m_table) {
            m_table = TableView::create(this, m_pNodeGoing->getContentSize());
            m_table->setDirection(engine::ScrollViewDirection::Vertical);
            m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
            m_table->setDelegate(this);
            m_pNodeGoing->addChild(m_table);
        }
    }
    if (!m_live) engine::assignRetained(m_live, engine::Array::create());
    ReplyReader r(buffer);
    // Last row and count are taken before the new fight is added: one decides on a separator, the
    // other is where it goes.
    engine::Ref* last = m_live->lastObject();
    unsigned n = m_live->count();
    QZ_EmperorLiveData* fight = QZ_EmperorLiveData::create();
    std::string first, second;
    r.str(first);
    r.str(second);
    fight->setFirstName(first);
    fight->setSecondName(second);
    fight->setIsWin(r.get<uint8_t>());
    fight->setPos(r.get<uint8_t>());
    fight->setlround(r.get<uint8_t>());
    fight->setFightReplayUID(r.get<uint64_t>());
    fight->setIsNew(true);
    m_live->addObject(fight);
    auto* lastFight = dynamic_cast<QZ_EmperorLiveData*>(last);
    // An empty list never keeps, so the first fight gets a separator. If the last row is itself a
    // separator, the cast gives null and no second one is added.
    bool keep = last && (!lastFight || lastFight->getlround() == fight->getlround());
    if (!keep) {
        QZ_KingFightUnitDescrible* d = QZ_KingFightUnitDescrible::create();
        d->setType(kSeparatorHeader);
        // Positions 1 to 4, 5 and 6, and 7 are the three stages, each with its own text.
        const char* key = fight->getPos() <= 4 ? "10000503" : fight->getPos() <= 6 ? "10000504" : "10000505";
        d->setDescrible(QZ_Format::fillKey(key, fight->getlround()).c_str());
        // Inserting at the old count places the separator right before the fight. With three rows
        // and a new bout, the fight goes to index 3, then the separator takes index 3 and moves it
        // to 4.
        m_live->insertObject(d, n);
    }
    onRestLive();
}

// The live table follows the list; a list beyond the view keeps the rows the player looks at in
// place (shifted by every row the push added), or shows the newest at the bottom.
void QZ_LayerEmperor::onRestLive() {
    unsigned old = m_shownRows;
    // The new count must be stored before the reload, because the table asks
    // numberOfCellsInTableView, which answers with it.
    m_shownRows = m_live ? m_live->count() : 0;
    LiveListView::reloadKeepingView(m_table, old, m_shownRows, m_rowSize.height);
}

void QZ_LayerEmperor::onLiveOver() {
    // Runs even when the panel is already hidden, so that a pending timed close cannot act on a
    // panel opened later.
    stopActionByTag(kLiveActionTag);
    // Keeps a second call from asking to enter again.
    if (!m_pNodeLive || !m_pNodeLive->isVisible()) return;
    show(m_pNodeLive, false);
    if (m_live) {
        m_live->removeAllObjects();
        engine::safeRelease(m_live);
    }
    // The delegate is dropped while the table still exists; the next line removes it from its
    // parent, after which the pointer is no longer usable and is set to null.
    if (m_table) m_table->setDelegate(nullptr);
    if (m_pNodeGoing) m_pNodeGoing->removeAllChildrenWithCleanup(true);
    m_table = nullptr;
    m_shownRows = 0;
    KingPrompts::wait("", kEmperorWaitSeconds);
    // The bracket was not followed while the panel was open, so the contest's state is fetched
    // again; the reply then redraws the screen.
    emperor()->cs_emperor_enter();
}

// --- replies

// One replay-list entry: string first name, string second name, u8 winner flag, u64 replay id.
void QZ_LayerEmperor::structRePlayList(engine::Array* list, SerBuffer* buffer) {
    // Wraps the caller's buffer and reads one entry from it, so the fields must be taken in
    // exactly the order they were sent. A null list still consumes the entry.
    ReplyReader r(buffer);
    QZ_EmperorLiveData* fight = QZ_EmperorLiveData::create();
    std::string first, second;
    r.str(first);
    r.str(second);
    fight->setFirstName(first);
    fight->setSecondName(second);
    fight->setIsWin(r.get<uint8_t>());
    fight->setFightReplayUID(r.get<uint64_t>());
    if (list) list->addObject(fight);
}

// 12808: u16 count, count replay-list entries; 0 shows "10000506".
void QZ_LayerEmperor::sc_emperor_replay(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint16_t count = r.get<uint16_t>();
    if (count == 0) return toastKey("10000506");
    engine::Array* list = engine::Array::create();
    for (auto entries = r.entries(count, kReplayBytes); entries.next();) {
        // Stops before another entry once reading has failed; what was read up to then is still
        // shown.
        if (r.failed()) break;
        structRePlayList(list, &r.buffer());
    }
    // A count above zero can still give no entries, and then no empty screen is opened.
    if (list->count() == 0) return;
    if (QZ_LayerEmperorReplay* screen = QZ_LayerEmperorReplay::create(list)) pushLayer(screen, true);
}

void QZ_LayerEmperor::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    // A message that cannot be opened is dropped before its number is looked at.
    if (!buffer) return;
    engine::log("meg data %d\n", number);
    switch (number) {
        case kEmperorEnterReply:
            KingPrompts::clearAll();
            // The timer may or may not be running at this point, since tickTime stops it when it
            // asks. Removing it first leaves exactly one. If stage 4 still has a past time, the
            // direct call finds the last request too recent and the ticks ask again later.
            unschedule(schedule_selector(QZ_LayerEmperor::tickTime));
            schedule(schedule_selector(QZ_LayerEmperor::tickTime), kTickSeconds);
            tickTime(0);
            dirty();
            break;
        case kBoutPush: sc_emperor_broadcast_fightinfo(buffer); break;
        case kReplayListReply:
            KingPrompts::clearAll();
            sc_emperor_replay(buffer);
            break;
        case kBetRecordReply: {
            KingPrompts::clearAll();
            engine::Array* records = QZ_LayerEmperorGuess::readRecords(buffer);
            // No records gives a text instead of an empty screen.
            if (!records) return toastKey("10000232");
            if (QZ_LayerEmperorGuess* guess = QZ_LayerEmperorGuess::create(records)) pushLayer(guess, true);
            break;
        }
        case kBetInfoReply: {
            // u8 result; 1: 3 x (u8 option id, u32 coins), 2 x (u32 role id, u32 coins). The
            // manager shows the texts of 2 and 3.
            KingPrompts::clearAll();
            ReplyReader r(buffer);
            uint8_t result = r.get<uint8_t>();
            if (result == 4) return toastKey("10000501");
            if (result != 1) return;
            QZ_LayerEmperorBet* bet = QZ_LayerEmperorBet::create();
            if (!bet) return;
            // The screen is pushed before it holds any values; the onResetWnd after the loops is
            // what draws them.
            pushLayer(bet, true);
            for (uint8_t i = 0; i < 3; ++i) {
                // The id is read in a statement of its own, because C++ does not fix the order in
                // which arguments are evaluated. Two reads inside one call could swap id and
                // coins.
                uint8_t id = r.get<uint8_t>();
                bet->setIDAndMoney(i, id, r.get<uint32_t>());
            }
            for (uint8_t i = 0; i < 2; ++i) {
                // Read ahead of the coins for the same reason as the id above.
                uint32_t role = r.get<uint32_t>();
                bet->setRoleID(i, role, r.get<uint32_t>());
            }
            bet->onResetWnd();
            break;
        }
        case kLiveOverPush: {
            // A second broadcast end replaces the timed close of the first.
            toastKey("10000502");
            // The player may now leave early; otherwise the panel closes by itself after 60
            // seconds.
            show(m_pNodeClose, true);
            stopActionByTag(kLiveActionTag);
            // The delayed call holds a weak reference, so it does nothing when the screen is gone
            // and does not keep it alive.
            engine::WeakRef<QZ_LayerEmperor> self(this);
            engine::Action* close = engine::Sequence::create(engine::DelayTime::create(kLiveSeconds), engine::CallFunc::create([self] {
                                                                 if (QZ_LayerEmperor* s = self.get()) s->onLiveOver();
                                                             }),
                                                             nullptr);
            // The tag lets onLiveOver and a repeated push find and stop this action.
            close->setTag(kLiveActionTag);
            runAction(close);
            break;
        }
        default: break;
    }
}

// --- live table

engine::Size QZ_LayerEmperor::cellSizeForTable(TableView*) { return m_rowSize; }

// Answers with the count stored by onRestLive and not with the list's own, which already grows
// while a push is being read.
unsigned QZ_LayerEmperor::numberOfCellsInTableView(TableView*) { return m_shownRows; }

TableViewCell* QZ_LayerEmperor::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    // The table may ask for a row the list no longer has; it then gets a cell without content.
    if (m_live && idx < m_live->count())
        if (QZ_NodeEmperorRpUnit* row = QZ_NodeEmperorRpUnit::create(m_live->objectAtIndex(idx))) {
            // Half the row size puts the row in the middle of its cell.
            row->setPosition(engine::Point(m_rowSize.width / 2, m_rowSize.height / 2));
            cell->addChild(row, 0, static_cast<int>(idx));
        }
    return cell;
}
