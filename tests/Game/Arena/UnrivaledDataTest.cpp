// The unrivaled mode's data: its dungeon table, the line-up and rank replies, the draw states and
// the daily refresh.
#include <gtest/gtest.h>

#include <string>

#include "ArenaFixture.h"
#include "Game/Arena/QZ_UnrivaledManager.h"
#include "Game/Item/RewardTempleteValue.h"
#include "engine/Array.h"
#include "support/LogCapture.h"
#include "support/Prompts.h"

namespace arenatest {
namespace {

// 1001 fight with two rewards (one of id 0, one of num 0 dropped); 1002 without its rewards; 1003
// a box; id 7 twice.
const char* const kTable =
    "<root><Dungeon>"
    "<detail ID=\"1001\" Name=\"Gate\" Type=\"2\" activeneedpass=\"0\" costenergy=\"5\" maxtimes=\"1\" "
    "mob1=\"0\" mob2=\"25\" mob3=\"0\" boss_postion=\"2\" dungeon_level=\"40\"/>"
    "<rewards><reward Type=\"1\" id=\"21100\" num=\"500\"/><reward Type=\"1\" id=\"0\" num=\"5\"/>"
    "<reward Type=\"1\" id=\"300\" num=\"0\"/><reward Type=\"2\" id=\"33\" num=\"1\"/></rewards>"
    "<detail ID=\"1002\" Name=\"Lost\" Type=\"3\"/>"
    "<detail ID=\"1003\" Name=\"Box\" Type=\"3\"/><rewards/>"
    "</Dungeon><Dungeon>"
    "<detail ID=\"7\" Name=\"A\" Type=\"3\"/><rewards/>"
    "<detail ID=\"7\" Name=\"B\" Type=\"1\" mob1=\"9\"/><rewards/>"
    "<detail Name=\"NoId\"/>"
    "</Dungeon></root>";

class UnrivaledDataTest : public ArenaTest {
protected:
    // The table is written before the old instance is dropped and a new one made, so the new
    // manager loads kTable. The sent list is cleared last, which lets a test count requests from
    // zero.
    void SetUp() override {
        ArenaTest::SetUp();
        loadTexts(arenaTexts() + "80000132=80000132\n");
        writeTable("xml/unrivalled/chapter_1001.xml", kTable);
        QZ_UnrivaledManager::DestoryInstance();
        mode();
        testsupport::clearPromptCalls();
        wire().clearSent();
    }
    void TearDown() override {
        QZ_UnrivaledManager::DestoryInstance();
        ArenaTest::TearDown();
    }
    static QZ_UnrivaledManager* mode() { return QZ_UnrivaledManager::getInstance(); }
    // Flattens the states to "uid@position " with a space after each one, the last included. The
    // position is the stored one, counted from 0, with -1 for a general who has no place.
    static std::string states() {
        std::string s;
        for (const GerState& g : mode()->getGerStates())
            s += std::to_string(g.uid) + "@" + std::to_string(g.position) + " ";
        return s;
    }
};

TEST_F(UnrivaledDataTest, TableKeepsRowsWithTheirRewardsAndRepeatedIdsSplitTheirLookups) {
    // Two rows of the first block and both rows with id 7 remain. 1002 is dropped because another
    // detail follows it where its rewards should be, and the row without an id is dropped too.
    ASSERT_EQ(mode()->getChapterLength(), 4);
    EXPECT_EQ(mode()->getChapterByIndex(0)->id, 1001u);
    EXPECT_EQ(mode()->getChapterByIndex(1)->id, 1003u);
    EXPECT_EQ(mode()->getChapterByIndex(4), nullptr);
    EXPECT_EQ(mode()->getChapterByIndex(-1), nullptr);
    EXPECT_EQ(mode()->getChapterByChapterId(1002), nullptr);

    const UnrivalTemplate* gate = mode()->getChapterByChapterId(1001);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->kind, 2);
    EXPECT_EQ(gate->bossPosition, "2");
    EXPECT_EQ(gate->dungeonLevel, 40);
    // Zeros stay in the list, since the index of a monster is its place: 25 belongs to place 1,
    // not to the first free one.
    EXPECT_EQ(mode()->getChapterMonbsById(1001), (std::vector<uint16_t>{0, 25, 0}));
    engine::Array* rewards = mode()->getChapterRewardById(1001);
    ASSERT_EQ(rewards->count(), 2u);
    auto* second = static_cast<RewardTempleteValue*>(rewards->objectAtIndex(1));
    EXPECT_EQ(second->getType(), 2);
    EXPECT_EQ(second->getValueID(), 33);

    // With a repeated id the lookups disagree: the type comes from the first row (3), while the
    // name and the monsters come from the second ("B" and 9). Code that combines them for one id
    // can mix two rows.
    EXPECT_EQ(mode()->getChapterTypeById(7), 3);
    EXPECT_EQ(mode()->getChapterNameById(7), "B");
    EXPECT_EQ(mode()->getChapterMonbsById(7), (std::vector<uint16_t>{9}));
    // An unknown id yields type 1, which is also a real type in the table, so this lookup alone
    // cannot tell whether a dungeon exists.
    EXPECT_EQ(mode()->getChapterTypeById(99), 1);
    EXPECT_EQ(mode()->getChapterNameById(99), "");
    EXPECT_EQ(mode()->getChapterRewardById(99), nullptr);
    EXPECT_TRUE(mode()->getChapterMonbsById(99).empty());
}

TEST_F(UnrivaledDataTest, MissingTableLeavesNoRows) {
    // The instance from SetUp already holds kTable, so it must go before the emptied file can have
    // an effect.
    QZ_UnrivaledManager::DestoryInstance();
    writeTable("xml/unrivalled/chapter_1001.xml", "");
    EXPECT_EQ(mode()->getChapterLength(), 0);
    EXPECT_EQ(mode()->getChapterTypeById(1001), 1);
}

TEST_F(UnrivaledDataTest, GerListClearsTheListsBlocksOutGeneralsFirstAndStoresPower) {
    // Seeds a kind that the reply does not contain; its absence below proves that the old list was
    // cleared and not added to.
    mode()->setBlockedKindList({77});
    wire().reply(15706)
        .u16(3).u64(11).u8(1).u64(500).u8(0).u64(12).u8(2).u64(0).u8(0).u64(14).u8(0).u64(9).u8(3)
        .u16(1).u64(13)
        .u16(1).u64(21)
        .u64(4242).push();
    step();
    // Wire positions count from 1 and stored ones from 0: 1 becomes 0, 2 becomes 1, and 0, meaning
    // no place, becomes -1.
    EXPECT_EQ(states(), "11@0 12@1 14@-1 ");
    // General 12 arrives with a fighting value of 0 and so counts as blocked, ahead of 13 from the
    // reply's own list. 14 has no place but a value of 9, so it stays out of the list.
    EXPECT_EQ(mode()->getBlockedGerList(), (std::vector<uint64_t>{12, 13}));
    EXPECT_EQ(mode()->getBlockedKindList(), (std::vector<uint64_t>{21}));
    EXPECT_EQ(mode()->getPower(), 4242u);

    // A count promising more states than the bytes hold: the whole ones, nothing after.
    wire().reply(15706).u16(900).u64(5).u8(1).u64(1).u8(0).u64(4).push();
    step();
    // The second state ends after its uid and is dropped whole. The lists were emptied before
    // reading, so the blocked kinds end up empty, while the power is overwritten only when it is
    // read and keeps 4242.
    EXPECT_EQ(states(), "5@0 ");
    EXPECT_TRUE(mode()->getBlockedKindList().empty());
    EXPECT_EQ(mode()->getPower(), 4242u);
}

TEST_F(UnrivaledDataTest, StandupReplacesOnlyTheStatesAndAFailureKeepsThem) {
    wire().reply(15706).u16(1).u64(11).u8(1).u64(0).u8(0).u16(0).u16(1).u64(8).u64(10).push();
    step();
    // The first byte is the result. With 0 the handler shows the toast and applies nothing that
    // follows, neither general 99 nor power 77.
    wire().reply(15709).u8(0).u16(1).u64(99).u8(1).u64(1).u8(0).u64(77).push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(80000132)")) << testsupport::promptTranscript();
    EXPECT_EQ(states(), "11@0 ");
    EXPECT_EQ(mode()->getPower(), 10u);

    wire().reply(15709).u8(1).u16(2).u64(11).u8(1).u64(0).u8(0).u64(30).u8(4).u64(6).u8(1).u64(60).push();
    step();
    EXPECT_EQ(states(), "11@0 30@3 ");
    // General 11 comes at value 0 a second time yet is listed once. The blocked kinds are not part
    // of this reply, so 8 from the earlier list survives, while the power does move to 60.
    EXPECT_EQ(mode()->getBlockedGerList(), (std::vector<uint64_t>{11}));
    EXPECT_EQ(mode()->getBlockedKindList(), (std::vector<uint64_t>{8}));
    EXPECT_EQ(mode()->getPower(), 60u);
}

TEST_F(UnrivaledDataTest, ChallengeCountsTheAchievementOnlyForAFoughtResultAndStoresProgress) {
    struct Case {
        uint8_t result;
        bool counted;
    } cases[] = {{0, true}, {1, true}, {2, false}, {255, false}};
    uint32_t progress = 2000;
    for (const Case& c : cases) {
        // A new capture for each case keeps the line logged for results 0 and 1 from being found
        // again for 2 and 255.
        testsupport::LogCapture log;
        // The progress rises with each case, from 2001 to 2004, so a case that failed to store its
        // value would be caught by the number left from the one before.
        wire().reply(15711).u8(c.result).u32(++progress).push();
        step();
        EXPECT_EQ(log.contains("QZ_AchievementManager::addTime 134 1"), c.counted) << int(c.result);
        EXPECT_EQ(mode()->getProgressId(), progress);
    }
}

TEST_F(UnrivaledDataTest, DrawStatesKeepAnIdsFirstEntryAndOnlyListedBoxesChange) {
    // Id 5 comes twice, first as drawn and then as not drawn. The first entry wins, so it reads as
    // rewarded.
    wire().reply(15717).u16(3).u32(5).u8(1).u32(5).u8(0).u32(6).u8(0).push();
    step();
    EXPECT_TRUE(mode()->isChapterRewarded(5));
    EXPECT_FALSE(mode()->isChapterRewarded(6));
    testsupport::LogCapture log;
    EXPECT_FALSE(mode()->isChapterRewarded(8));
    EXPECT_TRUE(log.contains("unrivaled reward error,chapter id :8"));
    // Setting an id that is not listed logs and changes nothing. It does not add an entry, so the
    // next query is still false.
    mode()->setChapterRewarded(8);
    EXPECT_TRUE(log.contains("unrivaled reward state setting error,chapter id :8"));
    EXPECT_FALSE(mode()->isChapterRewarded(8));
    mode()->setChapterRewarded(6);
    EXPECT_TRUE(mode()->isChapterRewarded(6));

    wire().reply(15717).u16(1).u32(9).u8(0).push();
    step();
    // The new list replaces the old one. 5 is no longer in it, and an unlisted id reads as not
    // rewarded even though it was drawn before.
    EXPECT_FALSE(mode()->isChapterRewarded(5));
}

TEST_F(UnrivaledDataTest, RankRowsAreReplacedInTheirWireLayout) {
    wire().reply(15715).u16(2).u64(1).u32(1003).u64(3).u32(2).u16(1).str("Wei")
        .u64(0).u32(1001).u64(0).u32(0).u16(2).str("Shu").push();
    step();
    ASSERT_EQ(mode()->getRankLength(), 2);
    const UnrivalRankDetail* top = mode()->getRankDetailByIndex(0);
    EXPECT_EQ(top->guildName, "Wei");
    EXPECT_EQ(top->reachedId, 1003u);
    EXPECT_EQ(top->thirdValue, 3u);
    EXPECT_EQ(top->secondValue, 2u);
    EXPECT_EQ(top->rank, 1);
    EXPECT_EQ(mode()->getRankDetailByIndex(2), nullptr);
    // A row cut in its name is not kept.
    wire().reply(15715).u16(2).u64(1).u32(1003).u64(3).u32(2).u16(1).str("Wei").u64(0).u32(1).push();
    step();
    EXPECT_EQ(mode()->getRankLength(), 1);
}

TEST_F(UnrivaledDataTest, DailyRefreshAsksTheGeneralListThenTheSchedule) {
    wire().push(15712).push();
    step();
    // Must stop the test on a mismatch, because the next lines index the list. The order matters
    // too: 15705 goes out before 15703.
    ASSERT_EQ(wire().sent().size(), 2u);
    EXPECT_EQ(wire().sent()[0].number, 15705);
    EXPECT_EQ(wire().sent()[1].number, 15703);
}

TEST_F(UnrivaledDataTest, RequestsCarryTheirFields) {
    mode()->cs_through_dungeon_challenge(1004);
    mode()->cs_through_draw_reward(1003);
    mode()->cs_through_ger_standup(77, 4);
    EXPECT_EQ(wire().lastSent(15710)->fields().u32(), 1004u);
    EXPECT_EQ(wire().lastSent(15718)->fields().u32(), 1003u);
    // One reader is kept for both values, since each read moves it on: eight bytes of uid, then
    // one byte of position. The position goes out exactly as passed in.
    auto f = wire().lastSent(15708)->fields();
    EXPECT_EQ(f.u64(), 77u);
    EXPECT_EQ(f.u8(), 4);
}

TEST_F(UnrivaledDataTest, ScheduleCutKeepsWhatItDidNotReach) {
    wire().reply(15704).u32(1004).u32(1).push();
    step();
    // Only one of the four availability bytes is present. The progress before it is already stored
    // as 1005, while the availability keeps the 1 of the reply before.
    wire().reply(15704).u32(1005).u8(0).push();
    step();
    EXPECT_EQ(mode()->getProgressId(), 1005u);
    EXPECT_EQ(mode()->getAvailability(), 1u);
}

}  // namespace
}  // namespace arenatest
