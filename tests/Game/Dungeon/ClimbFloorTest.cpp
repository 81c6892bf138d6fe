// The floor-climbing floor screen on its shipped layout: doors, buffs, fights, end boxes, one-key.
#include <gtest/gtest.h>

#include "DungeonFixture.h"
#include "Game/Dungeon/QZ_EventData2.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_LayerHuarongQuick.h"
#include "Game/Dungeon/QZ_LayerHuaRong.h"
#include "Game/Dungeon/QZ_LayerHuarongReward.h"
#include "Game/Dungeon/QZ_LayerResultHuaRong2.h"
#include "Game/Dungeon/QZ_NodeHuaRong.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/FightRecordBuilder.h"

namespace dungeontest {
namespace {

// Runs the floor screen against a climb record filled in by hand and against replies built field
// by field. SetUp loads the texts and a one-row dungeon table, makes the event manager afresh, and
// puts row 301 behind the first and third doors, so the middle door has no row. Tests change the
// record before open, which creates the floor and runs a step so that it shows them. Later changes
// arrive as replies for the floor to act on: fight sends a whole record, and oneKey the one-key
// state.
class ClimbFloorTest : public DungeonTest {
protected:
    void SetUp() override {
        DungeonTest::SetUp();
        // Texts with %d print their arguments after a letter, so a check such as "Q4|0" shows
        // which text was used and with which numbers. Texts that repeat their own id only show
        // which one was picked.
        loadTexts(dungeonTexts() + "30000616=L%d|%d|%d|%d\n30000744=M%d|%d|%d\n30000619=P%d|%d|%d\n"
                                   "30000745=Q%d|%d\n30000617=T\n30000618=B\n10000815=D%d\n30000641=30000641\n30000620=R\n30000622=30000622\n");
        // The addMorale of 7 in the only row is the number the doors show.
        writeTable("xml/huarong_dungeon.xml",
                   "<root><Dungeon ID=\"301\" Number=\"1\" Name=\"a\" activeneedpass=\"0\" costenergy=\"0\" "
                   "maxtimes=\"1\" coin=\"1\" exprole=\"1\" expgeneral=\"1\" dropitem=\"0\" dropitem1=\"0\" "
                   "dropitem2=\"0\" boss_postion=\"001000\" addMorale=\"7\" dungeon_icon=\"0\"/></root>");
        // A new instance carries no climb state over, so the values set below are the ones the
        // tests start from.
        QZ_EventManager::destroyInstance();
        events();
        climb()->setCurDungeonNum(5);
        climb()->setDungeonID1(301);
        climb()->setDungeonID3(301);
        climb()->setChallengeTimes(2);
    }
    QZ_EventData2* climb() { return events()->getClimb(); }
    QZ_NodeHuaRong* open() {
        QZ_NodeHuaRong* floor = QZ_NodeHuaRong::create();
        scene()->addChild(floor);
        step();
        return floor;
    }
    void fight(int8_t result) {
        testsupport::FightRecordBuilder f;
        f.fighter(1, 1001, 1, 100, 100).fighter(2, 1002, -1, 100, 100).result(result);
        deliver(wire().reply(11332).u8(1).u16(0).raw(f.body()).raw(testsupport::FightRewardBuilder().coin(5).bytes()));
    }
    void oneKey(uint8_t result) { deliver(wire().reply(11374).u8(result).u32(12)); }
    // Counts only direct children of the scene; a popup placed deeper would not be found.
    int floorRewards() {
        int n = 0;
        for (engine::Ref* o : *scene()->getChildren()) n += dynamic_cast<QZ_LayerHuarongReward*>(o) ? 1 : 0;
        return n;
    }
};

TEST_F(ClimbFloorTest, RefreshShowsFloorBuffsAndTheDoorsWithARow) {
    // Both values must be in the record before open, because the floor reads them while it
    // refreshes.
    climb()->setAttackAdd(20);
    climb()->setMorale(33);
    QZ_NodeHuaRong* floor = open();
    EXPECT_EQ(textOf(member(floor, "m_pCurDungeonNum")), "5");
    EXPECT_EQ(textOf(member(floor, "m_pMoroll")), "33");
    EXPECT_EQ(textOf(member(floor, "m_pBuffAttack")), "+20%");
    // Doors 0 and 2 share row 301 and so the same 7, but each puts it into a different text.
    EXPECT_EQ(textOf(member(floor, "m_pMorale0")), "士气+7");
    EXPECT_EQ(textOf(member(floor, "m_pMorale1")), "");  // no row: as the layout has it
    EXPECT_EQ(textOf(member(floor, "m_pMorale2")), "D7");
    // Refreshing also asks the server for the one-key state, once.
    EXPECT_EQ(wire().sentCount(11373), 1u);
}

TEST_F(ClimbFloorTest, BuyingDownToNineMoraleClosesTheBuffPopup_TenKeepsIt) {
    QZ_NodeHuaRong* floor = open();
    ASSERT_TRUE(press(floor, "onBuffClick"));
    ASSERT_NE(floor->getBuffPopup(), nullptr);
    EXPECT_EQ(textOf(member(floor->getBuffPopup(), "m_pLabelBuffCost2")), "20");  // never reborn: the layout's
    // The popup stays while at least 10 morale is left; 9 in the next reply closes it.
    deliver(wire().reply(11322).u8(1).u8(0).u32(10).u16(1).u16(1));
    EXPECT_NE(floor->getBuffPopup(), nullptr);
    deliver(wire().reply(11322).u8(1).u8(0).u32(9).u16(1).u16(1));
    EXPECT_EQ(floor->getBuffPopup(), nullptr);
}

TEST_F(ClimbFloorTest, ALostFightShowsItsBoxOnlyAfterTheFightScenePops) {
    climb()->setBestScore(0);
    QZ_NodeHuaRong* floor = open();
    ASSERT_TRUE(press(floor, "onOneClick"));
    // The first field names the door, here 1, and the chosen dungeon is the 301 set for it.
    EXPECT_EQ(wire().lastSent(11331)->fields().u8(), 1);
    EXPECT_EQ(floor->getChosenDungeon(), 301);
    clearPrompts();
    // The record ends with result 2, which the floor takes as lost at once. Its box is held back
    // as long as the fight scene covers the floor.
    fight(2);
    EXPECT_TRUE(floor->getIsLost());
    EXPECT_EQ(prompts().find("M4|0|2"), std::string::npos) << prompts();
    engine::Director::getInstance()->popScene();
    // The box is looked for only after two steps have run on the floor scene.
    step();
    step();
    // Only part of the prompts is compared, since others may stand beside it. The first number is
    // 4 with the climb at floor 5.
    EXPECT_NE(prompts().find("M4|0|2"), std::string::npos) << prompts();
    // The stop push adds its box after the loss box.
    clearPrompts();
    deliver(wire().push(11341).u16(0).u16(3));
    step();
    EXPECT_NE(prompts().find("Q4|0"), std::string::npos) << prompts();
}

// A cut record, or one without fighters, shows neither a fight nor a quick result: the floor's
// wait goes and its doors answer the next touch.
TEST_F(ClimbFloorTest, ACutOrEmptyFightRecordPlaysNothing_TheDoorsAnswer) {
    QZ_NodeHuaRong* floor = open();
    // Built once outside the loop, because every broken record is followed by the same reward.
    std::vector<uint8_t> reward = testsupport::FightRewardBuilder().coin(5).bytes();
    for (const testsupport::UnplayableRecord& c : testsupport::unplayableRecords(testsupport::smallFight())) {
        SCOPED_TRACE(c.name);
        wire().clearSent();
        // The press has to work in every pass, so a wait left over from the record before would
        // show up here.
        ASSERT_TRUE(press(floor, "onOneClick"));
        ASSERT_EQ(wire().sentCount(11331), 1u) << "the doors take the touch";
        clearPrompts();
        m_log.clear();
        deliver(wire().reply(11332).u8(1).u16(0).raw(c.thenRest(reward)));
        EXPECT_EQ(find<QZ_SceneGame>(engine::Director::getInstance()->getRunningScene()), nullptr);
        // The quick result is looked for under the floor and the fight in the running scene;
        // neither may appear.
        EXPECT_EQ(find<QZ_LayerResultHuaRong2>(floor), nullptr);
        EXPECT_TRUE(m_log.contains("QZ_NodeHuaRong::onFightReply: " + c.fault));
        EXPECT_NE(prompts().find("removeALLMessage"), std::string::npos) << prompts();
        EXPECT_FALSE(floor->getIsLost());
    }
}

// The floor and the lobby keep the climb record they show: the event manager going while they
// are up (the game left or loaded again) leaves them reading what they hold.
TEST_F(ClimbFloorTest, FloorAndLobbyKeepTheirRecordWhenTheEventManagerGoes) {
    climb()->setMorale(33);
    QZ_NodeHuaRong* floor = open();
    QZ_EventManager::destroyInstance();
    // dirty makes the floor refresh after the manager has gone, which it can do only from the
    // record it holds itself.
    floor->dirty();
    step();
    EXPECT_EQ(textOf(member(floor, "m_pMoroll")), "33");
    oneKey(1);  // the refresh asked for the one-key state under its wait mask
    wire().clearSent();
    ASSERT_TRUE(press(floor, "onOneClick"));
    EXPECT_EQ(wire().sentCount(11331), 1u);
    EXPECT_EQ(floor->getChosenDungeon(), 301);
    floor->removeFromParentAndCleanup(true);

    // The record used above went with its manager, so climb() now gives a new one, and its time
    // and challenges have to be set again.
    climb()->setBeginTime(0);
    climb()->setChallengeTimes(4);
    QZ_LayerHuaRong* lobby = QZ_LayerHuaRong::create();
    scene()->addChild(lobby);
    step();
    // The text shown before the manager goes is kept, so the comparison does not depend on the
    // number in it.
    std::string shown = textOf(member(lobby, "m_pNowTotalDamage"));
    QZ_EventManager::destroyInstance();
    lobby->dirty();
    step();
    EXPECT_EQ(textOf(member(lobby, "m_pNowTotalDamage")), shown);
}

TEST_F(ClimbFloorTest, ARefusedFightShowsItsBox) {
    // The floor has to be up to receive the reply, though the test needs no pointer to it.
    open();
    clearPrompts();
    deliver(wire().reply(11332).u8(3));
    EXPECT_NE(prompts().find("30000622"), std::string::npos) << prompts();
}

TEST_F(ClimbFloorTest, TheFirstOneKeyInfoIsSilent_LaterOnesOpenTheDialogOrToast) {
    // Set before the floor opens, so the one-key function is met by a role with the month card.
    QZ_RoleData::getInstance()->setRoleIsMonthCard(true);
    QZ_NodeHuaRong* floor = open();
    clearPrompts();
    // Stands for the answer to the request the refresh made: it updates the floor without a dialog
    // or a toast. The same reply a second time opens the dialog.
    oneKey(0);
    EXPECT_EQ(floor->getSubLayer(), nullptr);
    EXPECT_EQ(prompts().find("toast"), std::string::npos);
    oneKey(0);
    auto* dialog = dynamic_cast<QZ_LayerHuarongQuick*>(floor->getSubLayer());
    ASSERT_NE(dialog, nullptr);
    // The 12 that oneKey sends after the status is the level the dialog can reach.
    EXPECT_EQ(dialog->getCanReachLevel(), 12u);
    floor->changeLayerStatu();
    // A status of 9 opens no dialog: it toasts, greys the check box and hides the jump button.
    oneKey(9);
    EXPECT_NE(prompts().find("toast(30000641)"), std::string::npos);
    EXPECT_EQ(member(floor, "m_pCheckBox")->getColor(), engine::Color3B(80, 80, 80));
    EXPECT_FALSE(member(floor, "m_pJumpFight")->isVisible());
}

TEST_F(ClimbFloorTest, AWaitingFloorRewardAddsOnePopupOverAllRefreshes) {
    climb()->setIsHaveSyccReward(3);
    // One popup is already in the scene before the floor opens. Opening, resetting and the info
    // reply could each add another, and the count must still be 1.
    QZ_LayerHuarongReward::showOnce(4);  // as the hub or the lobby did
    QZ_NodeHuaRong* floor = open();
    floor->onResetWnd();
    deliver(wire().reply(11305).u16(5).u16(0).u16(0).u32(0).u16(301).u16(0).u16(301).u16(3).u8(1).u8(0).u32(0).u8(1).u16(0));
    EXPECT_EQ(floorRewards(), 1);
}

}  // namespace
}  // namespace dungeontest
