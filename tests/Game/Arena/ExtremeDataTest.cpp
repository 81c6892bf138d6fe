// The extreme challenge's data: its two tables, the info and list replies, the boxes, the fights
// and the result toasts.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ArenaFixture.h"
#include "Common/QZ_XmlReader.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Fight/FightRecord.h"
#include "engine/Director.h"

namespace arenatest {
namespace {

// The data object is driven without its screens: replies and pushes are queued on the wire, step()
// delivers them, and the getters show what was stored. Prompts and log lines are compared as text,
// so their order and wording are part of what is tested.
class ExtremeDataTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        extreme();  // registered first, as the loading makes it
        // Several tests compare the whole list of requests or prompts, so anything left from the
        // set-up would make them fail.
        wire().clearSent();
        clearPrompts();
    }
    static QZ_DataExtreme* extreme() { return QZ_DataExtreme::getInstance(); }

    // Runs the row reader on text in memory, without the table file or the stored rows. The rows
    // come back by value and stay valid after the document is destroyed.
    static std::vector<ExtremeInfoTemplete> divisions(const std::string& rows) {
        std::string xml = "<root>" + rows + "</root>";
        QZ_XmlDoc doc(QZ_XmlReader::parseMemory(xml.data(), xml.size()));
        return QZ_DataExtreme::readExtremeInfo(QZ_XmlReader::root(doc));
    }
    static std::vector<WinBoxTemplete> winBoxes(const std::string& rows) {
        std::string xml = "<root>" + rows + "</root>";
        QZ_XmlDoc doc(QZ_XmlReader::parseMemory(xml.data(), xml.size()));
        return QZ_DataExtreme::readWinBoxInfo(QZ_XmlReader::root(doc));
    }
    // Each title carries its own score, so a lookup shows which row it hit: "T100" can only come
    // from the row with needscore 100. The table is replaced as a whole on each call.
    void divisionTable(const std::vector<int>& scores) {
        std::string rows;
        for (int s : scores)
            rows += "<rank><needscore>" + std::to_string(s) + "</needscore><title>T" + std::to_string(s) +
                    "</title><badge1>P" + std::to_string(s) + "</badge1></rank>";
        // badge1 after title is out of order: the row ends at it (kept empty below).
        writeTable("xml/ExtremeInfo.xml", "<root>" + rows + "</root>");
        extreme()->reloadTables();
    }
    // The time is the end of the unlocking: 0 is locked, later than now is unlocking, and now or
    // earlier is ready.
    struct Box {
        uint16_t id;
        uint8_t pos;
        uint32_t time;
    };
    // One box takes 12 bytes: id 2, a zero byte, position 1, end time 4 and duration 4. The info
    // reply and the 16825 push share this layout, so a change here affects both.
    static void writeBox(testsupport::WireFrame& f, const Box& b) { f.u16(b.id).u8(0).u8(b.pos).u32(b.time).u32(7200); }
    // The order of the writes is the order of the reply: first byte, score, division, box count,
    // boxes, free box count and time, then the star box's draw flag, stars, time and need, and
    // last the end time. As the code stands, a non-zero first byte makes getIsOpen() true and 0
    // makes it false.
    void info(const std::vector<Box>& boxes, uint8_t closed = 0) {
        testsupport::WireFrame f = wire().reply(16802);
        f.u8(closed).u16(250).u8(3).u16(static_cast<uint16_t>(boxes.size()));
        for (const Box& b : boxes) writeBox(f, b);
        f.u8(2).u32(kNow + 60).u8(1).u8(3).u32(kNow + 30).u8(5).u32(kNow + 86400);
        f.push();
        step();
    }
    // Keeps the order in which the boxes are stored, since a pushed box moves to the end of the
    // list.
    std::vector<int> positions() const {
        std::vector<int> out;
        for (const BoxWinInfo& b : extreme()->getBoxWinInfos()) out.push_back(b.BoxPos);
        return out;
    }
    // Gives null when the running scene holds no fight, so callers assert on it before reading.
    static QZ_SceneGame* fightScene() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        return find<QZ_SceneGame>(running);
    }
};

TEST_F(ExtremeDataTest, DivisionRowsAreReadInTheirOrderAndAChildOutOfOrderEndsTheRow) {
    // The reader walks the children in one fixed order. Missing ones are passed over and keep
    // their defaults, as in the first row without needscore. A child that is unknown or comes too
    // late stops the row, but what was read before it is kept and the row still counts.
    auto rows = divisions(
        "<rank><badge>b</badge><badge1>t</badge1><title>x</title><rewardid1>7</rewardid1></rank>"
        "<rank><needscore>100</needscore><foo>1</foo><badge>b</badge></rank>"
        "<rank><badge>b2</badge><needscore>5</needscore></rank>"
        "<rank></rank>"
        "<rank><needscore>-3</needscore><rewardid2>9</rewardid2><rewardnum2>4</rewardnum2></rank>");
    ASSERT_EQ(rows.size(), 4u) << "the childless row is skipped";
    EXPECT_TRUE(m_log.contains("Error: explore empty item in templete."));
    EXPECT_EQ(rows[0].needScore, 0);
    EXPECT_EQ(rows[0].PicName, "b");
    EXPECT_EQ(rows[0].TitlePic, "t");
    EXPECT_EQ(rows[0].Title, "x");
    EXPECT_EQ(rows[0].rewards[0].PropId, 7);
    EXPECT_EQ(rows[1].needScore, 100);
    EXPECT_EQ(rows[1].PicName, "") << "an unknown child ends the row";
    EXPECT_EQ(rows[2].PicName, "b2");
    EXPECT_EQ(rows[2].needScore, 0) << "needscore after badge is out of order";
    EXPECT_EQ(rows[3].needScore, -3);
    EXPECT_EQ(rows[3].rewards[0].PropId, 0);
    // Leaving out the first reward does not move the second one forward: rewardid2 fills index 1
    // and index 0 stays at zero.
    EXPECT_EQ(rows[3].rewards[1].PropId, 9);
    EXPECT_EQ(rows[3].rewards[1].Number, 4);
}

TEST_F(ExtremeDataTest, WinBoxRowsTakeTheRewardTextsAsTheirNames) {
    auto rows = winBoxes(
        "<box><type>24501</type><name>N</name><badge>p</badge><rewardid1>1</rewardid1>"
        "<rewardnum1>Coins x5</rewardnum1><rewardid2>3</rewardid2><rewardnum2>Gold</rewardnum2></box>"
        "<box/><box><name>M</name><rewardnum1>only</rewardnum1></box>");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Type, 24501);
    EXPECT_EQ(rows[0].Pic, "p");
    EXPECT_EQ(rows[0].rewards[0].TypeId, 1);
    // The rewardnum children hold display text here, so "Coins x5" must be kept as a string and
    // not be parsed as a number. In the division table the same kind of child is a number.
    EXPECT_EQ(rows[0].rewards[0].Name, "Coins x5");
    EXPECT_EQ(rows[0].rewards[1].TypeId, 3);
    EXPECT_EQ(rows[0].rewards[1].Name, "Gold");
    EXPECT_EQ(rows[1].Type, 0);
    EXPECT_EQ(rows[1].Name, "M");
    EXPECT_EQ(rows[1].rewards[0].Name, "only");
}

TEST_F(ExtremeDataTest, TheShippedTablesHoldSixAscendingDivisionsAndTheBoxRows) {
    // The real resource files are copied over the test tables, so this test fails when someone
    // ships a table with a missing, extra or unsorted division.
    for (const char* name : {"xml/ExtremeInfo.xml", "xml/winBoxInfo.xml"}) {
        std::ifstream file(std::string(QZ_RESOURCES_DIR) + "/" + name);
        ASSERT_TRUE(file) << name;
        std::stringstream text;
        text << file.rdbuf();
        writeTable(name, text.str());
    }
    extreme()->reloadTables();
    const auto& rows = extreme()->getExtremeInfoTempletes();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].needScore, 0);
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_LT(rows[i - 1].needScore, rows[i].needScore);
    ASSERT_NE(extreme()->getWinBoxById(24501), nullptr);
    EXPECT_EQ(extreme()->getWinBoxById(1), nullptr);
    EXPECT_TRUE(m_log.contains("can not find this winbox"));
}

TEST_F(ExtremeDataTest, TheDivisionIndexCountsTheRowsReached) {
    divisionTable({0, 100, 200, 400, 800, 1600});
    // With rows 0, 100, 200 and so on, a score of 200 reaches three rows and 199 only two. The
    // result is thus one more than the index of the row in force, and 0 means that no row is
    // reached.
    EXPECT_EQ(extreme()->divisionIndex(200), 3);
    EXPECT_EQ(extreme()->divisionIndex(199), 2);
    EXPECT_EQ(extreme()->divisionIndex(5000), 6);
    EXPECT_EQ(extreme()->getTitleByScore(200), "T200") << "a score equal to a row's needScore reaches it";
    EXPECT_EQ(extreme()->getTitleByScore(199), "T100");
    divisionTable({100, 200});
    EXPECT_EQ(extreme()->divisionIndex(50), 0);
    EXPECT_EQ(extreme()->getTitleByScore(50), "");
    EXPECT_EQ(extreme()->getTitlePicByScore(50), "");
    EXPECT_EQ(extreme()->getHuiZhangByScore(50), "");
    // Compared as unsigned, -1 would be larger than every needscore and reach both rows.
    EXPECT_EQ(extreme()->divisionIndex(-1), 0) << "signed";
    // A table that does not parse leaves an empty list. The two rows loaded before it are not
    // kept.
    writeTable("xml/ExtremeInfo.xml", "<root");
    extreme()->reloadTables();
    EXPECT_TRUE(m_log.contains("initExtremeInfoTemplete failed."));
    EXPECT_TRUE(extreme()->getExtremeInfoTempletes().empty());
}

TEST_F(ExtremeDataTest, InfoReadsEveryFieldAndAnyNonZeroFirstByteCloses) {
    info({{24501, 1, 0}, {24503, 3, kNow + 100}}, 2);
    EXPECT_TRUE(extreme()->getIsOpen());
    EXPECT_EQ(extreme()->getScore(), 250);
    EXPECT_EQ(extreme()->getDivision(), 3);
    EXPECT_EQ(positions(), (std::vector<int>{1, 3}));
    EXPECT_EQ(extreme()->getBoxFreeInfo().BoxCount, 2);
    EXPECT_EQ(extreme()->getBoxFreeInfo().BoxTime, kNow + 60);
    EXPECT_EQ(extreme()->getBoxStarInfo().IsDraw, 1);
    EXPECT_EQ(extreme()->getBoxStarInfo().StarCoutn, 3);
    EXPECT_EQ(extreme()->getBoxStarInfo().BoxTime, kNow + 30);
    EXPECT_EQ(extreme()->getBoxStarInfo().Need, 5);
    EXPECT_EQ(extreme()->getEndTime(), kNow + 86400);
    // The info reply takes down the wait mask and shows nothing more.
    EXPECT_EQ(prompts(), "removeALLMessage");
    info({});
    EXPECT_FALSE(extreme()->getIsOpen());
    EXPECT_TRUE(extreme()->getBoxWinInfos().empty());
    // Cut after the score: the rest reads as zero.
    wire().reply(16802).u8(0).u16(9).u8(4).push();
    step();
    EXPECT_EQ(extreme()->getScore(), 9);
    EXPECT_EQ(extreme()->getEndTime(), 0u);
    EXPECT_EQ(extreme()->getBoxStarInfo().Need, 0);
    // A count larger than the bytes: the boxes that fit, then nothing after the list.
    wire().reply(16802).u8(0).u16(1).u8(1).u16(500).u16(24501).u8(0).u8(2).u32(0).u32(0).u8(7).push();
    step();
    EXPECT_EQ(positions(), (std::vector<int>{2}));
    EXPECT_EQ(extreme()->getBoxFreeInfo().BoxCount, 0);
}

TEST_F(ExtremeDataTest, BoxStatesPushesAndTheUnlockReply) {
    info({{24501, 1, 0}, {24502, 3, kNow + 100}});
    EXPECT_EQ(extreme()->checkPosWinBoxOpening(), 3);
    EXPECT_EQ(extreme()->getBoxWinInfoByPos(1)->state(kNow), kBoxLocked);
    EXPECT_EQ(extreme()->getBoxWinInfoByPos(3)->state(kNow), kBoxUnlocking);
    testsupport::WireFrame f = wire().push(16825);
    // Position 1 is already taken by box 24501. The push replaces it, so no position appears
    // twice, and the new entry goes to the end: 1, 3 becomes 3, 1.
    writeBox(f, {24503, 1, 0});
    f.push();
    step();
    EXPECT_EQ(positions(), (std::vector<int>{3, 1}));
    EXPECT_EQ(extreme()->getBoxWinInfoByPos(1)->BoxId, 24503);

    // The unlock reply does not name a position. It is applied to the one remembered from the last
    // unlock request, and with none pending it is logged and changes no box.
    wire().reply(16827).u8(0).u32(kNow + 5).push();
    step();
    EXPECT_TRUE(m_log.contains("box pos error")) << "no unlock was asked";
    EXPECT_EQ(extreme()->getBoxWinInfoByPos(1)->BoxTime, 0u);
    extreme()->cs_extreme_boxWin_unLock(1);
    EXPECT_EQ(extreme()->getPendingUnlockPos(), 1);
    wire().reply(16827).u8(0).u32(kNow).push();
    step();
    EXPECT_EQ(extreme()->getBoxWinInfoByPos(1)->BoxTime, kNow);
    EXPECT_EQ(extreme()->getBoxWinInfoByPos(1)->state(kNow), kBoxReady);
    // Box 3 ends at kNow + 100, exactly the new time, and box 1 ended at kNow. Neither is still
    // running, so the search finds nothing.
    serverTime(kNow + 100);
    EXPECT_EQ(extreme()->checkPosWinBoxOpening(), -1) << "a BoxTime equal to now is not unlocking";
    EXPECT_TRUE(m_log.contains("no box is openiong"));

    wire().push(16830).u8(3).push();
    step();
    EXPECT_EQ(positions(), (std::vector<int>{1}));
    EXPECT_EQ(extreme()->getBoxWinInfoByPos(3), nullptr);
    EXPECT_TRUE(m_log.contains("can not find this box"));
}

TEST_F(ExtremeDataTest, StarAndFreeBoxPushes) {
    // All three pushes are queued before one step and handled in order. 16831 sets two stars, then
    // 16829 raises only the star count to 4 and leaves the flag, time and need alone. 16832
    // touches just the free box.
    wire().push(16831).u8(1).u8(2).u32(kNow + 9).u8(5).push();
    wire().push(16829).u8(4).push();
    wire().push(16832).u8(3).u32(kNow + 7).push();
    step();
    EXPECT_EQ(extreme()->getBoxStarInfo().IsDraw, 1);
    EXPECT_EQ(extreme()->getBoxStarInfo().StarCoutn, 4);
    EXPECT_EQ(extreme()->getBoxStarInfo().BoxTime, kNow + 9);
    EXPECT_EQ(extreme()->getBoxStarInfo().Need, 5);
    EXPECT_EQ(extreme()->getBoxFreeInfo().BoxCount, 3);
    EXPECT_EQ(extreme()->getBoxFreeInfo().BoxTime, kNow + 7);
}

TEST_F(ExtremeDataTest, ResultOneToastsItsTextOthersShowNothing) {
    const struct {
        uint16_t number;
        const char* text;
    } cases[] = {{16807, "60000244"}, {16809, "60000245"}, {16811, "60000245"}, {16814, "60000245"},
                 {16817, "60000200"}, {16819, "60000245"}, {16821, "60000245"}, {16823, "60000069"},
                 {16827, "60000265"}};
    // Result 1 is tried before result 2 for each reply. Both take the wait mask down, so a refused
    // request never leaves it up, but only 1 has a text.
    for (const auto& c : cases) {
        clearPrompts();
        wire().reply(c.number).u8(1).push();
        step();
        EXPECT_EQ(prompts(), std::string("removeALLMessage\ntoast(") + c.text + ")") << c.number;
        clearPrompts();
        wire().reply(c.number).u8(2).push();
        step();
        EXPECT_EQ(prompts(), "removeALLMessage") << c.number;
    }
}

TEST_F(ExtremeDataTest, RankAndReplayListsAreReplacedOnlyOnSuccess) {
    auto rankEntry = [](testsupport::WireFrame& f, uint16_t rank, uint32_t id, const std::string& name) {
        f.u16(rank).u32(id).u16(2).str(name).str("").u64(99).u8(1).u16(300).u8(2).u16(40);
    };
    testsupport::WireFrame f = wire().reply(16811);
    f.u8(0).u16(2);
    rankEntry(f, 1, 3000000000u, "A");
    rankEntry(f, 2, 7, "B");
    // The count covers two entries. The third follows the list in the same layout and is the
    // player's own entry, so it must land in getOwnRankInfo() and not in the list.
    rankEntry(f, 9, 10001, "ZhaoYun");
    f.push();
    step();
    ASSERT_EQ(extreme()->getRankInfos().size(), 2u);
    // 3000000000 is above 2147483647, so the id would turn negative in a signed 32-bit field.
    EXPECT_EQ(extreme()->getRankInfos()[0].RoleId, 3000000000u);
    EXPECT_EQ(extreme()->getRankInfos()[1].Name, "B");
    EXPECT_EQ(extreme()->getRankInfos()[1].Level, 40);
    EXPECT_EQ(extreme()->getOwnRankInfo().Rank, 9);
    EXPECT_TRUE(m_log.contains("datastr ------------: ZhaoYun"));
    // The count of 0 after the failed result must not be taken as a new, empty list.
    wire().reply(16811).u8(1).u16(0).push();
    step();
    EXPECT_EQ(extreme()->getRankInfos().size(), 2u) << "result 1 keeps the list";

    // Each name is followed by two 16-bit numbers, and the second is the server: 2 for the
    // defender. The values all differ within a side, so a swapped read shows up.
    wire().reply(16814).u8(0).u16(1).u64(55).str("Att").u16(3).u16(1).str("Def").u16(4).u16(2).u8(1).push();
    step();
    ASSERT_EQ(extreme()->getReplayInfos().size(), 1u);
    const ExtremeReplayInfo& e = extreme()->getReplayInfos()[0];
    EXPECT_EQ(e.ReplayId, 55u);
    EXPECT_EQ(e.AttackName, "Att");
    EXPECT_EQ(e.DefenceName, "Def");
    EXPECT_EQ(e.DefenceServer, 2);
    EXPECT_EQ(e.Winner, 1);
    wire().reply(16814).u8(3).push();
    step();
    EXPECT_EQ(extreme()->getReplayInfos().size(), 1u);
}

TEST_F(ExtremeDataTest, RequestsShowTheWaitMaskAndCarryTheirFields) {
    extreme()->cs_extreme_info();
    extreme()->cs_extreme_match();
    extreme()->cs_extreme_matchCancel();
    extreme()->cs_extreme_rank();
    extreme()->cs_extreme_replay();
    // The replay id is 1099511627776, which needs more than 32 bits and would become 0 if it were
    // cut down on the way.
    extreme()->cs_extreme_replayView(1ULL << 40);
    extreme()->cs_extreme_boxOpen(3, 0);
    extreme()->cs_extreme_forceNeed(2);
    extreme()->cs_extreme_boxForce(4);
    extreme()->cs_extreme_boxWin_unLock(1);
    std::vector<uint16_t> numbers;
    for (const auto& r : wire().sent()) numbers.push_back(r.number);
    EXPECT_EQ(numbers, (std::vector<uint16_t>{16801, 16806, 16808, 16810, 16813, 16816, 16818, 16820, 16822, 16826}));
    EXPECT_EQ(wire().lastSent(16816)->fields().u64(), 1ULL << 40);
    // One reader is kept for both checks, as the bytes are read in turn: the kind first, then the
    // position.
    auto open = wire().lastSent(16818)->fields();
    EXPECT_EQ(open.u8(), 3);
    EXPECT_EQ(open.u8(), 0);
    EXPECT_EQ(wire().lastSent(16820)->fields().u8(), 2);
    EXPECT_EQ(wire().lastSent(16822)->fields().u8(), 4);
    EXPECT_EQ(wire().lastSent(16826)->fields().u8(), 1);
    std::string masks;
    // Ten requests give ten pairs. Each one clears the messages before it puts up its own mask, so
    // masks do not pile up.
    for (int i = 0; i < 10; ++i) masks += std::string(i ? "\n" : "") + "removeALLMessage\nwait(5)";
    EXPECT_EQ(prompts(), masks);
    EXPECT_TRUE(m_log.contains("Send proto:16816"));
}

TEST_F(ExtremeDataTest, AReplayPlaysWithTheDefenderOnTheFirstPlate) {
    // The reply holds just a result and the fight, so the names and the id must be set before it
    // arrives. The scene then gets the names crossed over: "D" is its attack name and "A" its
    // defence name.
    extreme()->setReplayInfo("A", "D", 5);
    wire().reply(16817).u8(0).raw(fightBody(true)).push();
    step();
    QZ_SceneGame* game = fightScene();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getAttackName(), "D");
    EXPECT_EQ(game->getDefenceName(), "A");
    EXPECT_EQ(game->getReplayID(), 5u);
    EXPECT_EQ(game->getTable(), 0);
    EXPECT_EQ(game->getReplayType(), 13);
    EXPECT_EQ(game->getFightData()->fightType, 21);
}

TEST_F(ExtremeDataTest, AFoundFightStoresTheReplayAndTheScoreAfterThePush) {
    // The score comes after the fight body, so reading 321 also shows that the body was consumed
    // to its exact end. The names are crossed over only for the scene; the stored replay keeps "A"
    // as attacker and "D" as defender.
    wire().push(16824).str("A").str("D").u64(77).raw(fightBody(false)).u16(321).push();
    step();
    QZ_SceneGame* game = fightScene();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getAttackName(), "D");
    EXPECT_EQ(game->getDefenceName(), "A");
    EXPECT_EQ(game->getReplayID(), 77u);
    EXPECT_EQ(game->getReplayType(), 13);
    EXPECT_EQ(extreme()->getReplayAtkName(), "A");
    EXPECT_EQ(extreme()->getReplayDefName(), "D");
    EXPECT_EQ(extreme()->getReplayReplayId(), 77u);
    EXPECT_EQ(extreme()->getScore(), 321);
}

}  // namespace
}  // namespace arenatest
