// The red cliff sign-up screens: the begin screen's count-downs and waiting machine, the first-win
// popup, the score list and the preparation screen, on their shipped layouts.
#include <gtest/gtest.h>

#include "Common/ScrollViewEX.h"
#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Arena/QZ_LayerPVP.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_LayerBattleShipBegin.h"
#include "Game/RedCliff/QZ_LayerEntry.h"
#include "Game/RedCliff/QZ_LayerRankList.h"
#include "Game/RedCliff/QZ_LayerRedChiffMain.h"
#include "Game/RedCliff/QZ_NodeFirstWin.h"
#include "Game/RedCliff/QZ_NodeMemberInfo.h"
#include "Game/RedCliff/QZ_NodeMiniShip.h"
#include "Game/RedCliff/QZ_NodeRank.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "support/GameScreenFixture.h"
#include "support/NodeLookup.h"
#include "support/Prompts.h"
#include "support/RedCliffSample.h"

namespace {

// The player's role id. SetUp() gives it to the role data, so a member or ship carrying it counts
// as the player's own.
constexpr uint32_t kOwn = 7001;
// Server time at the start of a test. End and begin times are given as offsets from it, so the
// expected count-down texts can be worked out exactly.
constexpr uint32_t kNow = 1700000000;

struct Reward {
    uint16_t id;
    uint16_t count;
};
struct Member {
    uint32_t role;
    std::string name;
};

// Drives the screens through server frames. Each helper builds one frame, pushes it and steps so
// that it is handled before the helper returns. Tests push data first and then call open(),
// because the screens fill their labels from the data manager when they are created. Screen 44
// gives the begin screen and 45 the preparation.
class RedCliffSignUpTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(320, 480,
                                                                                   engine::ResolutionPolicy::ShowAll);
        // The formats are short and keep their arguments apart, so a label shows both which text
        // was chosen and the order of its values: 60000221 turns one day, one hour and one minute
        // into "1|1|1".
        loadTexts("60000216=S%d\n60000217=none\n60000221=%d|%d|%d\n60000222=W%d\n60000227=closed\n60000228=soon\n"
                  "60000233=ready\n60000234=%d-%d-%d\n60000177=leave?\n60000055=yes\n60000056=no\n");
        role()->setUID(static_cast<int>(kOwn));
        clock(kNow);
        // The result is dropped on purpose: the manager has to exist before the first frame is
        // pushed, since the replies are kept in it.
        QZ_DataRedCliff::getInstance();
        // Items 101 to 105 get the names "a" to "e", so two of item 102 read "b*2". Any other id
        // has no row.
        for (uint16_t id : {101, 102, 103, 104, 105}) itemRow(id, std::string(1, static_cast<char>('a' + id - 101)), 1);
        clearPrompts();
    }
    // Moves the server time without running a frame. Labels follow at their next tick, so a test
    // calls seconds() after it.
    static void clock(uint32_t t) { SocketClient::getInstance()->getHeartBit()->setServerTime(t); }
    static QZ_DataRedCliff* cliff() { return QZ_DataRedCliff::getInstance(); }
    // Runs whole frames of 0.1 s, rounded to the nearest. 1.05 gives 10.5 + 0.5 = 11 frames, or
    // 1.1 s, which carries a one-second timer past its tick; 1.0 gives exactly 10 frames.
    void seconds(float s) { frames().step(static_cast<int>(s * 10.0f + 0.5f), 0.1); }
    static std::string label(engine::Node* root, const char* name) {
        auto* l = dynamic_cast<engine::LabelTTF*>(testsupport::findMember(root, name));
        return l ? l->getString() : "<none>";
    }
    // A member that can't be found counts as hidden too, so a false result does not prove that the
    // node exists.
    static bool shown(engine::Node* root, const char* name) {
        engine::Node* n = testsupport::findMember(root, name);
        return n && n->isVisible();
    }
    // A reward block with the items.
    static void reward(testsupport::WireFrame& f, const std::vector<Reward>& items) {
        // Fields are read by position, so the zeros the tests don't care about still have to be
        // written, including the closing one after the items; leaving one out would shift
        // everything behind it.
        f.u32(0).u32(0).u32(0).u32(0).u32(0).u16(static_cast<uint16_t>(items.size()));
        for (const Reward& r : items) f.u16(r.id).u8(0).u8(0).u16(r.count);
        f.u16(0);
    }
    // The score is fixed at 120. Status 1 lets the player sign up and status 2 refuses; change is
    // the absolute time the state count-down runs to, and rank 0 is shown as the text "none".
    void fightInfo(uint8_t status, uint64_t change, uint16_t rank) {
        wire().reply(16411).u8(status).u64(change).u16(120).u16(0).u16(rank).push();
        step();
    }
    // Every item travels in a reward block of its own, so five items make five blocks. rankList()
    // differs: there one block holds all the items of a row.
    void firstWin(uint64_t time, const std::vector<Reward>& rewards) {
        testsupport::WireFrame f = wire().reply(16468);
        f.u64(time).u16(static_cast<uint16_t>(rewards.size()));
        for (const Reward& r : rewards) reward(f, {r});
        f.push();
        step();
    }
    // 16460: the own rank and reward, then rows of (rank, name, rewards).
    void rankList(uint16_t rank, const std::vector<Reward>& own, const std::vector<std::vector<Reward>>& rows) {
        testsupport::WireFrame f = wire().reply(16460);
        f.u16(rank);
        reward(f, own);
        f.u16(static_cast<uint16_t>(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i) {
            // Row values follow from the index, so a cell can be checked without extra data: row 0
            // has rank 1, role 100, name "P1", score 50 and no wins.
            f.u8(static_cast<uint8_t>(i + 1)).u32(static_cast<uint32_t>(100 + i)).str("P" + std::to_string(i + 1));
            f.u16(static_cast<uint16_t>(50 + i)).u16(static_cast<uint16_t>(i));
            reward(f, rows[i]);
        }
        f.push();
        step();
    }
    // Only the role and the name vary. Level 30 and power 9000 are the same for everybody, which
    // is what the member cells are checked against.
    static void members(testsupport::WireFrame& f, const std::vector<Member>& list) {
        f.u16(static_cast<uint16_t>(list.size()));
        for (const Member& m : list) f.u32(m.role).str(m.name).u8(1).u8(0).u64(9000).u16(30).u16(100);
    }
    // begin is an absolute server time. The player may stand in either list or in neither; the
    // preparation screen decides from that which list goes to the left.
    void matched(uint32_t begin, const std::vector<Member>& first, const std::vector<Member>& second) {
        testsupport::WireFrame f = wire().push(16416);
        f.u32(begin);
        members(f, first);
        members(f, second);
        f.push();
        step();
    }
    // Pairs of role and island id, where 10001 to 10003 are the three islands of the preparation
    // screen.
    void chosen(const std::vector<std::pair<uint32_t, uint16_t>>& list) {
        testsupport::WireFrame f = wire().reply(16464);
        f.u16(static_cast<uint16_t>(list.size()));
        for (auto& [role, island] : list) f.u32(role).u16(island);
        f.push();
        step();
    }
    // The PvP container showing the screen, on the main scene.
    QZ_LayerPVP* open(int screen) {
        engine::Director::getInstance()->replaceScene(QZ_SceneMain::scene());
        // A replaced scene becomes the running one on the next frame, so the step has to come
        // before getRunningScene() is used below.
        step();
        QZ_LayerPVP* c = QZ_LayerPVP::create(screen, false);
        engine::Director::getInstance()->getRunningScene()->addChild(c);
        step();
        clearPrompts();
        // Requests and prompts caused by the opening itself are dropped, so later counts begin at
        // zero.
        wire().clearSent();
        return c;
    }
    // Null when there is no container and also when it shows another screen, so a null check tells
    // which screen is current.
    QZ_LayerBattleShipBegin* begin() {
        return dynamic_cast<QZ_LayerBattleShipBegin*>(m_pvp ? m_pvp->getSubLayer() : nullptr);
    }
    // Not owned: the running scene holds the container once open() has added it. A test must store
    // the result of open() here before it calls begin().
    QZ_LayerPVP* m_pvp = nullptr;
};

TEST_F(RedCliffSignUpTest, TheStateCountDownStopsAtItsEndAndAStatusPushRunsItAgain) {
    // 90061 s is 86400 + 3600 + 60 + 1, so the label shows one day, one hour and one minute, and
    // the last second is dropped.
    fightInfo(1, kNow + 90061, 0);
    m_pvp = open(44);
    QZ_LayerBattleShipBegin* screen = begin();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(label(screen, "m_pLabelEndTime"), "1|1|1");
    EXPECT_EQ(label(screen, "m_pLabelScore"), "120");
    EXPECT_EQ(label(screen, "m_pLabelScoreRank"), "none");
    EXPECT_TRUE(QZ_SceneMain::getRunning()->isCommandHidden());
    // The clock jumps straight to the end, so the next tick finds no time left, writes the closing
    // text and unschedules itself.
    clock(kNow + 90061);
    seconds(1.05f);
    EXPECT_EQ(label(screen, "m_pLabelEndTime"), "soon");
    EXPECT_FALSE(screen->isScheduled(schedule_selector(QZ_LayerBattleShipBegin::tickEndTime)));
    // Counted from the current server time and not from kNow, because the clock was moved above.
    // An hour ahead gives "0|1|0", and the stopped timer must be scheduled again.
    wire().push(16442).u8(1).u64(SocketClient::getInstance()->getServerTime() + 3600).push();
    step();
    EXPECT_EQ(label(screen, "m_pLabelEndTime"), "0|1|0");
    EXPECT_TRUE(screen->isScheduled(schedule_selector(QZ_LayerBattleShipBegin::tickEndTime)));
}

TEST_F(RedCliffSignUpTest, TheFirstWinClockAndItsPopupWithAtMostFourRewards) {
    fightInfo(1, kNow + 100, 3);
    // 3725 s is 1 h, 2 min and 5 s. The screen pads it to "01:02:05" while the popup puts the same
    // parts into its own text as "1-2-5". The fifth reward is one more than the popup's four
    // slots.
    firstWin(kNow + 3725, {{101, 1}, {102, 2}, {103, 3}, {104, 4}, {105, 5}});
    m_pvp = open(44);
    QZ_LayerBattleShipBegin* screen = begin();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(label(screen, "m_pLabelScoreRank"), "3");
    EXPECT_EQ(label(screen, "m_pLabelFirstWin"), "01:02:05");
    screen->onFirstWinClick(nullptr, 0);
    step();
    auto* popup = testsupport::findNode<QZ_NodeFirstWin>(m_pvp);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(label(popup, "m_pLabelTime"), "1-2-5");
    const char* texts[] = {"a*1", "b*2", "c*3", "d*4"};
    for (int i = 0; i < 4; ++i) {
        std::string n = std::to_string(i + 1);
        EXPECT_EQ(label(popup, ("text" + n).c_str()), texts[i]);
        EXPECT_TRUE(shown(popup, ("text" + n).c_str()));
        EXPECT_EQ(testsupport::findMember(popup, "node" + n)->getChildrenCount(), 1u) << n;
    }
    // One jump of the clock ends both count-downs. The screen and the popup each run a timer of
    // their own, so both are checked for the final text and for having stopped.
    clock(kNow + 3725);
    seconds(1.05f);
    EXPECT_EQ(label(screen, "m_pLabelFirstWin"), "ready");
    // Needs no parent: create() itself already looks at the time and stops the timer.
    QZ_NodeFirstWin* late = QZ_NodeFirstWin::create();
    EXPECT_FALSE(late->isScheduled(schedule_selector(QZ_NodeFirstWin::tickFirstWinTime))) << "over at opening: stopped";
    EXPECT_EQ(label(popup, "m_pLabelTime"), "ready");
    EXPECT_FALSE(screen->isScheduled(schedule_selector(QZ_LayerBattleShipBegin::tickFirstWinTime)));
    EXPECT_FALSE(popup->isScheduled(schedule_selector(QZ_NodeFirstWin::tickFirstWinTime)));
}

TEST_F(RedCliffSignUpTest, AnUnknownRewardShowsAnEmptyNameAndUnusedSlotsStayHidden) {
    // Item 999 has no row in the item table. The name stays empty but the count is still written,
    // which gives "*7".
    firstWin(kNow + 10, {{999, 7}});
    QZ_NodeFirstWin* popup = QZ_NodeFirstWin::create();
    scene()->addChild(popup);
    EXPECT_EQ(label(popup, "text1"), "*7");
    EXPECT_FALSE(shown(popup, "text2"));
    EXPECT_FALSE(shown(popup, "node4"));
}

// Timers outlive the data manager harmlessly: they find none and change nothing.
TEST_F(RedCliffSignUpTest, CountDownsDoNothingOnceTheDataManagerIsGone) {
    fightInfo(1, kNow + 100, 1);
    firstWin(kNow + 50, {});
    // Three count-downs are now armed: the state at +100, the first win at +50 and the battle at
    // +30. The clock later goes to +200, past all of them, so a tick that still found data would
    // change its label.
    matched(kNow + 30, {}, {});
    m_pvp = open(44);
    QZ_LayerEntry* entry = QZ_LayerEntry::create();
    scene()->addChild(entry);
    std::string end = label(begin(), "m_pLabelEndTime"), first = label(begin(), "m_pLabelFirstWin");
    std::string count = label(entry, "m_pLabelTime");
    QZ_DataRedCliff::destroyInstance();
    clock(kNow + 200);
    seconds(2.05f);
    // Checked after the ticks have run and not right after destroyInstance(), so it also shows
    // that no timer brought the manager back.
    EXPECT_FALSE(QZ_DataRedCliff::isReady());
    EXPECT_EQ(label(begin(), "m_pLabelEndTime"), end);
    EXPECT_EQ(label(begin(), "m_pLabelFirstWin"), first);
    EXPECT_EQ(label(entry, "m_pLabelTime"), count);
}

TEST_F(RedCliffSignUpTest, SigningUpWaitsCancelGoesIdleAndTheCounterStartsAgain) {
    fightInfo(1, kNow + 100, 1);
    m_pvp = open(44);
    QZ_LayerBattleShipBegin* screen = begin();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(shown(screen, "m_pLabelNowTime"));
    screen->onMatchClick(nullptr, 0);
    EXPECT_EQ(wire().sentCount(16412), 1u);
    // The same frame as the successful one further down, except for the result, so the result
    // alone keeps the screen idle.
    wire().reply(16413).u8(4).u16(75).push();
    step();
    EXPECT_FALSE(screen->isWaiting()) << "only result 1 signs up";
    EXPECT_TRUE(shown(screen, "m_pButtonBeginMatch"));
    wire().reply(16413).u8(1).u16(75).push();
    step();
    EXPECT_TRUE(screen->isWaiting());
    EXPECT_EQ(label(screen, "m_pLabelAverageTimen"), "00:01:15");
    EXPECT_EQ(label(screen, "m_pLabelNowTime"), "00:00:00");
    EXPECT_TRUE(shown(screen, "m_pButtonCancelMatch"));
    EXPECT_FALSE(shown(screen, "m_pButtonBeginMatch"));
    for (const char* l : {"m_pLabelNowIntro", "m_pLabelNowTime", "m_pLabelAverageIntro", "m_pLabelAverageTimen"})
        EXPECT_TRUE(shown(screen, l)) << l;
    // Runs 21 frames, or 2.1 s, which is enough for two ticks of the waiting counter and too short
    // for a third.
    seconds(2.05f);
    EXPECT_EQ(label(screen, "m_pLabelNowTime"), "00:00:02");

    screen->onCancelClick(nullptr, 0);
    EXPECT_EQ(wire().sentCount(16414), 1u);
    // This is the answer to a plain cancel. Without a leave request before it, result 1 only
    // brings the begin button back and sets the counter to 0.
    wire().reply(16415).u8(1).push();
    step();
    EXPECT_FALSE(screen->isWaiting());
    EXPECT_EQ(screen->getWaitSeconds(), 0u);
    EXPECT_FALSE(shown(screen, "m_pLabelNowTime"));
    EXPECT_TRUE(shown(screen, "m_pButtonBeginMatch"));
    EXPECT_EQ(QZ_SceneMain::getRunning()->isCommandHidden(), true) << "idle stays on the screen";
    // Signs up a second time after the counter had reached 2, so a counter that merely paused
    // would show up here.
    wire().reply(16413).u8(1).u16(75).push();
    step();
    EXPECT_EQ(label(screen, "m_pLabelNowTime"), "00:00:00");
}

// The same successful cancel reply has two outcomes. With isLeaving() false the screen goes idle;
// once the player has confirmed the question it is true, and the reply leads to the main screen.
TEST_F(RedCliffSignUpTest, LeavingWhileWaitingAsksThenCancelsAndGoesHome) {
    fightInfo(1, kNow + 100, 1);
    m_pvp = open(44);
    QZ_LayerBattleShipBegin* screen = begin();
    ASSERT_NE(screen, nullptr);
    wire().reply(16413).u8(1).u16(75).push();
    step();
    screen->onCloseClick(nullptr);
    ASSERT_NE(box(), nullptr) << prompts();
    EXPECT_NE(prompts().find("leave?"), std::string::npos) << prompts();
    // Declining must leave the sign-up untouched, which is why the close click below asks the
    // question again.
    pressSecond();
    step();
    EXPECT_EQ(wire().sentCount(16414), 0u) << "the second button only closes";
    EXPECT_FALSE(screen->isLeaving());
    screen->onCloseClick(nullptr);
    pressFirst();
    EXPECT_TRUE(screen->isLeaving());
    EXPECT_EQ(wire().sentCount(16414), 1u);
    // Cleared between the click and the reply, so the enterLayer line found below can come only
    // from the reply.
    m_log.clear();
    wire().reply(16415).u8(1).push();
    step();
    EXPECT_TRUE(m_log.contains("QZ_SceneMain::enterLayer 1 0 0"));
    EXPECT_FALSE(QZ_SceneMain::getRunning()->isCommandHidden());
}

TEST_F(RedCliffSignUpTest, AFailedCancelGoesHomeAndAClosedSignUpOnlyTells) {
    // Status 2 means the sign-up is closed: the match button then shows a toast and sends no
    // request.
    fightInfo(2, kNow + 100, 1);
    m_pvp = open(44);
    QZ_LayerBattleShipBegin* screen = begin();
    ASSERT_NE(screen, nullptr);
    screen->onMatchClick(nullptr, 0);
    EXPECT_EQ(wire().sentCount(16412), 0u);
    EXPECT_TRUE(testsupport::promptedLine("toast(closed)")) << prompts();
    m_log.clear();
    // Nobody is waiting and close was not pressed, yet result 2 leads home. Unlike result 1, it
    // does not depend on the leave question.
    wire().reply(16415).u8(2).push();
    step();
    EXPECT_TRUE(m_log.contains("QZ_SceneMain::enterLayer 1 0 0"));
    EXPECT_FALSE(QZ_SceneMain::getRunning()->isCommandHidden());
}

TEST_F(RedCliffSignUpTest, CloseWhenIdleGoesHomeAtOnce) {
    fightInfo(1, kNow + 100, 1);
    m_pvp = open(44);
    m_log.clear();
    // No sign-up was confirmed, so there is nothing to cancel: no box opens and the way home needs
    // no reply from the server.
    begin()->onCloseClick(nullptr);
    EXPECT_EQ(box(), nullptr);
    EXPECT_TRUE(m_log.contains("QZ_SceneMain::enterLayer 1 0 0"));
}

TEST_F(RedCliffSignUpTest, AMatchAsksForTheIslandsAndTheirUpdateOpensThePreparation) {
    fightInfo(1, kNow + 100, 1);
    m_pvp = open(44);
    // Starts a chain: the match makes the screen ask for the chosen islands with 16466, and the
    // answer to that opens the preparation.
    matched(kNow + 30, {{kOwn, "Me"}}, {{5, "Foe"}});
    EXPECT_EQ(wire().sentCount(16466), 1u);
    clearPrompts();
    // An empty list is enough, because the arrival of the answer opens the preparation and not
    // what it holds.
    chosen({});
    EXPECT_EQ(wire().sentCount(16417), 1u);
    auto* entry = dynamic_cast<QZ_LayerEntry*>(m_pvp->getSubLayer());
    ASSERT_NE(entry, nullptr);
    // The container already names the new screen as its sub layer. One more frame passes before
    // the old one is checked to be gone from the tree.
    step();
    EXPECT_EQ(testsupport::findNode<QZ_LayerBattleShipBegin>(m_pvp), nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getChildByTag(QZ_Message::kTagBox), nullptr)
        << "no wait mask left";
    // The battle begins 30 s ahead, but the screen ticks once as it opens, so the label starts at
    // 29.
    EXPECT_EQ(label(entry, "m_pLabelTime"), "29");
}

TEST_F(RedCliffSignUpTest, AScoreListReplyOpensTheListWhichTheBattleEndCloses) {
    fightInfo(1, kNow + 100, 1);
    m_pvp = open(44);
    begin()->onScoreListClick(nullptr, 0);
    EXPECT_EQ(wire().sentCount(16459), 1u);
    // The own rank 0 reads "none". The own reward has three items and is joined into one line,
    // while the row gets four, one more than it has places for.
    rankList(0, {{101, 1}, {102, 2}, {103, 3}}, {{{101, 1}, {102, 2}, {103, 3}, {104, 4}}});
    auto* list = testsupport::findNode<QZ_LayerRankList>(m_pvp);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(label(list, "m_pLabelMyRank"), "none");
    EXPECT_EQ(label(list, "m_pLabelReward"), "a*1 b*2 c*3");
    auto* row = testsupport::findNode<QZ_NodeRank>(list);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(label(row, "m_pLabelRank"), "1");
    EXPECT_EQ(label(row, "m_pLabelScore"), "S50");
    EXPECT_EQ(label(row, "m_pLabelWinNum"), "W0");
    EXPECT_EQ(label(row, "m_pLabelRoleName"), "P1");
    EXPECT_EQ(label(row, "m_pLabelRewardName3"), "c*3") << "a fourth reward is not shown";
    EXPECT_EQ(testsupport::findMember(row, "m_pLabelRewardNode3")->getChildrenCount(), 1u);
    // The battle's end takes away the list lying over the begin screen; the begin screen itself
    // stays the container's sub layer.
    wire().push(16441).u8(1).u32(0).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0).u16(0).u16(0).push();
    step(2);
    EXPECT_EQ(testsupport::findNode<QZ_LayerRankList>(m_pvp), nullptr);
    EXPECT_NE(begin(), nullptr);
}

TEST_F(RedCliffSignUpTest, TheOwnRewardShowsOnlyForExactlyThreeValues) {
    // Two and four items stand on either side of the one size that is shown, so neither "at least
    // three" nor "at most three" would pass.
    struct Case {
        std::vector<Reward> own;
        bool shown;
    } cases[] = {{{{101, 1}, {102, 2}}, false}, {{{101, 1}, {102, 2}, {103, 3}}, true},
                 {{{101, 1}, {102, 2}, {103, 3}, {104, 4}}, false}};
    for (const Case& c : cases) {
        // Has to come before create(): each round replaces the stored list, and a new screen is
        // made to read it.
        rankList(4, c.own, {});
        QZ_LayerRankList* list = QZ_LayerRankList::create();
        scene()->addChild(list);
        EXPECT_EQ(shown(list, "m_pLabelReward"), c.shown) << c.own.size();
        EXPECT_EQ(label(list, "m_pLabelMyRank"), "4");
        EXPECT_EQ(list->numberOfCellsInTableView(nullptr), 0u);
        list->removeFromParentAndCleanup(true);
    }
}

// A later reply replaces the list under an open one: its rows past the new end are empty.
TEST_F(RedCliffSignUpTest, RowsPastAShorterLaterListAreEmpty) {
    rankList(1, {}, {{}, {}, {}});
    QZ_LayerRankList* list = QZ_LayerRankList::create();
    scene()->addChild(list);
    step();
    ASSERT_EQ(list->numberOfCellsInTableView(nullptr), 3u);
    rankList(1, {}, {{}});
    // Makes the table ask for its cells again while the data holds one row. Indexes 1 and 2 are
    // still asked for, so they must yield a cell without content and not a null or a read past the
    // end.
    list->getTable()->reloadData();
    EXPECT_EQ(list->numberOfCellsInTableView(nullptr), 3u) << "the count is the opening's";
    for (unsigned i = 0; i < 3; ++i) {
        TableViewCell* cell = list->tableCellAtIndex(list->getTable(), i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getChildrenCount(), i == 0 ? 1u : 0u) << i;
    }
}

// Adds the preparation screen to the fixture. Its island places are filled from the battle's
// ships, so a test that looks at them calls ships() before chosen().
class RedCliffEntryTest : public RedCliffSignUpTest {
protected:
    // The battle's ships: the own Shu ship and Wei ships 11-17.
    void ships() {
        testsupport::CliffMain m;
        m.ships = {{kOwn, 3, 1}};
        // Seven ships, so more roles can choose one island than it has places. The role ids are
        // those used in chosen(); role 99 has no ship.
        for (uint32_t r = 11; r <= 17; ++r) m.ships.push_back({r, 2, 1, 2001, 0, 0, 0, 2001});
        testsupport::deliverCliffMain(m);
    }
    QZ_LayerEntry* entry() { return dynamic_cast<QZ_LayerEntry*>(m_pvp ? m_pvp->getSubLayer() : nullptr); }
};

TEST_F(RedCliffEntryTest, TheCountDownTicksAtOnceAndEntersTheMapAtZero) {
    // Three seconds ahead: opening takes the first, so the label begins at 2 and two more ticks
    // bring it to 0 and open the map.
    matched(kNow + 3, {{kOwn, "Me"}}, {{5, "Foe"}});
    m_pvp = open(45);
    QZ_LayerEntry* screen = entry();
    ASSERT_NE(screen, nullptr);
    engine::RetainScope keep(screen);  // read after it has given way
    EXPECT_EQ(label(screen, "m_pLabelTime"), "2");
    EXPECT_TRUE(QZ_SceneMain::getRunning()->isCommandHidden());
    seconds(1.0f);
    EXPECT_EQ(label(screen, "m_pLabelTime"), "1");
    EXPECT_EQ(entry(), screen);
    seconds(1.0f);
    EXPECT_EQ(label(screen, "m_pLabelTime"), "0");
    EXPECT_NE(dynamic_cast<QZ_LayerRedChiffMain*>(m_pvp->getSubLayer()), nullptr);
}

// Opened with its begin time past: the first tick comes before the screen has a parent.
TEST_F(RedCliffEntryTest, ABeginAlreadyPastEntersTheMapOnTheFirstFrame) {
    // The begin time equals the server time, so create() already finds nothing left to count.
    matched(kNow, {}, {});
    engine::Director::getInstance()->replaceScene(QZ_SceneMain::scene());
    step();
    QZ_LayerEntry* screen = QZ_LayerEntry::create();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isScheduled(schedule_selector(QZ_LayerEntry::tickTime))) << "the count-down stopped";
    m_pvp = QZ_LayerPVP::create(31, false);
    engine::Director::getInstance()->getRunningScene()->addChild(m_pvp);
    // Only now does the screen get a container in which it can be replaced. It stays current until
    // the next frame, and then the map takes over.
    m_pvp->getSubLayer()->replaceLayer(screen, false);
    EXPECT_EQ(entry(), screen);
    step();
    EXPECT_NE(dynamic_cast<QZ_LayerRedChiffMain*>(m_pvp->getSubLayer()), nullptr);
}

TEST_F(RedCliffEntryTest, MemberCellsByListSideAndThePlayerInOrange) {
    // The player stands in the second list, so that list of three goes to the left and the first
    // list of two to the right.
    matched(kNow + 60, {{21, "R1"}, {22, "R2"}}, {{kOwn, "Me"}, {31, "Mate"}, {32, "Mate2"}});
    m_pvp = open(45);
    QZ_LayerEntry* screen = entry();
    ASSERT_NE(screen, nullptr);
    engine::Size cell = screen->getCellSize();
    // With a cell width of 0 the width checks below would compare 0 with 0 and prove nothing.
    ASSERT_GT(cell.width, 0);
    ScrollViewEX* left = screen->getView(true);
    ScrollViewEX* right = screen->getView(false);
    ASSERT_TRUE(left && right);
    EXPECT_FLOAT_EQ(left->getContentSize().width, 3 * cell.width);
    EXPECT_FLOAT_EQ(right->getContentSize().width, 2 * cell.width);
    std::vector<QZ_NodeMemberInfo*> cells;
    for (engine::Ref* o : *left->getContainer()->getChildren()) cells.push_back(dynamic_cast<QZ_NodeMemberInfo*>(o));
    ASSERT_EQ(cells.size(), 3u);
    auto color = [](engine::Node* n) { return testsupport::findMember(n, "m_pName")->getColor(); };
    EXPECT_EQ(label(cells[0], "m_pName"), "Me");
    // Orange marks the player, green the others on his side and red the other side.
    EXPECT_EQ(color(cells[0]), engine::Color3B(255, 150, 0));
    EXPECT_EQ(color(cells[1]), engine::Color3B(0, 255, 0));
    // Cells are placed by their centre: index 1 lies at (1 + 0.5) cell widths, and half a cell up.
    EXPECT_FLOAT_EQ(cells[1]->getPosition().x, 1.5f * cell.width);
    EXPECT_FLOAT_EQ(cells[1]->getPosition().y, cell.height / 2);
    EXPECT_EQ(label(cells[1], "m_pLevel"), "30");
    EXPECT_EQ(label(cells[1], "m_pFighterPower"), "9000");
    auto* foe = dynamic_cast<QZ_NodeMemberInfo*>(right->getContainer()->getChildren()->objectAtIndex(0));
    EXPECT_EQ(color(foe), engine::Color3B(255, 0, 0));

    screen->onResetWnd();
    EXPECT_EQ(testsupport::findMember(screen, "m_pNodeLetfSide")->getChildrenCount(), 1u) << "a reset replaces the view";
    EXPECT_EQ(screen->getView(true)->getContainer()->getChildrenCount(), 3u);
}

TEST_F(RedCliffEntryTest, AnEmptyListHasAViewOfWidthZero) {
    // The player is in neither list here, and both views must still exist, since getView() is used
    // without a null check.
    matched(kNow + 60, {}, {});
    m_pvp = open(45);
    ASSERT_NE(entry(), nullptr);
    EXPECT_FLOAT_EQ(entry()->getView(true)->getContentSize().width, 0.0f);
    EXPECT_EQ(entry()->getView(false)->getContainer()->getChildrenCount(), 0u);
}

TEST_F(RedCliffEntryTest, ChosenIslandsFillFiveLocationsAndSkipShiplessOrOtherChoices) {
    ships();
    matched(kNow + 60, {}, {});
    m_pvp = open(45);
    QZ_LayerEntry* screen = entry();
    ASSERT_NE(screen, nullptr);
    // For island 10002, roles 11, 12 and 13 take three places, 99 is passed over without using one
    // up, 14 and 15 fill the fifth, and 16 is left out. Island 10009 is none of the three, so 17
    // appears nowhere.
    chosen({{11, 10002}, {12, 10002}, {13, 10002}, {99, 10002}, {14, 10002}, {15, 10002}, {16, 10002},
            {kOwn, 10001}, {17, 10009}});
    // Counts the ships on one island over all its places. The index starts at 0, so island 10001
    // is 0 and 10003 is 2.
    auto count = [screen](int island) {
        int n = 0;
        for (int k = 0; k < QZ_LayerEntry::kLocations; ++k) n += static_cast<int>(screen->getLocation(island, k)->getChildrenCount());
        return n;
    };
    EXPECT_EQ(count(0), 1);
    EXPECT_EQ(count(1), 5) << "a sixth chooser is not shown, nor one without a ship";
    EXPECT_EQ(count(2), 0);
    auto* mini = dynamic_cast<QZ_NodeMiniShip*>(screen->getLocation(0, 0)->getChildren()->objectAtIndex(0));
    ASSERT_NE(mini, nullptr);
    EXPECT_TRUE(shown(mini, "m_pSpriteTeam"));
    // A later update redraws from the merged list.
    chosen({{kOwn, 10003}});
    // The player's new choice replaces his old one: his ship leaves the first island and appears
    // on the third, not on both.
    EXPECT_EQ(count(0), 0);
    EXPECT_EQ(count(2), 1);
}

TEST_F(RedCliffEntryTest, IslandButtonsChooseAndCloseDoesNothing) {
    matched(kNow + 60, {}, {});
    m_pvp = open(45);
    QZ_LayerEntry* screen = entry();
    ASSERT_NE(screen, nullptr);
    screen->onLeftClick(nullptr);
    screen->onMidClick(nullptr);
    screen->onRightClick(nullptr);
    std::vector<uint16_t> islands;
    // The island id is sent high byte first: 27 11 in hex is 10001. A body that is too short
    // counts as 0, so the comparison fails without a read past its end.
    for (const auto& r : wire().sent(16462)) islands.push_back(r.body.size() >= 2 ? static_cast<uint16_t>(r.body[0] << 8 | r.body[1]) : 0);
    EXPECT_EQ(islands, (std::vector<uint16_t>{10001, 10002, 10003}));
    screen->onCloseClicked(nullptr);
    step();
    EXPECT_EQ(entry(), screen);
}

}  // namespace
