// The dungeon popups' reward row: the perfect-pass button by box type, the encounter's amounts and
// last dungeon, the garrison's chapter, and the give-up row's count-down and reply.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Campaign/QZ_ChapterManager.h"
#include "Game/Campaign/QZ_DungeonData.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_NodeReword.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "engine/Array.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "support/ExplorerData.h"

namespace campaigntest {
namespace {

// Prepares both kinds of chapter a row can stand for: the normal chapter 1 and the encounter 601,
// each fetched anew from its manager on every call.
class RewardRowTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        loadTexts("30000579=Taken\n");
        // The clock stands at 1000 and the encounter closes at 4723. The 3723 seconds between them
        // are one hour, two minutes and three seconds, shown as "1:02:03".
        SocketClient::getInstance()->getHeartBit()->setServerTime(1000);
        normalCampaign();
        dungeonTable(601, 6001, 2);
        testsupport::AdventureRow row{601, 1, "Enc", 1};
        testsupport::writeAdventureTable({row});
        testsupport::giveEncounters({{601, 4723}});
        QZ_ExplorerManager::getInstance()->initDungeonsByChapterID(601);
    }
    void TearDown() override {
        // The managers go before the base fixture is torn down, so the next test starts with its
        // own data.
        QZ_ExplorerManager::destroyInstance();
        QZ_GuildPillageData::destroyInstance();
        CampaignTest::TearDown();
    }
    QZ_ChapterData* normal() { return QZ_ChapterManager::getInstance()->getChapterDataByID(1); }
    QZ_ChapterData* encounter() { return QZ_ExplorerManager::getInstance()->getExplorerDataByID(601); }
    // Adds the row to the scene, which keeps it alive across the steps. A null row is passed
    // through for the test to judge.
    QZ_NodeReword* held(QZ_NodeReword* row) {
        if (row) scene()->addChild(row);
        return row;
    }
};

TEST_F(RewardRowTest, ThePerfectPassButtonFollowsTheChapterAndATakenRewardSaysSo) {
    normal()->setCoin(30);
    normal()->setIsPerfectPass(false);
    QZ_NodeReword* row = held(QZ_NodeReword::create(normal(), 0));
    ASSERT_NE(row->getRewardButton(), nullptr);
    EXPECT_FALSE(row->getRewardButton()->isEnabled());
    EXPECT_EQ(static_cast<engine::LabelTTF*>(member(row, "rewordNum1"))->getString(), "30");
    normal()->setIsPerfectPass(true);
    // The same row is reset instead of created again, so the change must come from reading the
    // chapter a second time.
    row->onResetWnd();
    EXPECT_TRUE(row->getRewardButton()->isEnabled()) << "a normal chapter's row follows it on a reset";
    normal()->setPerfectRewarded(true);
    QZ_NodeReword* taken = held(QZ_NodeReword::create(normal(), 0));
    EXPECT_FALSE(taken->getRewardButton()->isEnabled());
    // A button keeps a title for each state. This one is disabled, so setting only the normal
    // title could leave the old text showing.
    for (unsigned state : {engine::ControlState::Normal, engine::ControlState::Highlighted,
                           engine::ControlState::Disabled, engine::ControlState::Selected})
        EXPECT_EQ(taken->getRewardButton()->getTitleForState(state), "Taken") << state;
}

TEST_F(RewardRowTest, AnEncounterRowHidesEmptyAmountsAndWaitsForItsLastDungeon) {
    encounter()->setCoin(0);
    // Coins of 0 hide their node and a reputation of 5 shows its own, so an empty amount leaves no
    // zero on the row.
    encounter()->setReputation(5);
    QZ_NodeReword* row = held(QZ_NodeReword::create(encounter(), 1));
    EXPECT_FALSE(member(row, "m_pNodeCoin")->isVisible());
    EXPECT_TRUE(member(row, "m_pNodeReputation")->isVisible());
    EXPECT_EQ(static_cast<engine::LabelTTF*>(member(row, "rewordText"))->getString(), "5");
    EXPECT_FALSE(row->getRewardButton()->isEnabled());
    engine::Array* dungeons = QZ_ExplorerManager::getInstance()->getDungeonArrayByChapterID(601);
    ASSERT_NE(dungeons, nullptr);
    // A score on the last dungeon is enough to enable the button. A new row is created to pick it
    // up.
    static_cast<QZ_DungeonData*>(dungeons->lastObject())->setBestScore(1);
    EXPECT_TRUE(held(QZ_NodeReword::create(encounter(), 1))->getRewardButton()->isEnabled());
}

TEST_F(RewardRowTest, AGarrisonRowWithoutItsChapterStaysDisabled) {
    // Type 15 asks for the garrison's chapter, which this fixture does not set up. The button must
    // still exist, only disabled.
    QZ_NodeReword* row = held(QZ_NodeReword::create(normal(), 15));
    ASSERT_NE(row->getRewardButton(), nullptr);
    EXPECT_FALSE(row->getRewardButton()->isEnabled());
}

TEST_F(RewardRowTest, TheGiveUpRowCountsDownAndASuccessDropsTheEncounter) {
    QZ_NodeReword* row = held(QZ_NodeReword::createGiveUp(encounter()));
    ASSERT_NE(row->getCloseTimeLabel(), nullptr);
    EXPECT_EQ(row->getCloseTimeLabel()->getString(), "1:02:03");
    // Frames pass but the server clock stays at 1000. The label must follow that clock and not
    // count frames.
    frames().runFor(1.05);
    EXPECT_EQ(row->getCloseTimeLabel()->getString(), "1:02:03") << "the server clock has not moved";
    row->cs_explore_giveup_encounter(601);
    step();
    ASSERT_EQ(wire().sentCount(10510), 1u);
    // Result 3 is a refusal and leaves the encounter in place; result 1 further down removes it.
    // The request is sent again before the second answer.
    wire().reply(10511).u8(3).push();
    step(2);
    EXPECT_NE(encounter(), nullptr);
    row->cs_explore_giveup_encounter(601);
    wire().reply(10511).u8(1).push();
    step(2);
    EXPECT_EQ(encounter(), nullptr);

    // The encounter was dropped above, so it is given anew, this time with a close time of 0.
    testsupport::giveEncounters({{601, 0}});
    QZ_NodeReword* open = held(QZ_NodeReword::createGiveUp(encounter()));
    EXPECT_FALSE(open->getCloseTimeLabel()->isVisible()) << "no close time, no count-down";
}

}  // namespace
}  // namespace campaigntest
