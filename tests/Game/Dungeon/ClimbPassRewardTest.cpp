// The floor-pass popup: the next reward floor, the claim and how its answer fills the cards.
#include <gtest/gtest.h>

#include "DungeonFixture.h"
#include "Game/Dungeon/QZ_EventData2.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_LayerHuarongReward.h"
#include "Game/Dungeon/QZ_NodeHuarongCard.h"
#include "Game/General/QZ_LayerGerDetail.h"
#include "Game/Item/QZ_LayerItemDetail.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "engine/Scene.h"

namespace dungeontest {
namespace {

// Drives the reward popup from the first click to face-up cards, with scripted replies standing in
// for the server. A click on a card sends request 11370 and records the clicked index; reply 11371
// then deals contents to the three cards and starts them turning. The climb record's
// IsHaveSyccReward decides whether a click may claim, and an accepted reply sets it to 0. What a
// later click does depends on how far the card has turned: nothing while it is turning, the detail
// of its content once it is shown.
class ClimbPassRewardTest : public DungeonTest {
protected:
    void SetUp() override {
        DungeonTest::SetUp();
        // The two texts equal their own ids, so an assertion can name the id it expects on screen.
        loadTexts(dungeonTexts() + "10000833=10000833\n10000834=10000834\n");
        writeTable("xml/huarong_pass_reward.xml",
                   "<root><pass levelreward=\"5\"/><pass levelreward=\"10\"/><pass levelreward=\"15\"/></root>");
        events();
        // At 2 a click on a card sends the claim; the refused-claim test below sets 1 and sees no
        // request.
        climb()->setIsHaveSyccReward(2);
    }
    QZ_EventData2* climb() { return events()->getClimb(); }
    QZ_LayerHuarongReward* open() {
        QZ_LayerHuarongReward* popup = QZ_LayerHuarongReward::create();
        scene()->addChild(popup);
        step();
        return popup;
    }
};

TEST_F(ClimbPassRewardTest, NextRewardFloorIsTheFirstAboveTheCurrentOne) {
    // Floor 10 is itself a reward floor and still gives 15, so the comparison is strict. Floor 15
    // is the last in the table, and the label falls back to text 10000833.
    const std::pair<int, const char*> cases[] = {{10, "15"}, {4, "5"}, {15, "10000833"}};
    for (const auto& c : cases) {
        climb()->setCurDungeonNum(static_cast<uint16_t>(c.first));
        QZ_LayerHuarongReward* popup = open();
        EXPECT_EQ(textOf(member(popup, "m_pNextRewardLevel")), c.second) << c.first;
        popup->removeFromParent();
    }
}

TEST_F(ClimbPassRewardTest, TheTakenEntryFillsTheClickedCardAndTheOthersFillTheRestInOrder) {
    itemTemplete(30001, "A");
    itemTemplete(30002, "B");
    QZ_LayerHuarongReward* popup = open();
    QZ_NodeHuarongCard* clicked = popup->getCard(1);
    ASSERT_TRUE(press(clicked, "onClickCard"));
    EXPECT_EQ(wire().sentCount(11370), 1u);
    EXPECT_EQ(events()->getHRClickIndex(), 1);
    // After result 0 come a count of 4 and entries of type, id, number and a taken flag. The
    // flagged entry 30002 goes to clicked card 1; 30001 and 30003 fill cards 0 and 2 in order. The
    // second list repeats the taken entry and brings up the reward layer.
    deliver(wire().reply(11371).u8(0).u16(4)
                .u16(2).u32(30001).u16(3).u8(0)
                .u16(2).u32(30002).u16(4).u8(1)
                .u16(2).u32(30003).u16(5).u8(0)
                .u16(2).u32(30004).u16(6).u8(0)  // past three: ignored
                .u16(1).u16(2).u32(30002).u16(4).u8(1));
    EXPECT_EQ(climb()->getIsHaveSyccReward(), 0);
    EXPECT_EQ(popup->getCard(0)->getTypeID(), 30001);
    EXPECT_EQ(popup->getCard(1)->getTypeID(), 30002);
    EXPECT_TRUE(popup->getCard(1)->getIsGet());
    EXPECT_EQ(popup->getCard(2)->getTypeID(), 30003);
    EXPECT_FALSE(popup->getCard(1)->getIsShown());  // turning
    runFor(1.0f);
    EXPECT_TRUE(popup->getCard(1)->getIsShown());
    // Card 0 already holds its content but stays unshown while the reward layer is open.
    EXPECT_FALSE(popup->getCard(0)->getIsShown());
    EXPECT_EQ(textOf(member(popup->getCard(1), "Reward")), "B:4");
    EXPECT_TRUE(member(popup, "m_pNodeCommit")->isVisible());
    EXPECT_NE(dynamic_cast<QZ_LayerRewardOne*>(popup->getSubLayer()), nullptr);
}

TEST_F(ClimbPassRewardTest, ARefusedClaimShowsTheCommitButton_ACardWaitsWhileTheRewardIsOne) {
    QZ_LayerHuarongReward* popup = open();
    ASSERT_FALSE(member(popup, "m_pNodeCommit")->isVisible());
    popup->onCardClicked(popup->getCard(0));
    clearPrompts();
    deliver(wire().reply(11371).u8(3));
    EXPECT_NE(prompts().find("toast(10000834)"), std::string::npos) << prompts();
    EXPECT_TRUE(member(popup, "m_pNodeCommit")->isVisible());
    popup->onCardClicked(popup->getCard(0));  // face up, never shown: nothing
    EXPECT_EQ(wire().sentCount(11370), 1u);

    // Card 2 has not been turned, so here it is the value 1 that holds back the request, not the
    // state of the card.
    climb()->setIsHaveSyccReward(1);
    popup->onCardClicked(popup->getCard(2));
    EXPECT_EQ(wire().sentCount(11370), 1u);
    EXPECT_FALSE(popup->getCard(2)->getIsFront());
}

// Without reward entries every card turns at once; a turned card opens its content's detail: a
// general's for type 1, an item's otherwise (coins as their currency item).
TEST_F(ClimbPassRewardTest, ATurnedCardOpensTheDetailOfItsGeneralOrItem) {
    gerTemplete(1001, "Guan");
    itemTemplete(30002, "B");
    // The third entry has type 4, id 0 and number 500. Its detail is looked up under item 21100,
    // so that template must exist.
    itemTemplete(21100, "coin");
    QZ_LayerHuarongReward* popup = open();
    ASSERT_TRUE(press(popup->getCard(1), "onClickCard"));
    deliver(wire().reply(11371).u8(0).u16(3)
                .u16(1).u32(1001).u16(1).u8(0)
                .u16(2).u32(30002).u16(4).u8(1)
                .u16(4).u32(0).u16(500).u8(0)
                .u16(0));
    popup->onCardClicked(popup->getCard(1));  // turning: no detail yet
    EXPECT_EQ(find<QZ_LayerItemDetail>(scene()), nullptr);
    // One second was enough for the clicked card alone; the others start after it, hence the
    // longer run.
    runFor(2.0f);  // the clicked card turns, then the others
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(popup->getCard(i)->getIsShown()) << i;
    ASSERT_TRUE(press(popup->getCard(0), "onClickCard"));
    EXPECT_NE(find<QZ_LayerGerDetail>(scene()), nullptr);
    // Checked before card 2 is clicked, so the item detail found afterwards can come from that
    // click alone.
    EXPECT_EQ(find<QZ_LayerItemDetail>(scene()), nullptr);
    popup->onCardClicked(popup->getCard(2));
    EXPECT_NE(find<QZ_LayerItemDetail>(scene()), nullptr);
    EXPECT_EQ(wire().sentCount(11370), 1u);
}

}  // namespace
}  // namespace dungeontest
