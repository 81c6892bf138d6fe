// The cross-server contest's sign-up screen: the stage panels, the count-down (asking again at
// most once per 5 s), the qualified names, the live feed keeping its place, the player list, the
// hand-over to the bracket and the leave of the newest watching screen; the match row's replay,
// the player list's rows and the rule text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "Common/TableView.h"
#include "Game/Arena/QZ_KingFightUnitDescrible.h"
#include "Game/Arena/QZ_LayerOnesHelp.h"
#include "Game/Arena/QZ_LayerOnesJonin.h"
#include "Game/Arena/QZ_LayerOnesRankList.h"
#include "Game/Arena/QZ_NodeOnesRpUnit.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/Arena/QZ_OnesRec.h"
#include "Game/Arena/QZ_OnesReplayUint.h"
#include "Game/Arena/QZ_OnesRole.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/RichBox.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "support/Prompts.h"

namespace arenatest {
namespace {

// The tests act as the server: they push frames over the wire, let the screens react, and read
// back labels, rows and requests. state() sends a State, open() then puts a sign-up screen on the
// shared window layer, and qualified() and newMatch() feed its list while it watches. These
// helpers end with a step, so their effects are in place when the checks run. The usual order is
// state() before open(), because the new screen shows the stage last received.
struct State {
    // The stage cases below fill the members by position, so a member added in the middle would
    // shift the values of those rows.
    uint8_t status = 2;
    int64_t end = kNow + 3600;  // server time; 0 none
    uint8_t sign = 0;
    // With status 4, 1 makes a new screen list the names carried by the state itself instead of
    // showing the live feed.
    uint8_t preOver = 0;
    // With status 4 this picks the description: 1 gives 10000242 and 0 gives 10000244.
    uint8_t allOK = 1;
    std::vector<std::string> sky, earth;
};

class OnesScreensTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // Formats that make the inserted value visible: T%d turns the 3 of the state frame into
        // "T3", and W%s turns the winner B into "WB". Where a check expects a bare number such as
        // "10000238", it looks for the text's id.
        loadTexts(arenaTexts() + "10000236=T%d\n10000237=L%d\n10000245=D%d\n30000609=%s-%s\n30000610=W%s\n");
        QZ_OnesData::getInstance();
        m_base = QZ_LayerWindow::create();
        scene()->addChild(m_base);
        // Drops what the set-up sent, so the counts in the tests start from zero.
        wire().clearSent();
    }
    void TearDown() override {
        // The screens go first, with a step to finish their leaving, while the data object and the
        // wire still exist: a watching screen sends 12923 as it goes.
        scene()->removeAllChildrenWithCleanup(true);
        step();
        QZ_OnesData::destroyInstance();
        ArenaTest::TearDown();
    }
    static QZ_OnesData* ones() { return QZ_OnesData::getInstance(); }
    void state(const State& s) {
        // The order and widths of these writes are the frame's layout, so they must match what the
        // reader takes. Only the members of State vary; the fixed 3 is the number the title shows.
        // Each name list is a 16-bit count followed by that many strings.
        testsupport::WireFrame f = wire().reply(12921);
        f.u8(s.status).u32(static_cast<uint32_t>(s.end)).u16(3).u8(s.sign).u16(0).str("").u32(0).u32(0).u8(0);
        f.u8(s.preOver).u8(s.allOK).u16(static_cast<uint16_t>(s.sky.size()));
        for (const std::string& n : s.sky) f.str(n);
        f.u16(static_cast<uint16_t>(s.earth.size()));
        for (const std::string& n : s.earth) f.str(n);
        f.push();
        step();
    }
    // The pointer is only borrowed. Tests stop using a screen once it has been popped and a step
    // has run.
    QZ_LayerOnesJonin* open() {
        QZ_LayerOnesJonin* j = QZ_LayerOnesJonin::create();
        m_base->pushLayer(j, false);
        step();
        return j;
    }
    // The rows as R<round> for matches and header texts, joined by "|".
    static std::string rows(engine::Array* list) {
        std::string out;
        for (engine::Ref* o : *list) {
            // The separator is added before the type is known, so after the first entry an object
            // of another type leaves an empty piece and the comparison fails. A header 10000248
            // and a match of round 5 give "10000248|R5".
            if (!out.empty()) out += "|";
            if (auto* r = dynamic_cast<QZ_OnesRec*>(o)) out += "R" + std::to_string(r->getRound());
            else if (auto* d = dynamic_cast<QZ_KingFightUnitDescrible*>(o)) out += d->getDescrible();
        }
        return out;
    }
    // Blank names are sent as they are, since the screen has to show a place for them.
    void qualified(const std::vector<std::string>& sky, const std::vector<std::string>& earth) {
        testsupport::WireFrame f = wire().push(12907);
        f.u16(static_cast<uint16_t>(sky.size()));
        for (const std::string& n : sky) f.str(n);
        f.u16(static_cast<uint16_t>(earth.size()));
        for (const std::string& n : earth) f.str(n);
        f.push();
        step();
    }
    // Pushes one match of A against B. The replay ids run 40, 41 and so on; with fights 0 both the
    // id list and the closing byte list are empty while the rest of the frame stays the same.
    void newMatch(uint8_t round, uint16_t fights = 1) {
        testsupport::WireFrame f = wire().push(12901);
        // Each count of fights must agree with the loop that follows it, or the fields after it
        // would be read from the wrong place.
        f.str("A").str("B").u16(fights);
        for (uint16_t i = 0; i < fights; ++i) f.u64(40 + i);
        f.u32(1).u32(2).u64(1).u64(2).u8(round).u8(1).u8(1).u8(0).u8(0).u16(1).u16(1).u16(fights);
        for (uint16_t i = 0; i < fights; ++i) f.u8(1);
        f.push();
        step();
    }
    QZ_LayerWindow* m_base = nullptr;
};

TEST_F(OnesScreensTest, SignUpOpenShowsTheButtonUntilTheSignUpSucceeds) {
    // The limit has to be set before the screen opens; 35 comes back as "L35".
    role()->setRoleOnesSignLimit(35);
    state({});
    QZ_LayerOnesJonin* j = open();
    EXPECT_EQ(text(j, "m_pOnesTitle"), "T3");
    EXPECT_TRUE(shown(j, "m_pButton"));
    EXPECT_EQ(text(j, "m_pLabelSignLimit"), "L35");
    EXPECT_EQ(text(j, "m_pLabelDes"), "10000238");
    EXPECT_FALSE(shown(j, "m_pNodeGoing"));
    ASSERT_TRUE(press(j, "onJoinClick"));
    EXPECT_EQ(wire().sentCount(12910), 1u);
    // Any result but 0 would do for a refusal here; 4 is just one of them, and the button must
    // survive it.
    wire().reply(12911).u8(4).push();
    step();
    EXPECT_TRUE(shown(j, "m_pButton")) << "a refusal keeps the button";
    wire().reply(12911).u8(0).push();
    step();
    // No new state frame was sent, so the success reply alone has to hide the button and change
    // the limit text.
    EXPECT_FALSE(shown(j, "m_pButton"));
    EXPECT_EQ(text(j, "m_pLabelSignLimit"), "10000241");
}

TEST_F(OnesScreensTest, StagesShowTheirTexts) {
    struct Case {
        State s;
        const char* des;
        const char* limit;
    } cases[] = {
        {{1, kNow + 60, 0, 0, 1, {}, {}}, "10000239", ""},
        {{3, kNow + 60, 1, 0, 1, {}, {}}, "10000240", "10000241"},
        {{3, kNow + 60, 0, 0, 0, {}, {}}, "10000230", ""},
        {{4, kNow + 60, 1, 0, 1, {}, {}}, "10000242", "  "},
        {{4, kNow + 60, 1, 0, 0, {}, {}}, "10000244", "  "},
        {{2, kNow + 60, 1, 0, 1, {}, {}}, "10000238", "10000241"},
    };
    for (const Case& c : cases) {
        state(c.s);
        QZ_LayerOnesJonin* j = open();
        SCOPED_TRACE(c.des);
        EXPECT_EQ(text(j, "m_pLabelDes"), c.des);
        // A row without a limit text leaves that label unchecked. The two spaces of the status 4
        // rows are real text and must match exactly.
        if (*c.limit) {
            EXPECT_EQ(text(j, "m_pLabelSignLimit"), c.limit);
        }
        // The button needs status 2 together with sign 0, and no row has that pair: the last one
        // has status 2 but is already signed up.
        EXPECT_FALSE(shown(j, "m_pButton"));
        EXPECT_EQ(j->getWatching(), c.s.status == 4);
        // Popped before the next round, so that the following open() does not pile its screen on
        // this one.
        j->popLayer(false);
        step();
    }
}

TEST_F(OnesScreensTest, CountDownShowsDaysFromADayOn) {
    // 25 h 1 min 1 s is a little over one day and shows "D2", so the started day counts as a whole
    // one. 23:59:59 is one second short of a day and still shows as a clock, and 100 s is 1 min 40
    // s.
    struct Case {
        int64_t left;
        const char* shown;
    } cases[] = {{25 * 3600 + 61, "D2"}, {23 * 3600 + 59 * 60 + 59, "23:59:59"}, {100, "00:01:40"}};
    for (const Case& c : cases) {
        State s;
        // For 100 s left the frame carries kNow + 99, and the added second brings the label to
        // "00:01:40".
        s.end = kNow + c.left - 1;  // the manager adds one
        state(s);
        QZ_LayerOnesJonin* j = open();
        EXPECT_EQ(text(j, "m_pTimeTick"), c.shown);
        j->popLayer(false);
        step();
    }
    State none;
    // Without an end the label is a single space, not a count-down standing at zero.
    none.end = 0;
    state(none);
    EXPECT_EQ(text(open(), "m_pTimeTick"), " ");
}

TEST_F(OnesScreensTest, PastTheEndAsksAtMostOncePerFiveSeconds) {
    State s;
    // An end already past makes the opening itself send the first 12920, and the label stops at
    // zero instead of going negative.
    s.end = kNow - 5;
    state(s);
    QZ_LayerOnesJonin* j = open();
    EXPECT_EQ(wire().sentCount(12920), 1u);
    EXPECT_EQ(text(j, "m_pTimeTick"), "00:00:00");
    // Each state reply still past resets the screen, which runs the count-down at once.
    for (uint32_t t = 1; t < 5; ++t) {
        // The first request went out at kNow, so at kNow + 1 to kNow + 4 fewer than 5 s have
        // passed and the count must stay at 1, even though each state resets the screen. The limit
        // must therefore outlast a reset.
        serverTime(kNow + t);
        state(s);
        frames().runFor(1);
    }
    EXPECT_EQ(wire().sentCount(12920), 1u);
    // Exactly 5 s after the first request the next may go. No state is pushed this time, so the
    // running count-down has to ask by itself.
    serverTime(kNow + 5);
    frames().runFor(1);
    EXPECT_EQ(wire().sentCount(12920), 2u);
    EXPECT_EQ(wire().lastSent(12920)->fields().u8(), 0);
}

TEST_F(OnesScreensTest, QualifiedNamesGoInPairsUnderTheirHeaders) {
    State s;
    s.status = 4;
    state(s);
    QZ_LayerOnesJonin* j = open();
    // Three names make a full pair and a single. The five others pair as D with a blank, a blank
    // with E, and a blank alone: a blank shows six dashes in second place and five in first place
    // or alone.
    qualified({"A", "B", "C"}, {"D", "", "", "E", ""});
    EXPECT_TRUE(shown(j, "m_pNodeGoing"));
    EXPECT_TRUE(shown(j, "m_pNodeLive"));
    EXPECT_EQ(rows(j->getRows()), "10000248|A       B|C|10000249|D       ------|-----       E|-----");
    // The preliminaries over: the manager's lists, while the live feed is not shown.
    s.preOver = 1;
    // The second list stays empty, yet its header 10000249 still closes the rows.
    s.sky = {"S1", "S2", "S3"};
    state(s);
    QZ_LayerOnesJonin* k = open();
    EXPECT_EQ(text(k, "m_pLabelDes"), "10000243");
    EXPECT_TRUE(shown(k, "m_pNodeOver"));
    EXPECT_EQ(rows(k->getRows()), "10000248|S1       S2|S3|10000249");
}

TEST_F(OnesScreensTest, LiveFeedKeepsTheRowsInView) {
    State s;
    s.status = 4;
    state(s);
    QZ_LayerOnesJonin* j = open();
    newMatch(5);
    TableView* table = j->getTable();
    ASSERT_NE(table, nullptr);
    // With the match before the loop this makes 21 matches of one round under a single header,
    // hence 22 rows.
    for (int i = 0; i < 20; ++i) newMatch(5);
    EXPECT_EQ(j->getRows()->count(), 22u);
    float h = table->getCellSize().height;
    ASSERT_GT(h, 0);
    // The rows must be taller than the view, or there would be nothing to scroll and the offsets
    // below would prove nothing.
    ASSERT_GT(22 * h, table->getViewSize().height);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, 0) << "the newest row at the bottom";
    // Scrolls four rows away from the newest. New rows come in at the bottom, so the offset has to
    // move by their height for the same rows to stay in view: two rows take -4h to -6h, and one
    // more takes it to -7h.
    table->setContentOffset(engine::Point(0, -4 * h));
    newMatch(4);  // a header and a match
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -6 * h);
    newMatch(4);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -7 * h);
    // At offset 0 the reader is following the newest row, so a further match must leave the offset
    // at 0.
    table->setContentOffset(engine::Point(0, 0));
    newMatch(4);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, 0);
}

TEST_F(OnesScreensTest, MatchRowReplaysItsFirstFightAndARowWithoutFightsNothing) {
    State s;
    s.status = 4;
    state(s);
    QZ_LayerOnesJonin* j = open();
    // Row 0 is the round's header, row 1 this match with replay ids 40 and 41, and row 2 the match
    // without fights; both have round 5, so no second header comes between them.
    newMatch(5, 2);
    newMatch(5, 0);
    auto* rec = dynamic_cast<QZ_OnesRec*>(j->getRows()->objectAtIndex(1));
    ASSERT_NE(rec, nullptr);
    QZ_NodeOnesRpUnit* row = QZ_NodeOnesRpUnit::create(rec);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(row, "m_pFighter"), "A-B");
    EXPECT_EQ(text(row, "m_pWiner"), "WB") << "bytes 1 and 1: one fight each, role two on equal wins";
    row->setIsPre(true);
    wire().clearSent();
    row->onClickReport(nullptr, 0);
    const testsupport::WireRequest* r = wire().lastSent(12905);
    ASSERT_NE(r, nullptr);
    testsupport::WireFields f = r->fields();
    // 40 is the first of the two ids, so the click replays the first fight.
    EXPECT_EQ(f.u64(), 40u);
    EXPECT_EQ(f.u8(), 1);
    // The names are kept in the data object as the request goes out, since the request fields
    // checked here hold only the id and a byte.
    EXPECT_EQ(ones()->getReplayNameOne(), "A");
    EXPECT_EQ(ones()->getReplayNameTwo(), "B");
    QZ_NodeOnesRpUnit* empty = QZ_NodeOnesRpUnit::create(j->getRows()->objectAtIndex(2));
    ASSERT_NE(empty, nullptr);
    wire().clearSent();
    // With an empty id list there is nothing to ask for, and the click must not read a first
    // element.
    empty->onClickReport(nullptr, 0);
    EXPECT_EQ(wire().sentCount(12905), 0u);
}

TEST_F(OnesScreensTest, PlayerListOpensWithNamesAndServers) {
    state({});
    QZ_LayerOnesJonin* j = open();
    ASSERT_TRUE(press(j, "onEarthClick"));
    EXPECT_EQ(wire().lastSent(12924)->fields().u8(), 3);
    clearPrompts();
    // An empty list brings only a toast.
    wire().reply(12925).u8(3).u16(0).push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(10000247)")) << prompts();
    // Each entry is a name and a 16-bit number. The blank second entry is skipped, leaving A, B, C
    // and D: two rows of two under the header make 3 cells.
    wire().reply(12925).u8(3).u16(5).str("A").u16(0).str("").u16(1).str("B").u16(0).str("C").u16(0).str("D").u16(0).push();
    step();
    auto* list = find<QZ_LayerOnesRankList>(scene());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(text(list, "m_pListName"), "10000459");
    TableView* table = list->getTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(list->numberOfCellsInTableView(table), 3u) << "four names: a header and two rows";
    EXPECT_EQ(text(table, "m_pLabelDes"), "10000249");
    EXPECT_EQ(j->getParent(), nullptr) << "the sign-up screen waits beneath, out of the tree";
    // An odd count rounds up: five names need three rows, and the header makes 4 cells. The 0
    // selects the other title, 10000458.
    QZ_LayerOnesRankList* five = QZ_LayerOnesRankList::create(engine::Array::createWithObjects(
        engine::String::create("1"), engine::String::create("2"), engine::String::create("3"), engine::String::create("4"),
        engine::String::create("5")), 0);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->numberOfCellsInTableView(five->getTable()), 4u);
    EXPECT_EQ(text(five, "m_pListName"), "10000458");
}

TEST_F(OnesScreensTest, ABracketStateHandsOverAndOnlyTheNewestWatchingScreenLeaves) {
    State s;
    s.status = 4;
    state(s);
    QZ_LayerOnesJonin* older = open();
    QZ_LayerOnesJonin* newer = QZ_LayerOnesJonin::create();
    // Added as a plain child so that the older screen stays in the tree; a pushed layer would take
    // it out, as the player list does.
    m_base->addChild(newer);
    wire().clearSent();
    older->popLayer(false);
    step();
    EXPECT_EQ(wire().sentCount(12923), 0u) << "a newer sign-up screen exists";
    // Now the last watching screen goes, and only this one tells the server.
    newer->removeFromParentAndCleanup(true);
    step();
    EXPECT_EQ(wire().sentCount(12923), 1u);

    s.status = 2;
    state(s);
    QZ_LayerOnesJonin* unwatched = open();
    wire().clearSent();
    unwatched->popLayer(false);
    step();
    EXPECT_EQ(wire().sentCount(12923), 0u) << "it never showed the preliminaries";

    // In the main scene a state of the bracket reopens screen 36, after the dispatch.
    QZ_SceneMain* main = runMain();
    ASSERT_NE(main, nullptr);
    s.status = 4;
    state(s);
    main->enterLayer(3, 36, false);
    step();
    ASSERT_NE(find<QZ_LayerOnesJonin>(runningScene()), nullptr);
    clearPrompts();
    s.status = 0;
    state(s);
    EXPECT_TRUE(testsupport::promptedLine("toast(10000246)")) << prompts();
    ASSERT_NE(find<QZ_LayerOnesJonin>(runningScene()), nullptr) << "state 0 keeps the screen";
    wire().clearSent();
    s.status = 5;
    state(s);
    // state() already ran one step; this further one lets the reopening, which waits until the
    // frame has been dispatched, take effect.
    step();
    EXPECT_EQ(find<QZ_LayerOnesJonin>(runningScene()), nullptr);
    // The hand-over also counts as a leave, and it is sent once.
    EXPECT_EQ(wire().sentCount(12923), 1u);
}

TEST_F(OnesScreensTest, HelpTurnsBracesIntoMarkupAndNoTextLeavesItEmpty) {
    writeTable("xml/kingsever_help_content.xml", "<root des=\"{br}rules\"/>");
    QZ_LayerOnesHelp* help = QZ_LayerOnesHelp::create();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getRichBox()->getRbContent().text, "<br>rules");
    // The root has no des attribute now. The second create() must show nothing, so the text is
    // read again for each screen and not kept from the first.
    writeTable("xml/kingsever_help_content.xml", "<root other=\"x\"/>");
    QZ_LayerOnesHelp* none = QZ_LayerOnesHelp::create();
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getRichBox()->getRbContent().text, "");
}

}  // namespace
}  // namespace arenatest
