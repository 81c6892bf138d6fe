// The cross-server contest's bracket screen and what it opens: the slots and branch lines, the
// replay buttons and champion by state, the tabs, the histories (replaced by type, paged), the
// support list (prices, buttons, a support, the champion mark) and the match detail's rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Arena/QZ_EmperorDataManager.h"
#include "Game/Arena/QZ_LayerOnesFight.h"
#include "Game/Arena/QZ_LayerOnesReplay.h"
#include "Game/Arena/QZ_LayerOnesReport.h"
#include "Game/Arena/QZ_LayerOnesSupport.h"
#include "Game/Arena/QZ_NodeOnesBet.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/Arena/QZ_OnesRec.h"
#include "Game/Arena/QZ_OnesRole.h"
#include "Game/Arena/QZ_OnesSupport.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/ControlButton.h"
#include "Common/ReplyReader.h"
#include "support/Prompts.h"
#include "support/ReplyCuts.h"

namespace arenatest {
namespace {

// A match of players named by one letter (role id 100 + letter); winner 1 or 2 (2 to 0), 0 a
// draw (1 to 1); round r.
struct M {
    // A letter of 0 stands for a bye: writeMatch then sends role id 0. 'A' is 65, so its role id
    // is 165.
    char one, two;
    uint8_t round;
    int winner = 1;
};

// Writes one match in the order the record reader takes it: names, fight count and fight ids, role
// ids, powers, round, then the per-role bytes and the result bytes behind their own count. The
// fight ids come from role one's letter, so 'A' gets fights 565 and 665.
void writeMatch(testsupport::WireFrame& f, const M& m) {
    f.str(std::string(1, m.one)).str(std::string(1, m.two)).u16(2).u64(500 + m.one).u64(600 + m.one);
    f.u32(m.one ? 100u + m.one : 0u).u32(m.two ? 100u + m.two : 0u).u64(1).u64(2).u8(m.round);
    // Two bytes of sex, two titles and two server ids come first; the last u16 is the number of
    // result bytes and must agree with the two bytes written below it.
    f.u8(1).u8(1).u8(0).u8(0).u16(0).u16(0).u16(2);
    // Fight 0 role one attacks, fight 1 role two: bytes 1, 0 give role one both; 0, 1 role two both.
    if (m.winner == 1) f.u8(1).u8(0);
    else if (m.winner == 2) f.u8(0).u8(1);
    else f.u8(1).u8(1);
}

class OnesBracketTest : public ArenaTest {
protected:
    // The managers are created before a test pushes its first reply. The sent list is cleared
    // last, so that requests made during set-up do not enter a test's counts.
    void SetUp() override {
        ArenaTest::SetUp();
        loadTexts(arenaTexts() + "10000221=T%d\n30000608=M%.1f\n30000611=P%s\n10000231=D%d\n");
        QZ_OnesData::getInstance();
        QZ_EmperorDataManager::getInstance();
        m_base = QZ_LayerWindow::create();
        scene()->addChild(m_base);
        wire().clearSent();
    }
    // The windows go first and a step runs while the managers still exist; only then are the
    // managers destroyed, and the base fixture after them.
    void TearDown() override {
        scene()->removeAllChildrenWithCleanup(true);
        step();
        QZ_OnesData::destroyInstance();
        QZ_EmperorDataManager::destroyInstance();
        ArenaTest::TearDown();
    }
    static QZ_OnesData* ones() { return QZ_OnesData::getInstance(); }
    // Pushes a whole 12921 and steps once so that it is handled. The default end lies 600 seconds
    // ahead. The group byte follows the empty support name and the two zeros of its price and
    // server.
    void state(uint8_t status, const std::vector<M>& matches, uint8_t group = 0, uint32_t end = kNow + 600) {
        testsupport::WireFrame f = wire().reply(12921);
        f.u8(status).u32(end).u16(3).u8(1).u16(static_cast<uint16_t>(matches.size()));
        for (const M& m : matches) writeMatch(f, m);
        f.str("").u32(0).u32(0).u8(group).u8(1).u8(1).u16(0).u16(0).push();
        step();
    }
    // Opens the bracket on the base window. The tests send a state first, so the screen has a
    // status and a match list to build from.
    QZ_LayerOnesFight* open() {
        QZ_LayerOnesFight* f = QZ_LayerOnesFight::create();
        m_base->pushLayer(f, false);
        step();
        return f;
    }
    // The last sixteen won by A to H, in that order.
    static std::vector<M> lastSixteen() {
        std::vector<M> out;
        // The loser is the winner's letter in lower case: 'A' (id 165) beats 'a' (id 197). Round 4
        // is the last sixteen, and the number falls to 1 for the final.
        for (char c = 'A'; c <= 'H'; ++c) out.push_back({c, static_cast<char>(c + 'a' - 'A'), 4});
        return out;
    }
    // One digit per branch line, "1" where it is shown. The format argument is a plain prefix, and
    // the numbers appended to it run from 1 to n, so "m_pLine" with 2 reads m_pLine1 and m_pLine2.
    static std::string lines(QZ_LayerOnesFight* f, const char* format, int n) {
        std::string out;
        for (int i = 1; i <= n; ++i) {
            std::string name = format + std::to_string(i);
            out += shown(f, name.c_str()) ? "1" : "0";
        }
        return out;
    }
    // The digits stand for the four quarter-finals, the two semi-finals and the final, in that
    // order, so "1111000" means that just the quarter-finals can be replayed.
    static std::string replays(QZ_LayerOnesFight* f) {
        std::string out;
        for (const char* b : {"m_pReplay1_1Bt", "m_pReplay1_2Bt", "m_pReplay1_3Bt", "m_pReplay1_4Bt", "m_pReplay2_1Bt",
                              "m_pReplay2_2Bt", "m_pReplay3_1Bt"})
            out += shown(f, b) ? "1" : "0";
        return out;
    }
    // The two players' names joined, or "-" when the slot has no record.
    static std::string slot(QZ_LayerOnesFight* f, int i) {
        QZ_OnesRec* r = f->getSlot(i);
        return r ? r->getRoleOne()->getName() + r->getRoleTwo()->getName() : "-";
    }
    void history(uint8_t type, const std::vector<M>& matches) {
        testsupport::WireFrame f = wire().reply(12904);
        f.u8(type).u16(static_cast<uint16_t>(matches.size()));
        for (const M& m : matches) writeMatch(f, m);
        f.push();
        step();
    }
    QZ_LayerWindow* m_base = nullptr;
};

TEST_F(OnesBracketTest, QuarterFinalsGoUnderTheirPlayersAndWinnersHideTheirLines) {
    std::vector<M> list = lastSixteen();
    // The quarter-finals arrive as CD, AB, EF, GH, yet the slots read AB, CD, EF, GH. A match is
    // placed by the players who won the round before, not by its position in the reply.
    for (M q : {M{'C', 'D', 3}, M{'A', 'B', 3}, M{'E', 'F', 3}, M{'G', 'H', 3}}) list.push_back(q);
    state(9, list);
    QZ_LayerOnesFight* f = open();
    EXPECT_EQ(slot(f, 0) + slot(f, 1) + slot(f, 2) + slot(f, 3), "ABCDEFGH");
    EXPECT_EQ(lines(f, "m_pLine", 8), "01010101");
    EXPECT_EQ(lines(f, "m_pLine2_", 4), "1111");
    EXPECT_EQ(replays(f), "1111000");
    EXPECT_EQ(text(f, "m_pRound"), "10000224");
    EXPECT_EQ(text(f, "m_pTitle"), "T3");
    // The counter runs to one second past the end sent: 600 + 1 seconds is 10 minutes and 1
    // second.
    EXPECT_EQ(text(f, "m_pTimeCount"), "00:10:01");
    // Nodes are numbered from 1 in the order of the last sixteen, so node 3 holds C, the winner of
    // the third match.
    auto* bet = find<QZ_NodeOnesBet>(member(f, "m_pNode3"));
    ASSERT_NE(bet, nullptr);
    EXPECT_EQ(bet->getData()->getName(), "C");
}

TEST_F(OnesBracketTest, StatesOpenTheirReplaysAndTheFinalShowsTheChampion) {
    std::vector<M> list = lastSixteen();
    // A, D, E and G win the quarter-finals, D and E the semi-finals, and the final between D and E
    // ends 1 to 1.
    for (M q : {M{'A', 'B', 3}, M{'C', 'D', 3, 2}, M{'E', 'F', 3}, M{'G', 'H', 3}, M{'A', 'D', 2, 2}, M{'E', 'G', 2},
                M{'D', 'E', 1, 0}})
        list.push_back(q);
    // The same complete list is sent for each status, so a change in the buttons comes from the
    // status alone: 10 opens the quarter-finals, 11 adds the semi-finals, 12 and 0 add the final,
    // and 7 and 5 open none.
    struct Case {
        uint8_t status;
        const char* round;
        const char* buttons;
    } cases[] = {{7, "10000222", "0000000"}, {10, "10000225", "1111000"}, {11, "70000066", "1111110"},
                 {12, "10000227", "1111111"}, {0, "10000227", "1111111"}, {5, "10000229", "0000000"}};
    for (const Case& c : cases) {
        state(c.status, list);
        QZ_LayerOnesFight* f = open();
        SCOPED_TRACE(c.round);
        EXPECT_EQ(text(f, "m_pRound"), c.round);
        EXPECT_EQ(replays(f), c.buttons);
        // Statuses 12 and 0 both count as finished: the champion's name takes the place of the
        // count-down.
        bool final = c.status == 12 || c.status == 0;
        EXPECT_EQ(shown(f, "m_pEmperorName"), final);
        EXPECT_EQ(shown(f, "m_pTimeCount"), !final);
        if (final) {
            EXPECT_EQ(text(f, "m_pEmperorName"), "E") << "equal wins: role two";
            // D and E won their semi-finals: their lines hide; the final is undecided.
            EXPECT_EQ(lines(f, "m_pLine2_", 4), "1001");
            EXPECT_EQ(lines(f, "m_pLine3_", 2), "11");
        }
        // The screen is popped so that the next case builds a fresh one on the bare base window.
        f->popLayer(false);
        step();
    }
}

TEST_F(OnesBracketTest, CountDownShowsDaysAndPastTheEndAsksItsGroupAtMostOncePerFiveSeconds) {
    // 49 hours is two days and a bit. The part of a day counts as a whole one, so the screen shows
    // 3.
    state(7, {}, 0, kNow + 49 * 3600);
    QZ_LayerOnesFight* f = open();
    EXPECT_EQ(text(f, "m_pTimeCount"), "D3");
    // The open screen gets a state of the other group whose end has already passed. The request
    // below must carry this group, 1, and not the 0 it was opened with.
    state(7, {}, 1, kNow - 5);
    frames().runFor(1.1);
    EXPECT_EQ(wire().sentCount(12920), 1u);
    EXPECT_EQ(wire().lastSent(12920)->fields().u8(), 1) << "the group shown";
    EXPECT_EQ(text(f, "m_pTimeCount"), "00:00:00");
    // At one to four seconds after the first request a new reply still gives an end in the past.
    // The count stays at 1, so such a reply does not restart the wait.
    for (uint32_t t = 1; t < 5; ++t) {
        serverTime(kNow + t);
        state(7, {}, 1, kNow - 5);
        frames().runFor(1.1);
    }
    EXPECT_EQ(wire().sentCount(12920), 1u);
    // Six seconds after the first request the wait is over. The sent list was not cleared, so the
    // second request brings the count to 2.
    serverTime(kNow + 6);
    frames().runFor(1.1);
    EXPECT_EQ(wire().sentCount(12920), 2u);
}

TEST_F(OnesBracketTest, UndecidedMatchesGiveEmptyNodesAndJoinNoSearch) {
    std::vector<M> list = lastSixteen();
    // B and b draw, so nobody comes out of the second match. The quarter-final A against B is a
    // draw too, and the semi-final names x, who won no earlier match here.
    list[1].winner = 0;
    list.push_back({'A', 'B', 3, 0});
    list.push_back({'A', 'x', 2});
    state(9, list);
    QZ_LayerOnesFight* f = open();
    auto* empty = find<QZ_NodeOnesBet>(member(f, "m_pNode2"));
    ASSERT_NE(empty, nullptr);
    // The node itself is created even without a winner. Its data is null, which code reading a
    // node's role has to allow for.
    EXPECT_EQ(empty->getData(), nullptr);
    // The drawn quarter-final hides neither A's line nor B's. A does win the semi-final against x,
    // but no quarter-final winner leads there, so the first line of the second set stays as well.
    EXPECT_EQ(lines(f, "m_pLine", 2), "11");
    EXPECT_EQ(lines(f, "m_pLine2_", 1), "1");
}

TEST_F(OnesBracketTest, ButtonsAskByStateAndGroup) {
    state(6, lastSixteen(), 1);
    QZ_LayerOnesFight* f = open();
    wire().clearSent();
    clearPrompts();
    // In state 6 the last-eight button answers with a toast and sends no history request. In state
    // 12 the same press sends 12903.
    ASSERT_TRUE(press(f, "onEightClick"));
    EXPECT_TRUE(testsupport::promptedLine("toast(10000235)")) << prompts();
    EXPECT_EQ(wire().sentCount(12903), 0u);
    ASSERT_TRUE(press(f, "onSkyClick"));
    EXPECT_EQ(wire().sentCount(12920), 0u) << "the group shown is the state's own";
    state(12, lastSixteen(), 1);
    // The screen stays open across the new state and keeps group 1. The tab presses below depend
    // on this: earth is already shown and asks nothing, sky asks for group 0.
    ASSERT_EQ(f->getType(), 1);
    ASSERT_TRUE(press(f, "onEightClick"));
    ASSERT_NE(wire().lastSent(12903), nullptr);
    EXPECT_EQ(wire().lastSent(12903)->fields().u8(), 2) << "the earth last eight";
    QZ_Message::sharedQZ_Message()->removeALLMessage();  // the wait mask takes every touch
    ASSERT_TRUE(press(f, "onEarthClick"));
    EXPECT_EQ(wire().sentCount(12920), 0u);
    ASSERT_TRUE(press(f, "onSkyClick"));
    ASSERT_NE(wire().lastSent(12920), nullptr);
    EXPECT_EQ(wire().lastSent(12920)->fields().u8(), 0);
    // Prompts are removed again after the request just sent, so that a mask cannot swallow the
    // next press.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    clearPrompts();
    // The list holds just the last sixteen, so neither replay button has a match behind it. The
    // quarter-final button says so with a toast, the second semi-final button stays silent.
    ASSERT_TRUE(press(f, "onReplay1_1Click"));
    EXPECT_TRUE(testsupport::promptedLine("toast(10000233)")) << prompts();
    clearPrompts();
    ASSERT_TRUE(press(f, "onReplay2_2Click"));
    EXPECT_EQ(prompts(), "") << "an empty second semi-final does nothing";
    ASSERT_TRUE(press(f, "onBetResultClick"));
    EXPECT_TRUE(testsupport::promptedLine("toast(10000232)")) << prompts();
    // The bet flag decides what the button does: without it a toast, with it request 12810, whose
    // reply opens the record.
    QZ_EmperorDataManager::getInstance()->setIsBet(1);
    ASSERT_TRUE(press(f, "onBetResultClick"));
    EXPECT_EQ(wire().sentCount(12810), 1u);
    wire().reply(12811).u8(1).u16(0).push();
    step();
    EXPECT_NE(find<QZ_LayerWindow>(scene()), nullptr);
    EXPECT_EQ(f->getParent(), nullptr) << "the bet record covers the bracket";
}

TEST_F(OnesBracketTest, HistoriesReplaceEachOtherByTypeAndClosingForgetsThem) {
    state(12, lastSixteen());
    QZ_LayerOnesFight* f = open();
    clearPrompts();
    // An empty history gives a toast and opens no report.
    history(0, {});
    EXPECT_TRUE(testsupport::promptedLine("toast(10000234)")) << prompts();
    EXPECT_EQ(f->getReport(), nullptr);
    history(0, {{'A', 'a', 4}, {'B', 'b', 4}, {'C', 'c', 3}});
    QZ_LayerOnesReport* pre = f->getReport();
    ASSERT_NE(pre, nullptr);
    // The weak reference tells whether the report still exists without keeping it alive itself.
    engine::WeakRef<QZ_LayerOnesReport> preRef(pre);
    EXPECT_EQ(pre->getList()->count(), 5u) << "two round headers";
    history(0, {{'D', 'd', 4}});
    // The old report must be proved alive before the pointers are compared, since a new report
    // could have been given the same address.
    ASSERT_TRUE(preRef.alive());
    EXPECT_EQ(f->getReport(), pre) << "the same type is refreshed in place";
    // The second match has no role two (id 0), which makes it a bye.
    history(1, {{'A', 'B', 3}, {'x', 0, 3}});
    QZ_LayerOnesReport* eight = f->getReport();
    ASSERT_NE(eight, nullptr);
    EXPECT_EQ(eight->gettype(), 1);
    step();
    EXPECT_FALSE(preRef.alive()) << "another type replaces the report";
    EXPECT_EQ(find<QZ_LayerOnesReport>(scene()), eight);
    EXPECT_EQ(text(eight, "m_pTwoScore"), "0");
    TableView* table = eight->getTable();
    ASSERT_NE(table, nullptr);
    // Row 1 is the second match: unlike the preliminary list, this type has no round header in
    // front of its first match. The absent player's name, power and score show as dashes.
    TableViewCell* second = table->cellAtIndex(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(text(second, "m_pRoleTwo"), "--") << "a bye";
    EXPECT_EQ(text(second, "m_pTwoPower"), "--");
    EXPECT_EQ(text(second, "m_pTwoScore"), "--");
    eight->tableCellTouched(table, table->cellAtIndex(0));
    step();
    EXPECT_NE(find<QZ_LayerOnesReplay>(scene()), nullptr);
    // The detail opened by the row touch is closed before the report under it. Once the report
    // closes, the bracket's pointer must be null, or the next history would be handed to a window
    // that has gone.
    find<QZ_LayerOnesReplay>(scene())->onCloseClick(nullptr);
    step();
    eight->onCloseClick(nullptr);
    step();
    EXPECT_EQ(f->getReport(), nullptr);
}

TEST_F(OnesBracketTest, PreliminaryHistoryPagesWhileTheListMovesOnItsOwn) {
    QZ_LayerOnesReport* report = QZ_LayerOnesReport::create(0);
    ASSERT_NE(report, nullptr);
    m_base->pushLayer(report, false);
    // Builds one page of records. They share round 5, so no change of round falls inside the page.
    auto page = [](int matches) {
        engine::Array* list = engine::Array::create();
        for (int i = 0; i < matches; ++i) {
            QZ_OnesRec* r = QZ_OnesRec::create();
            r->setRound(5);
            QZ_OnesRec::addDescribe(list, r);
        }
        return list;
    };
    TableView* table = report->getTable();
    ASSERT_NE(table, nullptr);
    // Puts the list one row beyond an edge and reports the scroll. At the end the offset is +h. At
    // the top it is one row below the resting offset: with rows of 10, a view of 100 and 65 cells,
    // -560 instead of -550.
    auto pull = [&](bool end) {
        float h = table->getCellSize().height;
        float y = end ? h : table->getViewSize().height - (report->numberOfCellsInTableView(table) + 1) * h;
        table->getContainer()->setPosition(engine::Point(0, y));
        report->scrollViewDidScroll(table);
    };
    // A full page of 64 pulled at its end asks for the next start, 0 to 64 or 448 to 512. A short
    // page of 63 is the last one, and nothing is asked beyond 512. Pulled at the top, the start
    // goes back by 64 but not below 0, so 30 asks for 0, and a start of 0 asks nothing.
    struct Case {
        int pos, matches;
        bool end;
        int asked;  // -1 none
    } cases[] = {{0, 64, true, 64}, {0, 63, true, -1}, {512, 64, true, -1}, {448, 64, true, 512},
                 {64, 64, false, 0}, {0, 64, false, -1}, {30, 64, false, 0}};
    for (const Case& c : cases) {
        report->setPos(c.pos);
        report->onResetData(page(c.matches));
        // Cleared after the page is set, so that what lastSent returns can come only from the
        // pull.
        wire().clearSent();
        pull(c.end);
        const testsupport::WireRequest* r = wire().lastSent(12903);
        SCOPED_TRACE(c.pos);
        if (c.asked < 0) {
            EXPECT_EQ(r, nullptr);
            continue;
        }
        ASSERT_NE(r, nullptr);
        testsupport::WireFields fields = r->fields();
        EXPECT_EQ(fields.u8(), 0);
        EXPECT_EQ(fields.u16(), c.asked);
    }
}

TEST_F(OnesBracketTest, SupportListShowsPricesButtonsAndGrowsTheBackedRow) {
    // The level is set before the state arrives, because the prices are looked up while that reply
    // is handled. Level 45 falls in the row for 30, and group 0 pays its sky price, 300.
    role()->setLevel(45);
    writeTable("xml/support_cross.xml", "<root><item rolelevel=\"30\" moneysky=\"300\" moneyearth=\"400\"/></root>");
    state(5, {});
    QZ_LayerOnesFight* f = open();
    ASSERT_TRUE(press(f, "onPriceClick"));
    testsupport::WireFields p = wire().lastSent(12932)->fields();
    EXPECT_EQ(p.u16(), 0);
    EXPECT_EQ(p.u16(), 64);
    EXPECT_EQ(p.u8(), 0);
    wire().reply(12933).u16(2)
        .u32(201).str("P").u8(1).u16(50).u64(9).u64(100000000).u8(1).u16(0)
        .u32(202).str("Q").u8(0).u16(51).u64(9).u64(100000001).u8(1).u16(0)
        .u32(0).push();
    step();
    QZ_LayerOnesSupport* s = find<QZ_LayerOnesSupport>(scene());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(text(s, "m_pSupportMoney"), "300");
    TableView* table = s->getTable();
    ASSERT_NE(table, nullptr);
    // 100000000 is still written out in full; one more switches to the short form in units of a
    // hundred million with one decimal, here 1.0.
    EXPECT_EQ(text(table->cellAtIndex(0), "m_pMoney"), "100000000");
    EXPECT_EQ(text(table->cellAtIndex(1), "m_pMoney"), "M1.0");
    EXPECT_EQ(text(table->cellAtIndex(1), "m_pRoleLevel"), "[51]");
    EXPECT_TRUE(shown(table->cellAtIndex(0), "m_pNodeBet"));
    ASSERT_TRUE(press(table->cellAtIndex(1), "onBetClicked"));
    testsupport::WireFields b = wire().lastSent(12930)->fields();
    EXPECT_EQ(b.u32(), 202u);
    clearPrompts();
    // Code 4 is a refusal and gives a toast. Code 0 is followed by the id of the role now
    // supported.
    wire().reply(12931).u8(4).push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(10000089)")) << prompts();
    wire().reply(12931).u8(0).u32(202).push();
    step();
    auto* p0 = static_cast<QZ_OnesSupport*>(s->getList()->objectAtIndex(0));
    auto* p1 = static_cast<QZ_OnesSupport*>(s->getList()->objectAtIndex(1));
    // Just the supported row grows, by the player's own price: 100000001 + 300 = 100000301.
    EXPECT_EQ(p0->getPrice(), 100000000u);
    EXPECT_EQ(p1->getPrice(), 100000301u);
    EXPECT_FALSE(shown(table->cellAtIndex(0), "m_pNodeBet")) << "supporting someone hides every button";
    EXPECT_EQ(ones()->getSupportName(), "Q");
    EXPECT_EQ(ones()->getSupportPrice(), 300u);
    s->onCloseClick(nullptr);
    // The support was also stored in the manager, and the bracket shows it once it is uncovered.
    step(2);
    EXPECT_EQ(text(f, "m_pBetRole"), "Q");
    EXPECT_EQ(text(f, "m_pBetCoin"), "300");
}

TEST_F(OnesBracketTest, SupportRowsHideTheButtonOutsideStateFiveAndMarkTheChampion) {
    std::vector<M> list = lastSixteen();
    // A wins the final 2 to 0, so the champion has role id 165.
    list.push_back({'A', 'B', 1, 1});
    state(0, list);
    QZ_LayerOnesSupport* s = QZ_LayerOnesSupport::create();
    ASSERT_NE(s, nullptr);
    m_base->pushLayer(s, false);
    engine::Array* rows = engine::Array::create();
    // The rows carry no name, so the champion can be recognised by role id alone. The ids follow
    // the rule of writeMatch.
    for (uint32_t id : {100u + 'A', 100u + 'B'}) {
        QZ_OnesSupport* r = QZ_OnesSupport::create();
        r->setRoleID(id);
        rows->addObject(r);
    }
    s->onResetData(0, rows);
    TableView* table = s->getTable();
    EXPECT_TRUE(shown(table->cellAtIndex(0), "m_pNodeChampion"));
    EXPECT_FALSE(shown(table->cellAtIndex(1), "m_pNodeChampion"));
    EXPECT_FALSE(shown(table->cellAtIndex(0), "m_pNodeBet"));
}

TEST_F(OnesBracketTest, MatchDetailCountsWinsFightByFight) {
    testsupport::WireFrame f(0);
    f.str("One").str("Two").u16(3).u64(1).u64(2).u64(3).u32(1).u32(2).u64(1).u64(2).u8(5);
    f.u8(1).u8(1).u8(0).u8(0).u16(0).u16(0).u16(3).u8(1).u8(1).u8(0);
    std::vector<uint8_t> frame = f.bytes();
    // The first five bytes are the frame's header; the record reader starts at the match's own
    // first byte.
    SerBuffer b = testsupport::bufferOf(std::vector<uint8_t>(frame.begin() + 5, frame.end()));
    ReplyReader r(b);
    QZ_OnesRec* rec = QZ_OnesRec::create(r);
    QZ_LayerOnesReplay* detail = QZ_LayerOnesReplay::create(0, rec);
    ASSERT_NE(detail, nullptr);
    m_base->pushLayer(detail, false);
    // One attacks in fights 0 and 2, Two in fight 1. The bytes 1, 1, 0 mean that One wins the
    // first, Two wins the second as attacker and the third as defender: 1 to 2.
    EXPECT_EQ(text(detail, "m_pRoleOneScore"), "1");
    EXPECT_EQ(text(detail, "m_pRoleTwoScore"), "2");
    TableView* table = detail->getTable();
    ASSERT_NE(table, nullptr);
    std::string rows;
    for (unsigned i = 0; i < 3; ++i) {
        TableViewCell* cell = table->cellAtIndex(i);
        ASSERT_NE(cell, nullptr);
        // A row puts its attacker on the left with the score as it stands after that fight, so the
        // sides swap in the middle row while the counts run 1-0, 1-1, 1-2.
        rows += text(cell, "m_pRoleAtkName") + text(cell, "m_pAtkNum") + "-" + text(cell, "m_pDefNum") +
                text(cell, "m_pRoleDefName") + " ";
    }
    EXPECT_EQ(rows, "One1-0Two Two1-1One One1-2Two ");
    wire().clearSent();
    ASSERT_TRUE(press(table->cellAtIndex(1), "onRelayClick"));
    testsupport::WireFields fields = wire().lastSent(12905)->fields();
    EXPECT_EQ(fields.u64(), 2u);
    EXPECT_EQ(fields.u8(), 0);
    EXPECT_EQ(ones()->getReplayNameOne(), "Two") << "the fight row's attacker";
    // A record without fights still makes a window, and its table has no rows.
    QZ_OnesRec* none = QZ_OnesRec::create();
    QZ_LayerOnesReplay* empty = QZ_LayerOnesReplay::create(0, none);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->numberOfCellsInTableView(empty->getTable()), 0u);
}

}  // namespace
}  // namespace arenatest
