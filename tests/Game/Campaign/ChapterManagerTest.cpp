// The chapter manager's messages: progress 10202, the chapter's dungeons 10204, the perfect-pass
// reward 10209, and the requests.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "Common/SocketManager.h"
#include "Game/Campaign/QZ_ChapterManager.h"
#include "Game/UI/QZ_Message.h"

namespace campaigntest {
namespace {

class ChapterManagerTest : public CampaignTest {
protected:
    // Six normal chapters of four dungeons, two chapters in the second set and one in the third.
    // Each normal dungeon allows 3 tries, unlike the helper's default of 10, so a reset shows as
    // 3. The tables are written before the manager is fetched, as it reads them.
    void SetUp() override {
        CampaignTest::SetUp();
        std::vector<Chapter> list;
        for (uint16_t k = 1; k <= 6; ++k) {
            list.push_back({k, k, 0, k - 1});
            dungeonTable(k, static_cast<uint16_t>(k * 100 + 1), 4, 3);
        }
        chapterList("chapterlist.xml", list);
        chapterList("chapterlist2.xml", {{11, 1, 0, 0}, {12, 2, 0, 11}});
        dungeonTable(11, 1101, 2);
        chapterList("chapterlist3.xml", {{21, 1, 0, 0}});
        dungeonTable(21, 2101, 2);
        m = QZ_ChapterManager::getInstance();
    }
    // Looks in the normal set. The chapter must have a table and i must be in range: the array is
    // null for a chapter without one, and nothing is checked here.
    QZ_DungeonData* dungeon(uint16_t chapter, unsigned i) {
        return static_cast<QZ_DungeonData*>(m->getDungeonArrayByChapterID(chapter)->objectAtIndex(i));
    }
    QZ_ChapterManager* m = nullptr;
};

TEST_F(ChapterManagerTest, RegistersItsThreeRepliesInOrder) {
    // Comparing vectors also fixes the order, not just the numbers.
    EXPECT_EQ(m->getReplyNumbers(), (std::vector<uint16_t>{10202, 10209, 10204}));
}

TEST_F(ChapterManagerTest, ProgressPassesTheChaptersBelowTheCurrentOneAndResetsEveryDungeon) {
    // Chapter 6 lies above the current one and gets values of its own first, so the test can tell
    // what progress resets (score and tries of its dungeons) from what it leaves alone (the
    // chapter's passed state).
    dungeon(6, 0)->setBestScore(3);
    dungeon(6, 0)->setLeftTime(0);
    m->getChapterDataByID(6)->setIsPassed(1);
    // With chapter 5 current, 1 to 4 become passed (1) and 5 becomes the current one (2). Of the
    // starred ids, 3 belongs to the normal set and 12 to the second, while 99 is in no set and
    // must do no harm.
    progress(503, 5, {3, 12, 99});
    const uint8_t expected[] = {1, 1, 1, 1, 2, 1};  // chapter 6 keeps what it had
    for (uint16_t k = 1; k <= 6; ++k) EXPECT_EQ(m->getChapterDataByID(k)->getIsPassed(), expected[k - 1]) << k;
    EXPECT_EQ(m->getNowDungeon(), 503);
    EXPECT_EQ(m->getNowChaper(), 5);
    EXPECT_EQ(dungeon(6, 0)->getBestScore(), 0);
    EXPECT_EQ(dungeon(6, 0)->getLeftTime(), 3);
    EXPECT_TRUE(m->getChapterDataByID(3)->getIsNicePass());
    EXPECT_TRUE(m->getChapterDataByID2(12)->getIsNicePass());
    EXPECT_FALSE(m->getChapterDataByID(2)->getIsNicePass());
}

TEST_F(ChapterManagerTest, ProgressFreshChapterSixKeepsZero) {
    // The same progress without the prepared chapter 6 shows that its 1 in the test above was
    // kept, not written.
    progress(503, 5);
    EXPECT_EQ(m->getChapterDataByID(6)->getIsPassed(), 0);
}

TEST_F(ChapterManagerTest, ProgressWithoutItsFirstTwoFieldsChangesNothing_ACutLaterPairKeepsItsSet) {
    // A preset 7 makes an unwanted write visible, be it the default 0 or the 1102 of the cut pair.
    m->setNowDungeon2(7);
    wire().reply(10202).u16(101).push();
    step();
    EXPECT_EQ(m->getNowDungeon(), 0);
    EXPECT_EQ(m->getChapterDataByID(1)->getIsPassed(), 0);
    wire().reply(10202).u16(102).u16(1).u16(1102).push();  // the elite pair cut in its middle
    step();
    EXPECT_EQ(m->getNowDungeon(), 102);
    EXPECT_EQ(m->getNowDungeon2(), 7);
    EXPECT_EQ(m->getChapterDataByID(1)->getIsPassed(), 2);
}

// A perfect pass needs three stars in every entry and an entry for each of the four dungeons. One
// entry with 2 stars spoils it, and so do three full entries out of four.
TEST_F(ChapterManagerTest, ChapterInfoFillsTheQueriedSetAndChecksThePerfectPass) {
    struct Case {
        std::vector<Entry> entries;
        bool perfect;
    } cases[] = {
        {{{201, 2, 3}, {202, 1, 3}, {203, 0, 3}, {204, 3, 3}}, true},
        {{{201, 2, 3}, {202, 1, 3}, {203, 0, 3}, {204, 3, 2}}, false},
        {{{201, 2, 3}, {202, 1, 3}, {203, 0, 3}}, false},
    };
    for (const Case& c : cases) {
        // Both flags are cleared for each case, otherwise the true of the first case could carry
        // over into the next.
        m->getChapterDataByID(2)->setIsPerfectPass(false);
        m->getChapterDataByID(2)->setIsNicePass(false);
        m->cs_battle_info(2, 0);
        chapterInfo(2, 0, c.entries);
        EXPECT_EQ(m->getChapterDataByID(2)->getIsPerfectPass(), c.perfect);
        EXPECT_EQ(m->getChapterDataByID(2)->getIsNicePass(), c.perfect);
        EXPECT_EQ(dungeon(2, 0)->getLeftTime(), 2);
        EXPECT_EQ(dungeon(2, 2)->getBestScore(), 3);
    }
}

TEST_F(ChapterManagerTest, AMismatchedIdLeavesItsDungeonButItsStarsCount) {
    m->cs_battle_info(2, 0);
    // Entries are matched by position and then checked by id. The second one should be 202 but
    // says 999, so dungeon 202 keeps 0 stars and its 3 tries, while the stars sent still make four
    // times three.
    chapterInfo(2, 0, {{201, 1, 3}, {999, 0, 3}, {203, 1, 3}, {204, 1, 3}});
    EXPECT_EQ(dungeon(2, 1)->getBestScore(), 0);
    EXPECT_EQ(dungeon(2, 1)->getLeftTime(), 3);
    EXPECT_TRUE(m->getChapterDataByID(2)->getIsPerfectPass());
}

TEST_F(ChapterManagerTest, AnEntryPastTheDungeonsStopsWithALogLine) {
    m->cs_battle_info(2, 0);
    // Five entries meet four dungeons. Index 4 finds none, and the perfect pass is not given
    // although all the stars are 3.
    chapterInfo(2, 0, {{201, 1, 3}, {202, 1, 3}, {203, 1, 3}, {204, 1, 3}, {205, 1, 3}});
    EXPECT_TRUE(m_log.contains("dungeon data is null at index:4"));
    EXPECT_FALSE(m->getChapterDataByID(2)->getIsPerfectPass());
}

TEST_F(ChapterManagerTest, TakenZeroAfterOneClearsTheRewardButKeepsNicePass) {
    m->cs_battle_info(3, 0);
    chapterInfo(3, 1, {});
    EXPECT_TRUE(m->getChapterDataByID(3)->getPerfectRewarded());
    EXPECT_TRUE(m->getChapterDataByID(3)->getIsNicePass());
    // The query is repeated before the second reply. The taken flag then follows the message in
    // both directions, while the nice pass once set stays.
    m->cs_battle_info(3, 0);
    chapterInfo(3, 0, {});
    EXPECT_FALSE(m->getChapterDataByID(3)->getPerfectRewarded());
    EXPECT_TRUE(m->getChapterDataByID(3)->getIsNicePass());
}

TEST_F(ChapterManagerTest, TheLastQueriedTypeNamesTheSet) {
    // Types 12 and 7 both lead to the second set, 13 to the third and 0 to the normal one. As the
    // request carries no type, the manager has to remember it to place the reply.
    const std::pair<uint8_t, uint16_t> cases[] = {{12, 11}, {7, 11}, {13, 21}, {0, 1}};
    for (auto [type, chapter] : cases) {
        wire().clearSent();
        m->cs_battle_info(chapter, type);
        ASSERT_EQ(wire().sentCount(10203), 1u);
        testsupport::WireFields f = wire().lastSent(10203)->fields();
        EXPECT_EQ(f.u16(), chapter);
        EXPECT_EQ(f.remaining(), 0u) << "the id only";
        chapterInfo(chapter, 0, {{static_cast<uint16_t>(chapter * 100 + 1), 1, 2}});
        // Read through the set of that type, because the fixture's own helper looks in the normal
        // set.
        QZ_ChapterSet& set = m->setOfType(type);
        EXPECT_EQ(static_cast<QZ_DungeonData*>(set.dungeons(chapter)->objectAtIndex(0))->getBestScore(), 2) << int(type);
    }
}

TEST_F(ChapterManagerTest, AChapterNotLoadedInTheQueriedSetIsLoggedAndIgnored) {
    // Chapter 2 exists in the normal set, but the query was for the second. The reply must not
    // fall back to the normal chapter, so its taken flag of 1 leaves no trace there.
    m->cs_battle_info(11, 12);
    chapterInfo(2, 1, {{201, 0, 3}});
    EXPECT_TRUE(m_log.contains("sc_battle_info error chapterID:2"));
    EXPECT_FALSE(m->getChapterDataByID(2)->getPerfectRewarded());
}

TEST_F(ChapterManagerTest, AChapterWithoutTableGivesNullEveryTime) {
    EXPECT_EQ(m->getDungeonArrayByChapterID(77), nullptr);
    // Asked twice on purpose: the first failure must not leave an empty array behind that the
    // second call would return.
    EXPECT_EQ(m->getDungeonArrayByChapterID(77), nullptr);
    EXPECT_FALSE(m->initDungeonsByChapterID(77));
}

TEST_F(ChapterManagerTest, PerfectRewardResultsClearThePopupsAndShowTheFailures) {
    m->cs_battle_perfect_reward(4);
    EXPECT_EQ(wire().lastSent(10208)->fields().u16(), 4);
    EXPECT_EQ(wire().lastSent(10208)->expected, 10209);
    // Every result first clears the popups. A failure then opens a box, which clears them once
    // more, hence the doubled line. Results 2 and 5 differ in their text.
    const std::pair<uint8_t, const char*> cases[] = {{1, "removeALLMessage"},
                                                     {2, "removeALLMessage\nremoveALLMessage\nconfirm(10000162|10000268|10000014)"},
                                                     {5, "removeALLMessage\nremoveALLMessage\nconfirm(10000162|10000269|10000014)"}};
    for (auto [result, expected] : cases) {
        clearPrompts();
        wire().reply(10209).u8(result).push();
        step();
        EXPECT_EQ(prompts(), expected) << int(result);
    }
    EXPECT_TRUE(m_log.contains("sc_battle_perfect_reward errcode:5"));
    clearPrompts();
    // A reply without its result byte still clears the popups, so the player is not left waiting,
    // and it opens no box.
    wire().reply(10209).push();
    step();
    EXPECT_EQ(prompts(), "removeALLMessage");
}

TEST_F(ChapterManagerTest, ProgressRequestHasNoFields) {
    m->cs_battle_progress();
    // Checked for null first, since the following lines read through the pointer.
    ASSERT_NE(wire().lastSent(10201), nullptr);
    EXPECT_EQ(wire().lastSent(10201)->fields().remaining(), 0u);
    EXPECT_EQ(wire().lastSent(10201)->expected, 10202);
}

}  // namespace
}  // namespace campaigntest
