// The dungeon popups of the chapter sets: the list and its place, fights and the progress they
// make, the prompts after the fight scene, the perfect-pass reward, the next chapter, sweeps.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/QZ_ChapterManager.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Campaign/QZ_LayerNodeDownInfoAdvance.h"
#include "Game/Campaign/QZ_LayerNodeDownInfoHard.h"
#include "Game/Campaign/QZ_LayerNormal.h"
#include "Game/Campaign/QZ_NodeDowninfo.h"
#include "Game/Campaign/QZ_NodeDungeonUnit.h"
#include "Game/Campaign/QZ_NodeNewSweep.h"
#include "Game/Campaign/QZ_NodeReword.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/FightRecordBuilder.h"

namespace campaigntest {
namespace {

class DungeonPopupTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        chapterList("chapterlist.xml", {{1, 1, 0, 0}, {2, 2, 0, 1}, {3, 3, 0, 2}, {4, 4, 0, 3}});
        // Dungeon numbers run on from chapter to chapter: chapter 2 holds 101 to 104, chapter 3
        // 105 to 108, chapter 4 109 to 112. Winning 104 thus leads to 105, the first of the next
        // chapter. The second and third sets have one chapter of two dungeons each.
        dungeonTable(1, 1, 6);
        dungeonTable(2, 101, 4);
        dungeonTable(3, 105, 4);
        dungeonTable(4, 109, 4);
        chapterList("chapterlist2.xml", {{11, 1, 0, 0}});
        dungeonTable(11, 1101, 2);
        chapterList("chapterlist3.xml", {{21, 1, 0, 0}});
        dungeonTable(21, 2101, 2);
        m = QZ_ChapterManager::getInstance();
        lineUp(0, 7, 1001);
    }
    // Starts a hub if none is running and puts the popup in its sub layer place. Stars and
    // frontiers that decide how the list opens must be set before the call. Null comes back if the
    // sub layer is not such a popup.
    QZ_NodeDowninfo* open(uint16_t chapter) {
        QZ_LayerMainCampaign* h = hub() ? hub() : runHub(17);
        h->showSubLayer(QZ_NodeDowninfo::create(m->getChapterDataByID(chapter), 0));
        step();
        return dynamic_cast<QZ_NodeDowninfo*>(h->getSubLayer());
    }
    // i counts from 0, so dungeon(2, 3) is 104. This is the manager's own object, so what a test
    // sets here is what the popup and the reply work on.
    QZ_DungeonData* dungeon(uint16_t chapter, unsigned i) {
        return static_cast<QZ_DungeonData*>(m->getDungeonArrayByChapterID(chapter)->objectAtIndex(i));
    }
    // The fight scene the reply pushed comes and goes.
    void popFight() {
        // The first frame lets the pushed scene run before it is popped; the later ones bring the
        // popup's scene back and give it time to raise the prompts it held back.
        step();
        engine::Director::getInstance()->popScene();
        step();
        step();
    }
    QZ_ChapterManager* m = nullptr;
};

TEST_F(DungeonPopupTest, TheListOpensAtTheFirstDungeonWithoutStars) {
    // Three dungeons have stars, so the list should start at the fourth. Its 7 rows are the 6
    // dungeons and the reward row.
    for (unsigned i = 0; i < 3; ++i) dungeon(1, i)->setBestScore(3);
    QZ_NodeDowninfo* popup = open(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getRowCount(), 7u);
    EXPECT_FLOAT_EQ(popup->getTableView()->getContentOffset().y, -200.0f);
    EXPECT_EQ(popup->getChapterID(), 1);
}

TEST_F(DungeonPopupTest, RowsAreTouchableBehindTheFrontier_TheLastRowIsTheReward) {
    // The frontier itself can be played: 103, at index 2, takes touches, 104 does not yet. Index 4
    // below is the fifth row, after the four dungeons.
    m->setNowDungeon(103);
    QZ_NodeDowninfo* popup = open(2);
    EXPECT_TRUE(dungeon(2, 2)->getIsCanTouch());
    EXPECT_FALSE(dungeon(2, 3)->getIsCanTouch());
    TableViewCell* last = popup->getTableView()->cellAtIndex(4);
    ASSERT_NE(last, nullptr);
    auto* reward = dynamic_cast<QZ_NodeReword*>(last->getChildByTag(1));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getRowType(), 0);
}

TEST_F(DungeonPopupTest, WinningTheChaptersLastDungeonMovesBothFrontiers_ThePromptsWaitForThePop) {
    // The frontier stands on 104, the last dungeon of chapter 2, so one win must move the dungeon
    // to 105 and the chapter to 3.
    m->setNowDungeon(104);
    m->setNowChaper(2);
    dungeon(2, 3)->setLeftTime(3);
    QZ_NodeDowninfo* popup = open(2);
    popup->onGoBattle(dungeon(2, 3));
    EXPECT_EQ(wire().lastSent(10206)->fields().u16(), 104);
    clearPrompts();
    fightReply(2);
    EXPECT_EQ(m->getNowDungeon(), 105);
    EXPECT_EQ(m->getNowChaper(), 3);
    EXPECT_EQ(m->getChapterDataByID(2)->getIsPassed(), 1);
    EXPECT_EQ(m->getChapterDataByID(3)->getIsPassed(), 2);
    EXPECT_EQ(dungeon(2, 3)->getBestScore(), 2);
    EXPECT_EQ(dungeon(2, 3)->getLeftTime(), 2);
    // The reply notes the cleared chapter here; the box is raised and the note dropped after the
    // pop.
    EXPECT_TRUE(popup->isChapterCleared());
    EXPECT_TRUE(m_log.contains("QZ_TaskManager::addTime type=1 amount=1"));
    EXPECT_TRUE(m_log.contains("QZ_AchievementManager::addTime 101 1"));
    EXPECT_EQ(prompts().find("confirm"), std::string::npos) << "nothing before the fight scene pops";
    popFight();
    EXPECT_TRUE(popup->isNextChapterOpen());
    EXPECT_NE(prompts().find("confirm(30000198|NC2|30000199|30000200)"), std::string::npos) << prompts();
    EXPECT_FALSE(popup->isChapterCleared());
}

// A cut record, or one without fighters, plays nothing and counts as no fight: the masks go, the
// frontier, stars and fights stay, and the row's fight button asks again.
TEST_F(DungeonPopupTest, ACutOrEmptyFightRecordPlaysNothing_TheRowFightsAgain) {
    m->setNowDungeon(104);
    m->setNowChaper(2);
    dungeon(2, 3)->setLeftTime(3);
    QZ_NodeDowninfo* popup = open(2);
    auto* row = dynamic_cast<QZ_NodeDungeonUnit*>(
        popup->getTableView()->cellAtIndex(3)->getChildByTag(CampaignIds::kTagRowNode));
    ASSERT_NE(row, nullptr);
    std::vector<uint8_t> reward = testsupport::FightRewardBuilder().coin(5).roleExp(10).bytes();
    // The rounds share one popup and its state is not reset between them, so each new press also
    // proves that the masks of the round before are gone.
    for (const testsupport::UnplayableRecord& c : testsupport::unplayableRecords(testsupport::smallFight())) {
        SCOPED_TRACE(c.name);
        wire().clearSent();
        ASSERT_TRUE(press(row, "onBattleClick"));
        ASSERT_EQ(wire().sentCount(10206), 1u) << "the row takes the touch";
        clearPrompts();
        m_log.clear();
        // The rest: the reward, 3 stars and no extra experience.
        wire().reply(10207).u8(1).u16(0).raw(c.thenRest(testsupport::joinBytes(reward, {3, 0, 0, 0, 0}))).push();
        step();
        EXPECT_EQ(find<QZ_SceneGame>(engine::Director::getInstance()->getRunningScene()), nullptr);
        EXPECT_TRUE(m_log.contains("QZ_NetStructFight::playCampaignFight: " + c.fault));
        EXPECT_NE(prompts().find("removeALLMessage"), std::string::npos) << prompts();
        EXPECT_EQ(m->getNowDungeon(), 104);
        EXPECT_EQ(dungeon(2, 3)->getBestScore(), 0);
        EXPECT_EQ(dungeon(2, 3)->getLeftTime(), 3);
    }
}

TEST_F(DungeonPopupTest, WinningItAgainShowsNoEndBox_ALossOnlyRaisesTheStars) {
    // With the frontier at 105, dungeon 104 counts as won before, so a new win moves nothing and
    // brings no end-of-chapter box.
    m->setNowDungeon(105);
    m->setNowChaper(3);
    dungeon(2, 3)->setBestScore(1);
    QZ_NodeDowninfo* popup = open(2);
    popup->onGoBattle(dungeon(2, 3));
    fightReply(3);
    popFight();
    EXPECT_EQ(prompts().find("30000198"), std::string::npos);
    EXPECT_EQ(m->getNowChaper(), 3);

    dungeon(2, 0)->setLeftTime(4);
    popup->onGoBattle(dungeon(2, 0));
    // The second argument makes it a loss: the 2 stars are kept as the best score, yet all 4
    // fights stay, as a loss does not use one up.
    fightReply(2, false);
    EXPECT_EQ(dungeon(2, 0)->getBestScore(), 2);
    EXPECT_EQ(dungeon(2, 0)->getLeftTime(), 4);
    EXPECT_EQ(m->getNowDungeon(), 105);
}

TEST_F(DungeonPopupTest, ThePerfectPassNeedsThreeStarsEverywhere_ItsBoxLeadsToTheReward) {
    m->setNowDungeon(104);
    m->setNowChaper(2);
    for (unsigned i = 0; i < 3; ++i) dungeon(2, i)->setBestScore(3);
    // The first dungeon drops back to 2 stars, so 2, 3, 3 and the new 3 do not make a perfect
    // pass. With the 2 raised to 3 below, the next reply finds all four at 3 and sets both marks.
    dungeon(2, 0)->setBestScore(2);
    QZ_NodeDowninfo* popup = open(2);
    popup->onGoBattle(dungeon(2, 3));
    fightReply(3);
    EXPECT_FALSE(m->getChapterDataByID(2)->getIsPerfectPass());
    EXPECT_FALSE(m->getChapterDataByID(2)->getIsNicePass());
    popFight();

    dungeon(2, 0)->setBestScore(3);
    popup->onGoBattle(dungeon(2, 0));
    fightReply(3);
    EXPECT_TRUE(m->getChapterDataByID(2)->getIsPerfectPass());
    EXPECT_TRUE(m->getChapterDataByID(2)->getIsNicePass());
    // Cleared between reply and pop, so the box looked for below is known to come after the reply
    // was handled.
    clearPrompts();
    popFight();
    EXPECT_NE(prompts().find("confirm(30000194|30000193|30000195|30000196)"), std::string::npos) << prompts();
    pressFirst();
    ASSERT_NE(wire().lastSent(10208), nullptr);
    // The request carries the chapter's id, not a dungeon's. The reward layer and the rewarded
    // mark are checked after a reply whose first byte is 1.
    EXPECT_EQ(wire().lastSent(10208)->fields().u16(), 2);
    wire().reply(10209).u8(1).push();
    step();
    auto* reward = dynamic_cast<QZ_LayerRewardMore*>(popup->getSubLayer());
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(m->getChapterDataByID(2)->getPerfectRewarded());
}

TEST_F(DungeonPopupTest, FourDungeonsNeverScroll) {
    m->setNowDungeon(101);
    QZ_NodeDowninfo* popup = open(2);
    float before = popup->getTableView()->getContentOffset().y;
    popup->dirty();
    step();
    // A whole second of frames after dirty() gives a scroll that was merely delayed or animated
    // time to show.
    frames().runFor(1.0);
    EXPECT_FLOAT_EQ(popup->getTableView()->getContentOffset().y, before);
}

TEST_F(DungeonPopupTest, TheNextChapterComesWithItsStateOrTheLastSaysSo) {
    QZ_NodeDowninfo* popup = open(3);
    popup->onDowninfloNextClick(nullptr);
    ASSERT_NE(wire().lastSent(10203), nullptr);
    // The popup on 3 asks for chapter 4 and moves there once the chapter info arrives. Chapter 4
    // ends the list, so the second press brings a box.
    EXPECT_EQ(wire().lastSent(10203)->fields().u16(), 4);
    chapterInfo(4, 0, {{109, 1, 1}});
    step();
    EXPECT_EQ(popup->getChapterID(), 4);
    EXPECT_EQ(popup->getChapterData(), m->getChapterDataByID(4));
    clearPrompts();
    popup->onDowninfloNextClick(nullptr);
    EXPECT_NE(prompts().find("confirm(30000188|30000189|30000190)"), std::string::npos) << prompts();
}

TEST_F(DungeonPopupTest, CloseGoesBackToTheHubsMap) {
    QZ_NodeDowninfo* popup = open(2);
    ASSERT_TRUE(press(popup, "downinfoClose"));
    step();
    EXPECT_NE(dynamic_cast<QZ_LayerNormal*>(hub()->getSubLayer()), nullptr);
}

TEST_F(DungeonPopupTest, ASweepUsesItsFightsAndShowsTheSummary) {
    QZ_NodeDowninfo* popup = open(2);
    dungeon(2, 0)->setLeftTime(2);
    popup->onSweepGo(dungeon(2, 0));
    EXPECT_EQ(wire().lastSent(10214)->fields().u16(), 101);
    testsupport::WireFrame f = wire().reply(10215);
    // Result byte, one more byte, then the number of fights; each fight has six fields, of which
    // the fifth counts its items, and a u32 ends the reply. It reports 3 fights while 2 are left,
    // so the count must stop at 0.
    f.u8(1).u8(0).u16(3);
    for (int i = 0; i < 3; ++i) f.u32(10).u32(20).u16(0).u32(0).u16(0).u16(0);
    f.u32(5).push();
    step();
    EXPECT_EQ(dungeon(2, 0)->getLeftTime(), 0);
    auto* summary = dynamic_cast<QZ_NodeNewSweep*>(scene()->getChildByTag(8889));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->getZOrder(), 5);
    EXPECT_EQ(summary->getFightCount(), 3);
    // The task is told once per fight, 3 times by 1, the achievement once with 3.
    EXPECT_EQ(m_log.count("QZ_TaskManager::addTime type=1 amount=1"), 3);
    EXPECT_TRUE(m_log.contains("QZ_AchievementManager::addTime 101 3"));

    clearPrompts();
    wire().reply(10215).u8(3).push();
    step();
    EXPECT_EQ(prompts(), "removeALLMessage\ntoast(10000575)");
}

// An item count above 32,767 stays an item of that count (not a general).
TEST_F(DungeonPopupTest, ALargeItemCountInASweepStaysAnItem) {
    QZ_NodeDowninfo* popup = open(2);
    popup->onSweepGo(dungeon(2, 0));
    // Read as a signed 16-bit value, the count would be 40000 - 65536 = -25536.
    wire().reply(10215).u8(1).u8(0).u16(1).u32(1).u32(2).u16(0).u32(0).u16(1).u16(30001).u8(1).u8(0).u16(40000)
        .u16(0).u32(0).push();
    step();
    auto* summary = dynamic_cast<QZ_NodeNewSweep*>(scene()->getChildByTag(8889));
    ASSERT_NE(summary, nullptr);
    ASSERT_EQ(summary->getItemTotals()->count(), 1u);
    EXPECT_EQ(static_cast<RewardTempleteValue*>(summary->getItemTotals()->objectAtIndex(0))->getNumber(), 40000u);
    EXPECT_EQ(summary->getGerTotals()->count(), 0u);
}

TEST_F(DungeonPopupTest, EliteAndHardPopupsFightWithTheirOwnNumbers) {
    QZ_LayerMainCampaign* h = runHub(25);
    auto* elite = QZ_LayerNodeDownInfoAdvance::create(m->getChapterDataByID2(11), 12);
    h->showSubLayer(elite);
    auto* d = static_cast<QZ_DungeonData*>(m->getDungeonArrayByChapterID2(11)->objectAtIndex(0));
    elite->onGoBattle(d);
    EXPECT_EQ(wire().lastSent(10213)->fields().u16(), 1101);
    // The frontier is put ahead before the reply comes: 1101 lies behind 1102, so its win must not
    // move it.
    m->setNowDungeon2(1102);
    fightReply(1);
    EXPECT_EQ(m->getNowDungeon2(), 1102) << "below the frontier";

    // Takes the elite popup's place in the hub, so elite is not used from here on. The fight sends
    // the dungeon's number, 2101, the reward the chapter's, 21.
    auto* hard = QZ_LayerNodeDownInfoHard::create(m->getChapterDataByIDUltra(21), 7);
    h->showSubLayer(hard);
    hard->onGoBattle(static_cast<QZ_DungeonData*>(m->getDungeonArrayByChapterIDUltra(21)->objectAtIndex(0)));
    EXPECT_EQ(wire().lastSent(10216)->fields().u16(), 2101);
    hard->getReward(nullptr);
    EXPECT_EQ(wire().lastSent(10520)->fields().u16(), 21);
}

}  // namespace
}  // namespace campaigntest
