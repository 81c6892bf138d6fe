// The dungeon popup of an explore encounter: its rows, fights (10507/10508), the encounter's
// closing (10509) and its pass reward (10521).
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/QZ_ExpDungeonData.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Campaign/QZ_NodeDowninfo.h"
#include "Game/Campaign/QZ_NodeDungeonUnit.h"
#include "Game/Campaign/QZ_NodeReword.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/ExplorerData.h"
#include "support/FightRecordBuilder.h"

namespace campaigntest {
namespace {

// Encounter 601 has three dungeons numbered from 6001. The tests drive the popup directly or
// through its rows, answer over the wire, and then read the result from the manager's records.
class EncounterPopupTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        dungeonTable(601, 6001, 3);
        // The adventure table must be there before the encounters are given, because the manager
        // skips listed ids that have no table record.
        testsupport::writeAdventureTable({{601, 1, "Enc"}});
        testsupport::giveEncounters({{601}});
        explorer = QZ_ExplorerManager::getInstance();
        record = explorer->getExplorerDataByID(601);
        explorer->initDungeonsByChapterID(601);
    }
    // The give-up flag is set on the record before the popup is created, as it decides which rows
    // the popup builds. A hub that already runs is reused, so a second call replaces the popup in
    // it.
    QZ_NodeDowninfo* open(int giveUp) {
        record->setChapterisgiveup(giveUp);
        QZ_LayerMainCampaign* h = hub() ? hub() : runHub(25);
        h->showSubLayer(QZ_NodeDowninfo::create(record, 1));
        step();
        return dynamic_cast<QZ_NodeDowninfo*>(h->getSubLayer());
    }
    // The index follows the table order: 0 is dungeon 6001, 2 is 6003. The dungeons of 601 must be
    // loaded, which SetUp does.
    QZ_ExpDungeonData* dungeon(unsigned i) {
        return static_cast<QZ_ExpDungeonData*>(explorer->getDungeonArrayByChapterID(601)->objectAtIndex(i));
    }
    // Builds a complete successful 10508: a playable record of two fighters on opposite sides, a
    // reward, 2 stars and the new state. The result in the record, not the leading 1, says whether
    // the fight was won.
    void encounterReply(bool won, int8_t state) {
        testsupport::FightRecordBuilder fight;
        fight.fighter(1, 1001, 1, 100, 100).fighter(2, 1002, -1, 100, 100).result(won ? 1 : 0);
        std::vector<uint8_t> reward = testsupport::FightRewardBuilder().coin(5).roleExp(5).bytes();
        wire().reply(10508).raw(testsupport::encounterReply(1, fight.body(), reward, 2, static_cast<uint8_t>(state))).push();
        step();
    }
    QZ_ExplorerManager* explorer = nullptr;
    QZ_ExplorerData* record = nullptr;
};

TEST_F(EncounterPopupTest, WithoutGiveUpOneRowLessAndTheRewardRowOfType7) {
    QZ_NodeDowninfo* kept = open(0);
    // Three dungeon rows and the reward row make 4. With the give-up flag a fifth row follows at
    // index 4, and the reward row stays at index 3 but changes its type from 7 to 1.
    EXPECT_EQ(kept->getRowCount(), 4u);
    auto* reward = dynamic_cast<QZ_NodeReword*>(kept->getTableView()->cellAtIndex(3)->getChildByTag(103));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getRowType(), 7);

    QZ_NodeDowninfo* open1 = open(1);
    EXPECT_EQ(open1->getRowCount(), 5u);
    EXPECT_EQ(static_cast<QZ_NodeReword*>(open1->getTableView()->cellAtIndex(3)->getChildByTag(103))->getRowType(), 1);
    EXPECT_TRUE(static_cast<QZ_NodeReword*>(open1->getTableView()->cellAtIndex(4)->getChildByTag(103))->isGiveUp());
}

TEST_F(EncounterPopupTest, RowsOpenInOrder_ABeatenDungeonIsRefused) {
    // One star on the first dungeon opens the second and leaves the third closed. The score is set
    // before the popup opens so that the flags are worked out from it.
    dungeon(0)->setBestScore(1);
    QZ_NodeDowninfo* popup = open(1);
    EXPECT_TRUE(dungeon(0)->getIsCanTouch());
    EXPECT_TRUE(dungeon(1)->getIsCanTouch());
    EXPECT_FALSE(dungeon(2)->getIsCanTouch());
    clearPrompts();
    // A beaten dungeon stays touchable, as checked above, so the refusal has to come from the
    // popup itself.
    popup->onGoBattle(dungeon(0));
    EXPECT_EQ(prompts(), "toast(10000573)");
    EXPECT_EQ(wire().sentCount(10507), 0u);
    popup->onGoBattle(dungeon(1));
    ASSERT_EQ(wire().sentCount(10507), 1u);
    EXPECT_EQ(wire().lastSent(10507)->fields().u16(), 6002);
    EXPECT_EQ(popup->getSnapshot().bestScore, 1);
}

TEST_F(EncounterPopupTest, WinningTheLastDungeonIsAPerfectPass_ALossClearsIt) {
    QZ_NodeDowninfo* popup = open(1);
    // The first two dungeons have no stars at this point. Winning the last one is enough for the
    // perfect pass.
    popup->onGoBattle(dungeon(2));
    encounterReply(true, 0);
    // The reply carries 2 stars, but a won encounter dungeon is recorded with a best score of 1.
    EXPECT_EQ(dungeon(2)->getBestScore(), 1);
    EXPECT_EQ(dungeon(2)->getState(), 0);
    EXPECT_TRUE(record->getIsPerfectPass());
    EXPECT_TRUE(record->getIsNicePass());
    EXPECT_TRUE(popup->isChapterCleared());
    // The score goes back to 0 because the popup refuses a dungeon that already has one.
    dungeon(1)->setBestScore(0);
    popup->onGoBattle(dungeon(1));
    encounterReply(false, 55);
    EXPECT_EQ(dungeon(1)->getBestScore(), 0);
    EXPECT_EQ(dungeon(1)->getState(), 55);
    EXPECT_FALSE(record->getIsPerfectPass());
}

TEST_F(EncounterPopupTest, ARefusedFightStillReadsTheStateAndChangesNothing) {
    QZ_NodeDowninfo* popup = open(1);
    popup->onGoBattle(dungeon(0));
    // The last byte, 9, is the state. It has to be read even though the result 3 refuses the
    // fight, and it must not be stored: the dungeon keeps its 100.
    wire().reply(10508).u8(3).u16(0).u8(9).push();
    step();
    EXPECT_EQ(dungeon(0)->getState(), 100);
    EXPECT_FALSE(m_log.contains("ended before"));
}

// A cut record, or one without fighters, plays nothing and changes nothing; the row fights again.
TEST_F(EncounterPopupTest, ACutOrEmptyFightRecordPlaysNothing_TheRowFightsAgain) {
    // The fight button sends nothing without a line-up, and this test goes through the button
    // rather than onGoBattle.
    lineUp(0, 7, 1001);
    QZ_NodeDowninfo* popup = open(1);
    auto* row = dynamic_cast<QZ_NodeDungeonUnit*>(
        popup->getTableView()->cellAtIndex(0)->getChildByTag(CampaignIds::kTagRowNode));
    ASSERT_NE(row, nullptr);
    // Kept for comparison, since the replies below carry the state 0 and storing it would show.
    int8_t state = dungeon(0)->getState();
    std::vector<uint8_t> reward = testsupport::FightRewardBuilder().coin(5).roleExp(5).bytes();
    // Sent messages and the log are cleared in each round, so the count of 1 proves that the row
    // accepts a new fight after the previous bad record, and the fault belongs to the current one.
    for (const testsupport::UnplayableRecord& c : testsupport::unplayableRecords(testsupport::smallFight())) {
        SCOPED_TRACE(c.name);
        wire().clearSent();
        ASSERT_TRUE(press(row, "onBattleClick"));
        ASSERT_EQ(wire().sentCount(10507), 1u) << "the row takes the touch";
        m_log.clear();
        // The rest: the reward, 2 stars and the state 0.
        wire().reply(10508).u8(1).u16(0).raw(c.thenRest(testsupport::joinBytes(reward, {2, 0}))).push();
        step();
        EXPECT_EQ(find<QZ_SceneGame>(engine::Director::getInstance()->getRunningScene()), nullptr);
        EXPECT_TRUE(m_log.contains("QZ_NetStructFight::playCampaignFight: " + c.fault));
        EXPECT_EQ(dungeon(0)->getBestScore(), 0);
        EXPECT_EQ(dungeon(0)->getState(), state);
        EXPECT_FALSE(record->getIsPerfectPass());
        EXPECT_EQ(hub()->getSubLayer(), popup);
    }
}

TEST_F(EncounterPopupTest, AClosedEncounterEmptiesTheList_AFightAnswerAfterItsDungeonsWentWritesNothingFreed) {
    QZ_NodeDowninfo* popup = open(1);
    QZ_LayerMainCampaign* h = hub();
    popup->onGoBattle(dungeon(0));
    // The fight asked for above is still unanswered when the encounter closes. Its answer arrives
    // further down, after the dungeons have left the manager.
    wire().reply(10509).u16(601).push();
    step();
    EXPECT_EQ(popup->getRowCount(), 0u);
    EXPECT_EQ(h->getSubLayer(), popup) << "no close time: it stays";
    explorer->removeExplorerByChapterId(601);  // the manager's own handling of the push
    encounterReply(true, 0);
    EXPECT_EQ(h->getSubLayer(), nullptr) << "the encounter is gone: the popup went";
    EXPECT_TRUE(h->isDirty());
}

TEST_F(EncounterPopupTest, AClosedEncounterWithACloseTimeClosesThePopup) {
    QZ_NodeDowninfo* popup = open(1);
    // The popup may be destroyed by the close, so its end is checked through a weak reference and
    // not through the pointer.
    engine::WeakRef<QZ_NodeDowninfo> popupRef(popup);
    // A close time other than 0 is what separates this case from the one above, where the popup
    // stays with an empty list.
    record->setCloseTime(5);
    wire().reply(10509).u16(999).push();
    step();
    EXPECT_EQ(popup->getRowCount(), 5u) << "another chapter";
    wire().reply(10509).u16(601).push();
    step(2);
    EXPECT_FALSE(popupRef.alive()) << "the popup closed";
    EXPECT_EQ(dynamic_cast<QZ_NodeDowninfo*>(hub()->getSubLayer()), nullptr);
}

TEST_F(EncounterPopupTest, ThePassRewardLeavesOutZeroAmountsAndThenOffersOnlyTheClose) {
    // With the coins at 0, only the gold bonus of 8 and the reputation of 3 are listed, which
    // gives the count of 2.
    record->setCoin(0);
    record->setGoldBonus(8);
    record->setReputation(3);
    QZ_NodeDowninfo* popup = open(1);
    popup->getReward(nullptr);
    EXPECT_EQ(wire().lastSent(10520)->fields().u16(), 601);
    wire().reply(10521).u8(1).push();
    step();
    auto* reward = dynamic_cast<QZ_LayerRewardMore*>(popup->getSubLayer());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getRewards()->count(), 2u);
    EXPECT_EQ(reward->getZOrder(), 30);
    EXPECT_TRUE(record->getPerfectRewarded());
    // The popup lets go of its chapter once the reward is taken, so the test reads the record
    // through its own pointer.
    EXPECT_EQ(popup->getChapterData(), nullptr);
    clearPrompts();
    reward->onCommitClicked(nullptr, 0);
    EXPECT_NE(prompts().find("confirm(30000198|EEnc|30000273)"), std::string::npos) << prompts();
    pressFirst();
    step();
    EXPECT_EQ(dynamic_cast<QZ_NodeDowninfo*>(hub()->getSubLayer()), nullptr) << "closed, the hub's screen again";
}

}  // namespace
}  // namespace campaigntest
