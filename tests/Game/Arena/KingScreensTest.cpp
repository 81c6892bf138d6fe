// The king contest's screens: the main screen's panels, placing and count-down (asking again at
// most once per 5 s), the live list keeping its place, the history's groups and paging, the
// ranking's paging and rows, the buff table and the quit of the newest screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "Common/SerBuffer.h"
#include "Common/TableView.h"
#include "Game/Arena/QZ_KingDataManager.h"
#include "Game/Arena/QZ_KingFightUnit.h"
#include "Game/Arena/QZ_KingFightUnitDescrible.h"
#include "Game/Arena/QZ_KingRankUnit.h"
#include "Game/Arena/QZ_LayerKing.h"
#include "Game/Arena/QZ_LayerKingAddBuffer.h"
#include "Game/Arena/QZ_LayerKingRank.h"
#include "Game/Arena/QZ_LayerKingRankUnit.h"
#include "Game/Arena/QZ_LayerKingReport.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "support/Prompts.h"

namespace arenatest {
namespace {

// One fight of a history reply. The top bit of type tells who won: 0x81 makes the first name the
// winner and 0x01 the second. The rest is the group, with 1 for the final, 2 for the round before
// it, and so on.
struct Fight {
    std::string first, second;
    uint8_t type;
};

// Screens are pushed onto m_base and read the manager, so a test normally calls enter() to feed it
// a 12102 reply and then open() to build the screen. Labels and panels are then looked up by
// member name.
class KingScreensTest : public ArenaTest {
protected:
    // The added texts turn arguments into short strings such as P8 or H8,4, so a test can compare
    // the numbers a label was given. VIP level 2 is enough for the contest's panels. The sent list
    // is cleared last, so requests made during set-up do not count in a test.
    void SetUp() override {
        ArenaTest::SetUp();
        loadTexts(arenaTexts() + "10000518=P%d\n10000358=H%d,%d\n10000524=W%s\n10000525=B%d|%s\n10000521=U%d\n");
        QZ_KingDataManager::getInstance();
        m_base = QZ_LayerWindow::create();
        scene()->addChild(m_base);
        role()->setVipLevel(2);
        wire().clearSent();
    }
    // The screens are removed and a step is run before the manager is destroyed, because a closing
    // screen can still send its quit request and consults the manager's state.
    void TearDown() override {
        scene()->removeAllChildrenWithCleanup(true);
        step();
        QZ_KingDataManager::destroyInstance();
        ArenaTest::TearDown();
    }
    static QZ_KingDataManager* king() { return QZ_KingDataManager::getInstance(); }
    // Answers 12102 with the fields in wire order. The begin time goes out as 32 bits. The step
    // afterwards lets the reply be handled before the test looks at anything.
    void enter(int64_t begin, uint8_t state, uint8_t round, bool joined, uint16_t lastPlacing = 0) {
        wire().reply(12102).u32(static_cast<uint32_t>(begin)).u8(state).u8(round).u16(30).u32(4).str("Cao")
            .u16(lastPlacing).u8(2).u8(joined ? 1 : 0).u16(12).push();
        step();
    }
    QZ_LayerKing* open() {
        QZ_LayerKing* k = QZ_LayerKing::create();
        m_base->pushLayer(k, false);
        step();
        return k;
    }
    static std::string text(engine::Node* root, const char* name) {
        auto* label = dynamic_cast<engine::LabelTTF*>(member(root, name));
        return label ? label->getString() : "<none>";
    }
    // False also stands for a node that was not found, so an EXPECT_FALSE on this does not prove
    // that the node exists.
    static bool shown(engine::Node* root, const char* name) {
        engine::Node* n = member(root, name);
        return n && n->isVisible();
    }
    // Answers 12151 with a count and then the fights, each with the same u64 of 5. The reply does
    // not carry a start row; a paging test therefore calls cs_king_history first to set the one
    // the page belongs to.
    void history(const std::vector<Fight>& fights) {
        testsupport::WireFrame f = wire().reply(12151);
        f.u16(static_cast<uint16_t>(fights.size()));
        for (const Fight& x : fights) f.str(x.first).str(x.second).u8(x.type).u64(5);
        f.push();
        step();
    }
    // The list as F<first name> and separator texts.
    static std::string rows(engine::Array* list) {
        std::string out;
        // The array order is kept and just the first name of a fight is written, so tests give
        // each fight they want to tell apart its own first name.
        for (engine::Ref* o : *list) {
            if (!out.empty()) out += " ";
            if (auto* f = dynamic_cast<QZ_KingFightUnit*>(o)) out += "F" + f->getFirstName();
            else if (auto* d = dynamic_cast<QZ_KingFightUnitDescrible*>(o)) out += d->getDescrible();
        }
        return out;
    }
    // Held by the scene and made anew in SetUp; the pointer is good until TearDown empties the
    // scene.
    QZ_LayerWindow* m_base = nullptr;
};

// Places 1 and 2 have their own texts. From 3 on, the place is rounded up to the size of its
// group: 3 gives P4 and 5 gives P8. The limit is 512, so 513 shows "--" just like 0, which means
// no placing.
TEST_F(KingScreensTest, LastPlacingShowsItsGroup) {
    struct Case {
        uint16_t placing;
        const char* shown;
    } cases[] = {{1, "10000516"}, {2, "10000517"}, {3, "P4"}, {5, "P8"}, {512, "P512"}, {513, "--"}, {0, "--"}};
    for (const Case& c : cases) {
        enter(kNow + 60, 2, 2, false, c.placing);
        QZ_LayerKing* k = open();
        EXPECT_EQ(text(k, "m_pNowRank"), c.shown) << c.placing;
        k->popLayer(false);
        step();
    }
}

// The reply says signed up, yet at VIP level 1 the VIP panel wins. The checks then go down the
// order by changing one condition at a time.
TEST_F(KingScreensTest, PanelsVipFirstThenSignedUpThenSignUpElseClosed) {
    role()->setVipLevel(1);
    enter(kNow + 60, 1, 1, true, 5);
    QZ_LayerKing* k = open();
    EXPECT_TRUE(shown(k, "m_pNodeNeedVip"));
    EXPECT_FALSE(shown(k, "m_pNodeJoined"));
    // A last placing of 5 would read P8 at level 2; below the needed level it is withheld.
    EXPECT_EQ(text(k, "m_pNowRank"), "--");
    role()->setVipLevel(2);
    // The level was set directly on the role, with no reply to make the screen redraw, so the
    // redraw is called by hand.
    k->onResetWnd();
    EXPECT_TRUE(shown(k, "m_pNodeJoined"));
    EXPECT_EQ(text(k, "m_pRank"), "-");
    EXPECT_EQ(text(k, "m_pAddBuff"), "U20");
    enter(kNow + 60, 1, 2, false);
    step();
    EXPECT_TRUE(shown(k, "m_pNodeJoin"));
    // Differs from the reply before it in the state alone, 1 to 2, which closes the sign-up.
    enter(kNow + 60, 2, 2, false);
    step();
    EXPECT_TRUE(shown(k, "m_pNodeFull"));
}

// 360000 seconds must read as 100 hours; hours taken modulo a day would show 4:00:00.
TEST_F(KingScreensTest, CountDownHoursAreNotWrapped) {
    enter(kNow + 100 * 3600, 1, 1, false);
    QZ_LayerKing* k = open();
    EXPECT_EQ(text(k, "m_pTimeStr"), "100:00:00");
}

// While the begin time lies in the past and the state has not moved on, the screen asks for the
// state again with 12101. The limit is measured in server time, which the test sets by hand.
TEST_F(KingScreensTest, PastBeginShowsZeroAndAsksAtMostOncePerFiveSeconds) {
    enter(kNow - 5, 1, 1, false);
    QZ_LayerKing* k = open();
    EXPECT_EQ(text(k, "m_pTimeStr"), "0:00:00");
    // The extra 0.05 s carries the run safely past a full second of the count-down.
    frames().runFor(1.05);
    EXPECT_EQ(wire().sentCount(12101), 1u);
    serverTime(kNow + 1);
    // The answer still has a begin time in the past, so the reason to ask remains. The limit has
    // to outlast the reply, or each answer would set off the next request.
    enter(kNow - 5, 1, 1, false);
    step();
    // Three seconds after kNow is inside the limit, so two more seconds of count-down add no
    // request. At six seconds the limit is over and the second one goes out.
    serverTime(kNow + 3);
    frames().runFor(2.05);
    EXPECT_EQ(wire().sentCount(12101), 1u);
    EXPECT_EQ(text(k, "m_pTimeStr"), "0:00:00");
    serverTime(kNow + 6);
    frames().runFor(1.05);
    EXPECT_EQ(wire().sentCount(12101), 2u);
}

TEST_F(KingScreensTest, FightsUnderWayStopTheCountDown) {
    // The same past begin time as in the test above, but state 3 means the fights have begun, so
    // there is nothing to ask for.
    enter(kNow - 5, 3, 2, true);
    QZ_LayerKing* k = open();
    frames().runFor(3);
    EXPECT_EQ(wire().sentCount(12101), 0u);
    EXPECT_EQ(text(k, "m_pTimeStr"), " ");
    EXPECT_TRUE(shown(k, "m_pGoing"));
    ASSERT_NE(k->getLiveTable(), nullptr);
}

// New rows join at the bottom of the content. To hold the same rows in view, the offset has to
// fall by one row height for each row added, not for each fight.
TEST_F(KingScreensTest, LiveListKeepsTheRowsInViewByEveryAddedRow) {
    enter(kNow, 3, 2, true);
    QZ_LayerKing* k = open();
    TableView* table = k->getLiveTable();
    ASSERT_NE(table, nullptr);
    auto pushFight = [&](uint8_t type) {
        wire().push(12130).str("a").str("b").u8(type).u64(1).push();
        step();
    };
    // Twenty fights of one type share one header, which makes the 21 rows counted below.
    for (int i = 0; i < 20; ++i) pushFight(5);
    float h = table->getCellSize().height;
    ASSERT_GT(h, 0);
    // The content must be taller than the view, otherwise there would be no scroll position to
    // keep.
    ASSERT_GT(21 * h, table->getViewSize().height);
    // Four rows now lie hidden below the view. Two added rows make it six, and three more make it
    // nine.
    table->setContentOffset(engine::Point(0, -4 * h));
    pushFight(3);  // header and fight: two rows
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -6 * h);
    pushFight(1);  // header, fight, winner line
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -9 * h);
    table->setContentOffset(engine::Point(0, 0));
    pushFight(1);  // at the bottom it stays there
    EXPECT_FLOAT_EQ(table->getContentOffset().y, 0);
}

// In the list a group's header comes after its fights, and the winner line stands before the
// final.
TEST_F(KingScreensTest, HistoryGroupsUnderHeadersAndAReplyBelowTheFinalStartsWithoutOne) {
    enter(kNow + 60, 1, 4, true);
    QZ_LayerKing* k = open();
    // The top bit is set, so the first name wins and the line reads Wf. The next reply has 0x01
    // and names the second, Wg.
    history({{"f", "g", 0x81}});
    ASSERT_NE(k->getReport(), nullptr);
    EXPECT_EQ(rows(k->getReport()->getFullList()), "Wf Ff 10000357");
    history({{"f", "g", 0x01}, {"s", "t", 2}, {"u", "v", 2}});
    EXPECT_EQ(rows(k->getReport()->getFullList()), "Wg Ff 10000357 Fs Fu 10000356");
    // Without a final in the reply there is no winner to name, so the list begins with a fight.
    history({{"s", "t", 2}, {"u", "v", 2}});
    EXPECT_EQ(rows(k->getReport()->getFullList()), "Fs Fu 10000356");
    // A group's header gives the fighters before and after it as powers of two: type 3 is 8 to 4,
    // type 4 is 16 to 8.
    history({{"s", "t", 3}, {"ZhaoYun", "v", 3}, {"w", "x", 4}});
    EXPECT_EQ(rows(k->getReport()->getFullList()), "Fs FZhaoYun H8,4 Fw H16,8");
    // The own list holds the fights with the player's name but keeps the header of type 4, where
    // the player has none.
    EXPECT_EQ(rows(k->getReport()->getOwnList()), "FZhaoYun H8,4 H16,8");
    clearPrompts();
    // An empty reply prompts and leaves the list that was there, instead of clearing it.
    history({});
    EXPECT_TRUE(testsupport::promptedLine("toast(70000060)")) << prompts();
    EXPECT_EQ(rows(k->getReport()->getFullList()), "Fs FZhaoYun H8,4 Fw H16,8");
}

// In round one there are no results of this contest yet, so the first field of 12150 asks for the
// other one. The second tab opens from round 3 and the third from round 4.
TEST_F(KingScreensTest, HistoryButtonAsksTheLastContestInRoundOneAndTabsFollowTheRound) {
    enter(kNow + 60, 1, 1, true);
    QZ_LayerKing* k = open();
    k->onReportClick(nullptr, 0);
    EXPECT_EQ(wire().lastSent(12150)->fields().u8(), 1);
    struct Case {
        uint8_t round;
        bool two, three;
    } cases[] = {{2, false, false}, {3, true, false}, {4, true, true}};
    for (const Case& c : cases) {
        enter(kNow + 60, 1, c.round, true);
        k->onReportClick(nullptr, 0);
        history({{"a", "b", 3}});
        QZ_LayerKingReport* report = k->getReport();
        ASSERT_NE(report, nullptr);
        // The report click has sent its own 12150, so the list is cleared to count just what the
        // tabs send.
        wire().clearSent();
        clearPrompts();
        report->onStarTowListClick(nullptr);
        report->onStarThreeListClick(nullptr);
        // Each open tab sends one request. In round 3 that is 1 + 0 = 1, and the refused tab
        // accounts for the toast.
        EXPECT_EQ(wire().sentCount(12150), static_cast<size_t>(c.two) + static_cast<size_t>(c.three)) << +c.round;
        EXPECT_EQ(testsupport::promptedLine("toast(70000064)"), !c.two || !c.three) << +c.round;
    }
}


// A page has 64 rows. Going back from 64 asks for 0, and from 30 it is held at 0 rather than going
// negative. Going forward from 448 asks for 512, which is the last start. A page of 63 rows is
// short, so nothing follows it.
TEST_F(KingScreensTest, HistoryPagesInFullModeWhileTheListMovesOnItsOwn) {
    enter(kNow + 60, 1, 4, true);
    QZ_LayerKing* k = open();
    std::vector<Fight> page(64, Fight{"a", "b", 5});
    struct Case {
        uint16_t start;
        int received;
        bool up;  // pulled beyond the bottom end (back) or the top end (forward)
        int asked;
    } cases[] = {{64, 64, true, 0}, {0, 64, true, -1}, {448, 64, false, 512}, {512, 64, false, -1},
                 {0, 63, false, -1}, {30, 64, true, 0}};
    for (const Case& c : cases) {
        king()->cs_king_history(2, 1, c.start, 64);
        history(std::vector<Fight>(static_cast<size_t>(c.received), Fight{"a", "b", 5}));
        QZ_LayerKingReport* report = k->getReport();
        ASSERT_NE(report, nullptr);
        TableView* table = report->getTable();
        ASSERT_NE(table, nullptr);
        // Drops the request made by cs_king_history above, so a 12150 found later can come from
        // the scroll alone.
        wire().clearSent();
        float h = report->getRowSize().height;
        // Both places lie one row outside the scroll range. The content rests between view height
        // minus cells times h at the top end and 0 at the bottom end.
        float y = c.up ? h : table->getViewSize().height - (table->getCellCount() + 1) * h;
        // The container is moved directly and the callback is called by hand, so no touch is
        // involved.
        table->getContainer()->setPosition(engine::Point(0, y));
        report->scrollViewDidScroll(table);
        const testsupport::WireRequest* sent = wire().lastSent(12150);
        // Stays -1 when nothing was sent, which no start row can be. In the request two bytes come
        // before the start.
        int asked = -1;
        if (sent) {
            testsupport::WireFields f = sent->fields();
            f.u8();
            f.u8();
            asked = f.u16();
        }
        EXPECT_EQ(asked, c.asked) << c.start;
    }
    // Own mode never pages.
    king()->cs_king_history(2, 1, 64, 64);
    history(page);
    QZ_LayerKingReport* report = k->getReport();
    // Start, page size and pull match the first case, which did ask for row 0; the mode is the one
    // difference.
    report->onRankSelfClick(nullptr, 0);
    wire().clearSent();
    report->getTable()->getContainer()->setPosition(engine::Point(0, report->getRowSize().height));
    report->scrollViewDidScroll(report->getTable());
    EXPECT_EQ(wire().sentCount(12150), 0u);
}

// The ranking runs the other way round from the history: pulling past the bottom goes forward and
// past the top goes back. The last start is 448, since 448 + 64 reaches 512.
TEST_F(KingScreensTest, RankingPagesAndKeepsItsPlaceAfterAReply) {
    enter(kNow + 60, 1, 4, true);
    QZ_LayerKing* k = open();
    auto rankPage = [&](uint16_t rows) {
        testsupport::WireFrame f = wire().reply(12161);
        f.u8(0).u16(rows);
        for (uint16_t i = 0; i < rows; ++i) f.u32(10 + i).u16(2).u16(1).u16(2).str("P");
        f.push();
        step();
    };
    struct Case {
        uint16_t start;
        uint16_t rows;
        bool top;
        int asked;
    } cases[] = {{384, 64, false, 448}, {448, 64, false, -1}, {30, 64, true, 0}, {0, 64, true, -1}, {64, 64, true, 0}};
    for (const Case& c : cases) {
        king()->cs_king_rank(2, c.start, 64);
        rankPage(c.rows);
        QZ_LayerKingRank* rank = k->getRank();
        ASSERT_NE(rank, nullptr);
        TableView* table = rank->getTable();
        wire().clearSent();
        float h = rank->getRowSize().height;
        // One row beyond the top end when going back, one row beyond the bottom end when going
        // forward.
        float y = c.top ? table->getViewSize().height - (c.rows + 1) * h : h;
        table->getContainer()->setPosition(engine::Point(0, y));
        rank->scrollViewDidScroll(table);
        const testsupport::WireRequest* sent = wire().lastSent(12160);
        int asked = -1;
        if (sent) {
            testsupport::WireFields f = sent->fields();
            // One byte precedes the start here, against two in the history request.
            f.u8();
            asked = f.u16();
        }
        EXPECT_EQ(asked, c.asked) << c.start;
    }
    QZ_LayerKingRank* rank = k->getRank();
    TableView* table = rank->getTable();
    // The minimum offset is the top of the list, so this stands three rows below it, away from
    // both ends. A reload that jumped to either end would be noticed.
    table->setContentOffset(engine::Point(0, table->minContainerOffset().y + 3 * rank->getRowSize().height));
    engine::Point kept = table->getContentOffset();
    rankPage(64);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, kept.y);
    clearPrompts();
    rankPage(0);
    EXPECT_TRUE(testsupport::promptedLine("toast(10000523)")) << prompts();
}

// Scores of -1 and 0 both read "-". The total is shown as given and not summed from the scores,
// hence 4 beside a 5. The index 7 counts from zero and shows as 8.
TEST_F(KingScreensTest, RankRowShowsOnlyScoresAboveZeroAndTheOwnNameGreen) {
    QZ_KingRankUnit* data = QZ_KingRankUnit::create();
    data->setScore1(-1);
    data->setScore2(0);
    data->setScore3(5);
    data->setToatlScore(4);
    data->setName("ZhaoYun");
    QZ_LayerKingRankUnit* row = QZ_LayerKingRankUnit::create();
    scene()->addChild(row);
    row->setData(data, 7);
    EXPECT_EQ(text(row, "m_pItem0"), "-");
    EXPECT_EQ(text(row, "m_pItem1"), "-");
    EXPECT_EQ(text(row, "m_pItem2"), "5");
    EXPECT_EQ(text(row, "m_pItem3"), "4");
    EXPECT_EQ(text(row, "m_pLevel"), "8");
    engine::Node* board = member(row, "m_pBoard");
    ASSERT_NE(board, nullptr);
    // The name equals the player's, which turns the board green; full green alone would also be
    // true of white, so red is checked too.
    EXPECT_EQ(board->getColor().g, 255);
    EXPECT_EQ(board->getColor().r, 0);
}

TEST_F(KingScreensTest, BuffDescriptionNeedsValueDirectlyFollowedByItsText) {
    // The first entry has the right value, but another attribute stands between it and the text,
    // so it must be passed over. The second has no value at all. For level 0 that leaves "zero".
    writeTable("xml/king_buff.xml",
               "<root><buff value=\"0\" other=\"x\" buffdiscrble=\"wrong\"/><buff buffdiscrble=\"none\"/>"
               "<buff value=\"0\" buffdiscrble=\"zero\"/><buff value=\"1\" buffdiscrble=\"one\"/></root>");
    enter(kNow + 60, 1, 2, true);
    king()->setBufferLevel(0);
    QZ_LayerKingAddBuffer* buff = QZ_LayerKingAddBuffer::create();
    m_base->pushLayer(buff, false);
    EXPECT_EQ(text(buff, "m_pDetail"), "B0|zero");
    clearPrompts();
    wire().reply(12121).u8(1).u8(0).u8(1).push();
    step();
    // The level is shown times ten, so level 1 reads 10.
    EXPECT_EQ(text(buff, "m_pDetail"), "B10|one");
    EXPECT_TRUE(testsupport::promptedLine("toast(one)")) << prompts();
    // The table has no entry for 7, and the label then becomes a single space.
    king()->setBufferLevel(7);
    buff->onRestWnd();
    EXPECT_EQ(text(buff, "m_pDetail"), " ");
}

TEST_F(KingScreensTest, LongBuffDescriptionIsCutOnACharacterBoundary) {
    std::string longText;
    // That is 240 bytes. The result of 198 is 66 whole characters; 199 or 200 would split the next
    // one.
    for (int i = 0; i < 80; ++i) longText += "攻";  // 3 bytes each
    writeTable("xml/king_buff.xml", "<root><buff value=\"0\" buffdiscrble=\"" + longText + "\"/></root>");
    std::string des;
    ASSERT_TRUE(QZ_LayerKingAddBuffer::getDiscrible(des));
    EXPECT_EQ(des.size(), 198u);
}

// A new screen can exist before the old one is gone. If the old one sent 12106 on its way out, it
// would quit the contest under the screen still open, so the removal order here is the point.
TEST_F(KingScreensTest, OnlyTheNewestScreenQuits) {
    enter(kNow + 60, 1, 2, true);
    QZ_LayerKing* older = open();
    QZ_LayerKing* newer = QZ_LayerKing::create();
    m_base->addChild(newer);
    wire().clearSent();
    older->removeFromParentAndCleanup(true);
    step();
    EXPECT_EQ(wire().sentCount(12106), 0u);
    newer->removeFromParentAndCleanup(true);
    step();
    EXPECT_EQ(wire().sentCount(12106), 1u);
}

// The push makes the screen prompt and remove itself, so the search of the whole scene finds none.
TEST_F(KingScreensTest, FirstSignPushClosesTheScreen) {
    enter(kNow + 60, 1, 2, true);
    open();
    clearPrompts();
    wire().push(12103).u32(kNow + 600).push();
    step(2);
    EXPECT_TRUE(testsupport::promptedLine("toast(10000432)")) << prompts();
    EXPECT_EQ(find<QZ_LayerKing>(scene()), nullptr);
}

}  // namespace
}  // namespace arenatest
