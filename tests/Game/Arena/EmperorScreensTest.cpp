// The emperor contest's screens: replay buttons by stage and bout, bracket lines, the bet window
// by local weekday and hour, the count-down (asking again at most every 5 s), the live panel and
// its timed close, the bet checks and result, the bet record's payouts and the fight rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "Common/SerBuffer.h"
#include "Game/Arena/QZ_EmperorBetInfoData.h"
#include "Game/Arena/QZ_EmperorDataManager.h"
#include "Game/Arena/QZ_EmperorLiveData.h"
#include "Game/Arena/QZ_KingFightUnitDescrible.h"
#include "Game/Arena/QZ_LayerEmperor.h"
#include "Game/Arena/QZ_LayerEmperorBet.h"
#include "Game/Arena/QZ_EmperorData.h"
#include "Game/Arena/QZ_NodeEmperorGuess.h"
#include "Game/Arena/QZ_NodeEmperorHead.h"
#include "Game/Arena/QZ_NodeEmperorRpUnit.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "support/Prompts.h"

namespace arenatest {
namespace {

// The seven fights of an eight-player bracket: four in the first stage, two in the second and the
// final. The order matters, because index + 1 is the position used in the tests and in the
// server's frames.
const char* const kSuffix[] = {"1_1", "1_2", "1_3", "1_4", "2_1", "2_2", "3_1"};

struct Player {
    // Written into the reply and, as text, into the name: id 1 becomes "P1".
    uint32_t id;
    // The furthest stage the player got to; it decides which bracket lines are hidden.
    uint8_t reached;
};

// A test sets the contest with enter(), which pushes a complete enter reply, opens a screen on
// m_base and reads labels and buttons by member name. An open screen also refreshes when a later
// reply arrives, so many tests call enter() again instead of opening a new one. Buttons and live
// entries are folded into short strings, so one comparison covers everything shown and everything
// hidden.
class EmperorScreensTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // The added texts are bare patterns around their arguments, so a label shows which text
        // was chosen and with which values: "R10000223|2" is text 10000494 with a name and a
        // number.
        loadTexts(arenaTexts() + "10000494=R%s|%d\n10000497=D%d\n10000503=A%d\n10000504=B%d\n10000505=C%d\n"
                                 "10000252=%s v %s\n10000253=W%s\n30000770=X%d\n10000850=Y%d\n10000509=S%s\n");
        QZ_EmperorDataManager::getInstance();
        m_base = QZ_LayerWindow::create();
        scene()->addChild(m_base);
        wire().clearSent();
    }
    void TearDown() override {
        // Screens leave first and get a step to finish, since they work with the manager that is
        // destroyed next.
        scene()->removeAllChildrenWithCleanup(true);
        step();
        QZ_EmperorDataManager::destroyInstance();
        ArenaTest::TearDown();
    }
    static QZ_EmperorDataManager* emperor() { return QZ_EmperorDataManager::getInstance(); }
    void enter(uint8_t stage, uint8_t bout, uint16_t bet, int64_t remaining, const std::vector<Player>& players = {},
               uint32_t emperorID = 0) {
        // Bet state 2 means that no bet is placed. The stake and the fighter bet on are sent as 0,
        // so each call also resets an earlier bet.
        testsupport::WireFrame f = wire().reply(12804);
        f.u8(1).u8(0).u8(stage).u8(bout).u16(bet).u32(0).u32(0).u32(emperorID).u16(static_cast<uint16_t>(players.size()));
        for (const Player& p : players) f.u32(p.id).str("P" + std::to_string(p.id)).u8(0).u8(p.reached).u8(1);
        // Added as signed numbers, so a negative value gives a time already past. It counts from
        // kNow even if the test has moved the server's time.
        f.u64(static_cast<uint64_t>(static_cast<int64_t>(kNow) + remaining)).push();
        step();
    }
    QZ_LayerEmperor* open() {
        QZ_LayerEmperor* e = QZ_LayerEmperor::create();
        m_base->pushLayer(e, false);
        step();
        return e;
    }
    static bool shown(engine::Node* root, const std::string& name) {
        engine::Node* n = member(root, name);
        return n && n->isVisible();
    }
    static std::string text(engine::Node* root, const char* name) {
        auto* label = dynamic_cast<engine::LabelTTF*>(member(root, name));
        return label ? label->getString() : "<none>";
    }
    // The positions whose button of that kind ("Replay" or "Bet") is shown, as digits.
    static std::string buttons(engine::Node* root, const char* kind) {
        // For "Replay" the fifth round looks up m_pReplay2_1Bt and adds "5" if it is shown. An
        // empty result means no button of that kind.
        std::string out;
        for (int i = 0; i < 7; ++i)
            if (shown(root, std::string("m_p") + kind + kSuffix[i] + "Bt")) out += std::to_string(i + 1);
        return out;
    }
    void boutPush(engine::Node*, const char* first, uint8_t pos, uint8_t bout) {
        // Reports a bout between the given fighter and "Z" at a bracket position from 1 to 7. The
        // node argument is not used; the frame reaches whichever screen listens.
        wire().push(12806).str(first).str("Z").u8(1).u8(pos).u8(bout).u64(3).push();
        step();
    }
    static std::string live(QZ_LayerEmperor* e) {
        std::string out;
        if (!e->getLiveList()) return "<none>";
        // Fights become "F" and the first fighter's name, and separators give their own text, so
        // order and grouping show in one string.
        for (engine::Ref* o : *e->getLiveList()) {
            if (!out.empty()) out += " ";
            if (auto* f = dynamic_cast<QZ_EmperorLiveData*>(o)) out += "F" + f->getFirstName();
            else if (auto* d = dynamic_cast<QZ_KingFightUnitDescrible*>(o)) out += d->getDescrible();
        }
        return out;
    }
    // Owned by the scene, which removes it in TearDown.
    QZ_LayerWindow* m_base = nullptr;
};

// While time remains, the label names the coming bout: bout 1 with 30 s left shows 2. At 0 s that
// bout is being fought and shows as itself. The replay buttons follow the same idea, so a stage's
// fights appear once one of its bouts is over, and those of earlier stages stay.
TEST_F(EmperorScreensTest, ReplayButtonsFollowTheStageAndThePlayedBouts) {
    struct Case {
        uint8_t stage, bout;
        int64_t remaining;
        const char* replays;
        const char* round;
    } cases[] = {{1, 1, 30, "1234", "R10000223|2"}, {1, 1, 0, "", "R10000223|1"}, {2, 0, 30, "1234", "R10000225|1"},
                 {2, 2, 0, "123456", "R10000225|2"}, {3, 1, 10, "1234567", "R10000226|2"}, {4, 0, 100, "1234567", "10000495"}};
    for (const Case& c : cases) {
        enter(c.stage, c.bout, 0, c.remaining);
        QZ_LayerEmperor* e = open();
        EXPECT_EQ(buttons(e, "Replay"), c.replays) << +c.stage << " " << +c.bout << " " << c.remaining;
        EXPECT_EQ(text(e, "m_pRound"), c.round) << +c.stage;
        e->removeFromParentAndCleanup(true);
        step();
    }
}

TEST_F(EmperorScreensTest, BracketHidesTheLinesOfWhoAdvancedAndShowsTheEmperor) {
    // Players 1, 3, 5 and 8 reached stage 2 or more, so their first lines are hidden. Players 1
    // and 5 reached 3, which hides 2_1 and 2_3, and player 1 alone reached 4, which hides 3_1. The
    // last argument makes player 1 the emperor.
    enter(4, 0, 1, 100,
          {{1, 4}, {2, 1}, {3, 2}, {4, 1}, {5, 3}, {6, 1}, {7, 1}, {8, 2}}, 1);
    QZ_LayerEmperor* e = open();
    std::string hidden, visible;
    for (const char* name : {"m_pLine1", "m_pLine2", "m_pLine3", "m_pLine4", "m_pLine5", "m_pLine6", "m_pLine7", "m_pLine8",
                             "m_pLine2_1", "m_pLine2_2", "m_pLine2_3", "m_pLine2_4", "m_pLine3_1", "m_pLine3_2"})
        (shown(e, name) ? visible : hidden) += std::string(name) + " ";
    EXPECT_EQ(hidden, "m_pLine1 m_pLine3 m_pLine5 m_pLine8 m_pLine2_1 m_pLine2_3 m_pLine3_1 ");
    EXPECT_EQ(visible, "m_pLine2 m_pLine4 m_pLine6 m_pLine7 m_pLine2_2 m_pLine2_4 m_pLine3_2 ");
    EXPECT_TRUE(shown(e, "m_pEmperorName"));
    EXPECT_EQ(text(e, "m_pEmperorName"), "P1");
    // The same screen now gets an empty bracket without an emperor, so the name shown before has
    // to be hidden again and not left over.
    enter(1, 0, 2, 100, {});
    step();
    EXPECT_FALSE(shown(e, "m_pEmperorName"));
    EXPECT_EQ(text(e, "m_pBetRole"), "--");
}

// The four times are 19:59:59 or 19:59 at UTC+8 on a Thursday, Friday, Saturday and Sunday. The
// stage stays 1 throughout, so the buttons follow the weekday alone: first-stage fights, then the
// second stage, then the final, then nothing.
TEST_F(EmperorScreensTest, BetWindowByLocalWeekdayBefore20) {
    struct Case {
        uint32_t now;
        const char* bets;
    } cases[] = {{1735819199, "1234"}, {1735905540, "56"}, {1735991999, "7"}, {1736078399, ""}};
    for (const Case& c : cases) {
        serverTime(c.now);
        // Built by hand because enter() counts from kNow. Here the next fight has to lie 100000 s
        // after the row's own time.
        testsupport::WireFrame f = wire().reply(12804);
        f.u8(1).u8(0).u8(1).u8(0).u16(2).u32(0).u32(0).u32(0).u16(0).u64(c.now + 100000ULL).push();
        step();
        QZ_LayerEmperor* e = open();
        EXPECT_EQ(buttons(e, "Bet"), c.bets) << c.now;
        e->removeFromParentAndCleanup(true);
        step();
    }
    // At 20:00 the check changes nothing: the buttons shown before stay.
    serverTime(1735905540);
    QZ_LayerEmperor* e = open();
    serverTime(1735905600);
    // Called directly, one minute after the screen opened at 19:59, so just this check runs.
    e->tickTime(0);
    EXPECT_EQ(buttons(e, "Bet"), "56");
}

// The format changes at 86400 s: 90000 s gives D1, one second less than a day gives 23:59:59, and
// 0 switches to text 10000496.
TEST_F(EmperorScreensTest, CountDownShowsDaysFromADayOn) {
    enter(1, 0, 0, 90000);
    QZ_LayerEmperor* e = open();
    EXPECT_EQ(text(e, "m_pTimeCount"), "D1");
    enter(1, 0, 0, 86399);
    EXPECT_EQ(text(e, "m_pTimeCount"), "23:59:59");
    enter(1, 0, 0, 0);
    EXPECT_EQ(text(e, "m_pTimeCount"), "10000496");
}

// Stage 4 with its time past makes the screen ask for fresh data with 12803. A reply that is still
// out of date would trigger the next request at once, so the 5 s limit keeps the two from chasing
// each other.
TEST_F(EmperorScreensTest, DecidedContestPastItsTimeAsksAtMostOncePerFiveSeconds) {
    enter(4, 0, 0, -10);
    open();
    EXPECT_EQ(wire().sentCount(12803), 1u);
    for (int i = 0; i < 4; ++i) {
        // Replies at 1 to 4 seconds after the first request, all still past their time, must not
        // cause another; the one at 5 seconds must.
        serverTime(kNow + 1 + i);
        enter(4, 0, 0, -10 - i);
    }
    EXPECT_EQ(wire().sentCount(12803), 1u);
    serverTime(kNow + 5);
    enter(4, 0, 0, -20);
    EXPECT_EQ(wire().sentCount(12803), 2u);
}

TEST_F(EmperorScreensTest, LivePanelSeparatesBoutsAndClosesAfterItsBroadcast) {
    enter(1, 0, 0, 100);
    QZ_LayerEmperor* e = open();
    EXPECT_FALSE(shown(e, "m_pNodeLive"));
    boutPush(e, "a", 1, 1);
    boutPush(e, "b", 2, 1);
    boutPush(e, "c", 5, 2);
    boutPush(e, "d", 7, 3);
    EXPECT_TRUE(shown(e, "m_pNodeLive"));
    // Positions 1 and 2 share bout 1 and so stand under one separator. Position 5 belongs to the
    // second stage and 7 to the final, which bring B2 and C3; the number is the bout.
    EXPECT_EQ(live(e), "A1 Fa Fb B2 Fc C3 Fd");
    wire().push(12820).push();
    step();
    frames().runFor(30);
    wire().push(12820).push();  // a second end replaces the first timer
    step();
    // Now 61 after the first end but 31 after the second. The panel is still open, so the second
    // end restarted the wait instead of adding a timer.
    frames().runFor(31);
    EXPECT_TRUE(shown(e, "m_pNodeLive"));
    EXPECT_EQ(wire().sentCount(12803), 0u);
    // Reaches 61 after the second end: the panel closes and asks for the contest's state once.
    frames().runFor(30);
    EXPECT_FALSE(shown(e, "m_pNodeLive"));
    EXPECT_EQ(wire().sentCount(12803), 1u);
    // Closed by hand, the timer does nothing more.
    boutPush(e, "e", 1, 1);
    wire().push(12820).push();
    step();
    // Closing by hand sends the request itself and must cancel the timer, or the count would reach
    // 3 after the wait below.
    e->onCloseLiveClick(nullptr);
    EXPECT_EQ(wire().sentCount(12803), 2u);
    frames().runFor(61);
    EXPECT_EQ(wire().sentCount(12803), 2u);
}

TEST_F(EmperorScreensTest, OnlyTheNewestScreenQuits) {
    enter(1, 0, 0, 100);
    QZ_LayerEmperor* older = open();
    QZ_LayerEmperor* newer = QZ_LayerEmperor::create();
    // Added beside the older screen instead of pushed, so that both exist and the test can remove
    // them one at a time.
    m_base->addChild(newer);
    wire().clearSent();
    // The older screen leaves while the newer one is in use; a quit sent now would end the
    // contest's updates for a screen still open, so 12809 waits for the newer one.
    older->removeFromParentAndCleanup(true);
    step();
    EXPECT_EQ(wire().sentCount(12809), 0u);
    newer->removeFromParentAndCleanup(true);
    step();
    EXPECT_EQ(wire().sentCount(12809), 1u);
}

// Adds a bet screen that is ready to submit, with the bracket, position, stakes and fighters
// filled in, so that a test varies only the amounts.
class EmperorBetTest : public EmperorScreensTest {
protected:
    // staked is what already lies on the first fighter, stake the amount of the first choice.
    // Position 3 is set through cs_emperor_bet_info. Requests and prompts are cleared last, so
    // counts start at zero for each call.
    QZ_LayerEmperorBet* bet(uint32_t staked, uint32_t stake, uint32_t fighter = 1) {
        enter(1, 0, 2, 100, {{1, 1}, {2, 1}});
        emperor()->cs_emperor_bet_info(3);
        QZ_LayerEmperorBet* b = QZ_LayerEmperorBet::create();
        m_base->pushLayer(b, false);
        b->setIDAndMoney(0, 11, stake);
        b->setIDAndMoney(1, 12, 5);
        b->setIDAndMoney(2, 13, 6);
        b->setRoleID(0, fighter, staked);
        b->setRoleID(1, 2, 0);
        b->chooseFighter(0);
        b->chooseStake(0);
        wire().clearSent();
        clearPrompts();
        return b;
    }
};

// The coins stay above the stake while the pool is tested, and the pool is empty while the coins
// are, so each refusal has one possible cause.
TEST_F(EmperorBetTest, PoolLimitAndCoinsAreCheckedBeforeSending) {
    role()->setCoin(5000);
    // 1999999000 + 1000 is exactly 2000000000 and still passes; 1001 goes one over and is refused
    // with 10000507.
    bet(1999999000, 1000)->onBetClick(nullptr, 0);
    ASSERT_EQ(wire().sentCount(12813), 1u);
    testsupport::WireFields f = wire().lastSent(12813)->fields();
    EXPECT_EQ(f.u8(), 3);
    // The request carries the stake's id, 11, and not its amount of 1000.
    EXPECT_EQ(f.u8(), 11);
    EXPECT_EQ(f.u32(), 1u);
    bet(1999999000, 1001)->onBetClick(nullptr, 0);
    EXPECT_EQ(wire().sentCount(12813), 0u);
    EXPECT_TRUE(testsupport::promptedLine("toast(10000507)")) << prompts();
    // Fighters outside the bracket count nothing staked.
    bet(4000000000u, 1000, 99)->onBetClick(nullptr, 0);
    EXPECT_EQ(wire().sentCount(12813), 1u);
    // Coins equal to the stake are enough; with 1000 coins a stake of 1001 is refused before
    // anything is sent.
    role()->setCoin(1000);
    bet(0, 1000)->onBetClick(nullptr, 0);
    EXPECT_EQ(wire().sentCount(12813), 1u);
    bet(0, 1001)->onBetClick(nullptr, 0);
    EXPECT_EQ(wire().sentCount(12813), 0u);
    EXPECT_TRUE(testsupport::promptedLine("toast(10000508)")) << prompts();
}

TEST_F(EmperorBetTest, ResultClosesTheScreenAndOnlyASuccessStoresTheBet) {
    role()->setCoin(5000);
    bet(0, 1000);
    // No bet button was pressed. The reply closes the screen by itself, and with result 2 the
    // stored fighter stays 0.
    wire().reply(12814).u8(2).push();
    step(2);
    EXPECT_EQ(find<QZ_LayerEmperorBet>(scene()), nullptr);
    EXPECT_EQ(emperor()->getIsBet(), 2);
    EXPECT_EQ(emperor()->getBetRoleID(), 0u);
    bet(0, 1000);
    // The reply holds nothing but the result, so the amount and the fighter that get stored come
    // from the choices on the screen.
    wire().reply(12814).u8(1).push();
    step(2);
    EXPECT_EQ(find<QZ_LayerEmperorBet>(scene()), nullptr);
    EXPECT_EQ(emperor()->getIsBet(), 1);
    EXPECT_EQ(emperor()->getBetMoney(), 1000u);
    EXPECT_EQ(emperor()->getBetRoleID(), 1u);
    EXPECT_TRUE(testsupport::promptedLine("toast(S1000)")) << prompts();
}

// Outcome 1 pays double, 2 pays half rounded down (15 gives 7), and 3 is undecided and leaves the
// coin label blank. The last row doubles 4000000000 to 8000000000, which doesn't fit in 32 bits,
// so the payout has to be worked out in a wider type.
TEST_F(EmperorScreensTest, BetRecordPaysTwiceOrHalfAndShowsOpenBets) {
    struct Case {
        uint8_t outcome;
        uint32_t stake;
        const char* coin;
        const char* result;
    } cases[] = {{1, 15, "X30", "30000769"}, {2, 15, "Y7", "10000019"}, {3, 15, " ", "10000852"},
                 {1, 4000000000u, "X8000000000", "30000769"}};
    for (const Case& c : cases) {
        QZ_EmperorBetInfoData* r = QZ_EmperorBetInfoData::create();
        r->setBetMoney(c.stake);
        r->setIsRight(c.outcome);
        QZ_NodeEmperorGuess* row = QZ_NodeEmperorGuess::create(r);
        scene()->addChild(row);
        EXPECT_EQ(text(row, "m_pCoin"), c.coin) << +c.outcome;
        EXPECT_EQ(text(row, "m_pResult"), c.result) << +c.outcome;
    }
}

TEST_F(EmperorScreensTest, LiveRowRevealsOnceAndOtherFlagsNameTheSecondFighter) {
    QZ_EmperorLiveData* f = QZ_EmperorLiveData::create();
    f->setFirstName("a");
    f->setSecondName("b");
    // 2 is not the first fighter's winning flag, so the row names the second, "b".
    f->setIsWin(2);
    f->setIsNew(true);
    QZ_NodeEmperorRpUnit* first = QZ_NodeEmperorRpUnit::create(f);
    scene()->addChild(first);
    // Creating the row already clears the record's flag. That is why a second row for the same
    // record shows the winner at once, without the waiting label.
    EXPECT_FALSE(f->getIsNew());
    EXPECT_EQ(text(first, "m_pWiner"), "Wb");
    EXPECT_TRUE(shown(first, "m_pLabelWait"));
    QZ_NodeEmperorRpUnit* again = QZ_NodeEmperorRpUnit::create(f);
    scene()->addChild(again);
    EXPECT_FALSE(shown(again, "m_pLabelWait"));
    EXPECT_TRUE(shown(again, "m_pWiner"));
    // The replay asks for the row's fight and makes it the current record.
    again->onClickReport(nullptr, 0);
    EXPECT_EQ(emperor()->getCurReplayRecord(), f);
    EXPECT_EQ(wire().sentCount(12817), 1u);
}

TEST_F(EmperorScreensTest, ReplayListRowsAreNeverNew) {
    enter(2, 1, 0, 100);
    QZ_LayerEmperor* e = open();
    testsupport::WireFrame f = wire().reply(12808);
    // A count, then for each fight two names, the winner byte and a 64-bit id. Rows from this list
    // show past fights and must not hide their result.
    f.u16(2).str("a").str("b").u8(1).u64(5).str("c").str("d").u8(0).u64(6).push();
    step();
    QZ_NodeEmperorRpUnit* row = find<QZ_NodeEmperorRpUnit>(scene());
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(shown(row, "m_pLabelWait"));
    (void)e;
    clearPrompts();
    // A count of 0 shows a toast, so the player gets an answer even when there is nothing to list.
    wire().reply(12808).u16(0).push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(10000506)")) << prompts();
}

TEST_F(EmperorScreensTest, HeadComparesOthersAndNamesTheOwnHead) {
    // The array keeps the reply's order, so index 0 is the player's own entry. The other id is
    // above the signed 32-bit range and would turn negative if it were read as signed; its name
    // must contain 2415919105.
    enter(1, 0, 0, 100, {{kOwnID, 1}, {0x90000001u, 1}});
    auto* own = static_cast<QZ_EmperorData*>(emperor()->getBetArray()->objectAtIndex(0));
    auto* other = static_cast<QZ_EmperorData*>(emperor()->getBetArray()->objectAtIndex(1));
    QZ_NodeEmperorHead* a = QZ_NodeEmperorHead::create(own);
    QZ_NodeEmperorHead* b = QZ_NodeEmperorHead::create(other);
    scene()->addChild(a);
    scene()->addChild(b);
    EXPECT_EQ(text(b, "roleName"), "P2415919105");
    clearPrompts();
    // A player can't be compared with himself: the own head answers with a toast, while the other
    // head sends 10419 with its id.
    a->onCompareClick(nullptr);
    EXPECT_TRUE(testsupport::promptedLine("toast(30000612)")) << prompts();
    b->onCompareClick(nullptr);
    const testsupport::WireRequest* sent = wire().lastSent(10419);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->fields().u32(), 0x90000001u);
}

}  // namespace
}  // namespace arenatest
