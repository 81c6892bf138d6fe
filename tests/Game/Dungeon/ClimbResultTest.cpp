// The climb's two fight results and the quick-fight path of the floor screen.
#include <gtest/gtest.h>

#include "DungeonFixture.h"
#include "Game/Dungeon/QZ_EventData2.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_LayerResultHuaRong.h"
#include "Game/Dungeon/QZ_LayerResultHuaRong2.h"
#include "Game/Dungeon/QZ_NodeHuaRong.h"
#include "Common/SerBuffer.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Scene.h"
#include "support/FightRecordBuilder.h"

namespace dungeontest {
namespace {

// Builds the fight result and the quick-fight result directly from records, then runs a quick
// fight through the floor screen. The reward goes through the real parser, so the layers get the
// same structure as in play. Ownership differs between the two layers: the fight result works on
// records the test keeps and frees, while the quick result is handed heap records that the test
// never releases.
class ClimbResultTest : public DungeonTest {
protected:
    void SetUp() override {
        DungeonTest::SetUp();
        // The short formats make the end box easy to find: its three numbers show up as M4|0|0.
        loadTexts(dungeonTexts() + "30000744=M%d|%d|%d\n30000617=T\n30000618=B\n");
        // The cells are counted by their name text, so all six items need a template with a name.
        for (uint16_t id = 30001; id <= 30006; ++id) itemTemplete(id, "I" + std::to_string(id));
        events();
    }
    // A reward record with six items, read as the fight parser reads it.
    p_reward* sixItems() {
        testsupport::FightRewardBuilder b;
        b.coin(9);
        for (uint16_t id = 30001; id <= 30006; ++id) b.item(id, 1, 0, 2);
        std::vector<uint8_t> bytes = b.bytes();
        SerBuffer buffer;
        buffer.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
        p_reward* reward = QZ_NetStructFight().sc_fight_reward(&buffer);
        reward->coin = 9;  // the morale the floor screen puts there
        return reward;
    }
    // Counts the cells whose name node exists, is visible and has text. Asking for more cells than
    // the layout has is harmless, as a missing node adds nothing.
    static int namesShown(engine::Node* root, int cells) {
        int n = 0;
        for (int k = 1; k <= cells; ++k) {
            engine::Node* name = member(root, "name" + std::to_string(k));
            n += name && name->isVisible() && !textOf(name).empty() ? 1 : 0;
        }
        return n;
    }
};

TEST_F(ClimbResultTest, SixItemsFillFiveCellsOnTheFightResultAndFourOnTheQuickOne_ALossShowsZero) {
    sc_fight won{};
    won.fightResult = 1;
    p_reward* reward = sixItems();
    QZ_LayerResultHuaRong* result = QZ_LayerResultHuaRong::create(&won, reward);
    scene()->addChild(result);
    EXPECT_EQ(namesShown(result, 6), 5);
    EXPECT_EQ(textOf(member(result, "m_pMorale")), "+9");
    sc_fight lost{};
    // 1 is a win and 2 a loss. The same reward with morale 9 is passed again, so the 0 comes from
    // the result and not from an empty record.
    lost.fightResult = 2;
    QZ_LayerResultHuaRong* loss = QZ_LayerResultHuaRong::create(&lost, reward);
    scene()->addChild(loss);
    EXPECT_EQ(textOf(member(loss, "m_pMorale")), "0");

    // Unlike the stack records above, this one and its own reward are not freed by the test, so
    // neither may be shared with the other layers.
    auto* quickFight = new sc_fight();
    quickFight->fightResult = 1;
    QZ_LayerResultHuaRong2* quick = QZ_LayerResultHuaRong2::create(quickFight, sixItems(), 6);
    scene()->addChild(quick);
    EXPECT_EQ(namesShown(quick, 4), 4);
    EXPECT_EQ(textOf(member(quick, "m_pDungeon")), "6");
    EXPECT_FALSE(member(quick, "m_pLose")->isVisible());
    // Both layers were created on this reward; they leave the scene and a frame passes before it
    // is deleted.
    result->removeFromParent();
    loss->removeFromParent();
    step();
    deleteFightReward(reward);
}

TEST_F(ClimbResultTest, TheFightResultsButtonActsOnce) {
    sc_fight won{};
    won.fightResult = 1;
    QZ_LayerResultHuaRong* result = QZ_LayerResultHuaRong::create(&won, nullptr);
    scene()->addChild(result);
    result->onCallGerClick(nullptr);
    EXPECT_TRUE(result->getHasLeft());
    // The first click leaves its own log lines; clearing them lets the empty log prove that the
    // second click did nothing.
    m_log.clear();
    result->onCallGerClick(nullptr);
    EXPECT_TRUE(m_log.lines().empty());
}

TEST_F(ClimbResultTest, AQuickLossHoldsTheEndBoxUntilTheQuickResultCloses) {
    QZ_RoleData::getInstance()->setLevel(30);
    QZ_RoleData::getInstance()->setRoleIsMonthCard(true);
    events()->getClimb()->setCurDungeonNum(5);
    QZ_NodeHuaRong* floor = QZ_NodeHuaRong::create();
    scene()->addChild(floor);
    // In this mode the fight reply leads to the quick result layer on the floor node.
    floor->setQuickFight(true);
    step();
    clearPrompts();
    testsupport::FightRecordBuilder f;
    f.fighter(1, 1001, 1, 100, 100).fighter(2, 1002, -1, 100, 100).result(2);
    // The fight body says result 2, a loss, and the reward bytes follow it directly.
    deliver(wire().reply(11332).u8(1).u16(0).raw(f.body()).raw(testsupport::FightRewardBuilder().coin(5).bytes()));
    step();
    auto* quick = find<QZ_LayerResultHuaRong2>(floor);
    ASSERT_NE(quick, nullptr);
    // The pending loss is kept in this flag while the quick result is open; closing the layer
    // clears it and shows the end box.
    EXPECT_TRUE(floor->getCanFail());
    EXPECT_EQ(prompts().find("M4|0|0"), std::string::npos) << prompts();
    deliver(wire().reply(11374).u8(1).u32(0));  // the one-key info lifts its wait mask
    ASSERT_TRUE(press(quick, "onCommitClicked"));
    EXPECT_FALSE(floor->getCanFail());
    EXPECT_NE(prompts().find("M4|0|0"), std::string::npos) << prompts();
}

}  // namespace
}  // namespace dungeontest
