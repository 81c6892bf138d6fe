// The treasure scramble manager: its tables, the compose state replies, the target lists and the
// fight reply.
#include <gtest/gtest.h>

#include <string>

#include "ArenaFixture.h"
#include "Game/Arena/QZ_TreasureScrambleManager.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "engine/Array.h"
#include "engine/AutoreleasePool.h"
#include "support/Prompts.h"
#include "support/WireFrame.h"

namespace arenatest {
namespace {

// Recipes 3, 7 (twice: the second is dropped) and 9; recipe 3 needs pieces 4001 to 4005, 4003 x 3.
const char* const kComposeTable =
    "<root><Compose><Composeid>3</Composeid><GenerateItemId>6003</GenerateItemId>"
    "<Material1>4001</Material1><NumberMaterial1>1</NumberMaterial1>"
    "<Material2>4002</Material2><NumberMaterial2>1</NumberMaterial2>"
    "<Material3>4003</Material3><NumberMaterial3>3</NumberMaterial3>"
    "<Material4>4004</Material4><NumberMaterial4>1</NumberMaterial4>"
    "<Material5>4005</Material5><NumberMaterial5>1</NumberMaterial5></Compose>"
    "<Compose><Composeid>7</Composeid><GenerateItemId>6007</GenerateItemId></Compose>"
    "<Compose><Composeid>7</Composeid><GenerateItemId>9999</GenerateItemId></Compose>"
    "<Compose><Composeid>9</Composeid></Compose></root>";

// Tests here push raw reply frames or call a request method, run a step so the frames are handled,
// then read the manager's getters. The manager is a singleton that keeps its tables and compose
// states, so each test gets a new one.
class TreasureDataTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        writeTable("xml/item/compose.xml", kComposeTable);
        writeTable("xml/item/treasure_protected_item.xml", "<root><item>501</item><item>502</item></root>");
        // The tables are written first and an instance left from earlier is dropped, so the one
        // created next reads these files.
        QZ_TreasureScrambleManager::destroyInstance();
        QZ_TreasureScrambleManager::getInstance();  // registered before any reply
    }
    void TearDown() override {
        QZ_TreasureScrambleManager::destroyInstance();
        ArenaTest::TearDown();
    }
    QZ_TreasureScrambleManager* scramble() { return QZ_TreasureScrambleManager::getInstance(); }
    // Puts a stack straight into the bag without a server reply. The uid is separate from the item
    // id so that one piece can be owned as two stacks; the id is cut to 16 bits, so it must stay
    // below 65536.
    void give(uint64_t uid, uint32_t id, uint32_t count) {
        ItemData* it = engine::autoreleased(new ItemData());
        it->setItemUID(uid);
        it->setItemID(static_cast<uint16_t>(id));
        it->setItemNumber(count);
        ItemManager::getInstance()->itemDataArray->addObject(it);
    }
};

TEST_F(TreasureDataTest, TablesLoadOnceInIdOrder) {
    // Four Compose elements give three recipes, because the second id 7 is dropped. The first one
    // read wins, so recipe 7 still makes 6007 and not 9999.
    ASSERT_EQ(scramble()->getComposeMap().size(), 3u);
    EXPECT_EQ(scramble()->queryComposeInformation(7)->generateItemID, 6007u);
    EXPECT_EQ(scramble()->getMaterialCount(), 5);
    // Material indexes start at 0: index 2 is Material3, piece 4003, needed three times. Index 5
    // is one past the last slot and recipe 4 does not exist, so both give null.
    EXPECT_EQ(scramble()->queryMaterialUnit(3, 2)->needCount, 3u);
    EXPECT_EQ(scramble()->queryMaterialUnit(3, 5), nullptr);
    EXPECT_EQ(scramble()->queryMaterialUnit(4, 0), nullptr);
    // An id with no recipe reports state 5, which keeps it apart from state 0, the value of a
    // known recipe that has had no reply.
    EXPECT_EQ(scramble()->queryComposeState(4), 5u);
    EXPECT_EQ(scramble()->getTreasureProtectedItems(), (std::vector<uint32_t>{501, 502}));
}

TEST_F(TreasureDataTest, ProgressCountsOwnedPiecesAndEnoughComparesTheNeed) {
    for (uint32_t id = 4001; id <= 4005; ++id) give(id, id, 1);
    uint16_t have = 0, total = 0;
    scramble()->getComposeProgess(3, have, total);
    // Progress counts kinds of piece owned, not amounts: 4003 counts as present with 1 of the 3
    // needed. That is why 5 of 5 can stand beside a recipe that is not yet enough.
    EXPECT_EQ(have, 5);
    EXPECT_EQ(total, 5);
    EXPECT_FALSE(scramble()->isMaterialEnough(3));
    // Index 1 is piece 4002, which needs one and has one, so a single slot can be enough while the
    // recipe is not.
    EXPECT_TRUE(scramble()->isMaterialEnoughInUint(3, 1));
    // A second stack of 4003 under another uid brings the sum to 1 + 2 = 3, so the check has to
    // add up stacks of the same id.
    give(9, 4003, 2);
    EXPECT_TRUE(scramble()->isMaterialEnough(3));
}

// An unknown compose id between two known ones is read and dropped.
TEST_F(TreasureDataTest, InfoListSkipsUnknownRecipes) {
    // After the fight deadline and a count of 3, each entry is id, state and a 32-bit end time.
    // The six bytes of unknown recipe 5 must still be consumed, or recipe 7 would be read from the
    // wrong place.
    wire().reply(10902).u32(kNow + 100).u16(3).u8(3).u8(1).u32(kNow + 50).u8(5).u8(2).u32(1).u8(7).u8(2).u32(0).push();
    step();
    EXPECT_EQ(scramble()->queryComposeState(3), 1u);
    EXPECT_EQ(scramble()->queryComposeOverTime(3), 50u);
    EXPECT_EQ(scramble()->queryComposeState(7), 2u);
    // An end time of 0 lies before the clock and gives 0 seconds left; the unsigned difference
    // must not wrap to a huge number.
    EXPECT_EQ(scramble()->queryComposeOverTime(7), 0u);
    EXPECT_EQ(scramble()->queryComposeState(9), 0u);
    EXPECT_FALSE(scramble()->canFight());
    EXPECT_EQ(scramble()->getCannotFightOverTime(), 100u);
    // The clock is now past both deadlines, kNow + 50 and kNow + 100, so both countdowns stop at
    // 0.
    serverTime(kNow + 200);
    EXPECT_EQ(scramble()->queryComposeOverTime(3), 0u);
    EXPECT_EQ(scramble()->getCannotFightOverTime(), 0u);
    EXPECT_FALSE(scramble()->canFight());  // until the server clears it
    wire().reply(10905).u8(1).push();
    step();
    EXPECT_TRUE(scramble()->canFight());
}

TEST_F(TreasureDataTest, PushesAndRepliesMoveTheComposeState) {
    wire().reply(10917).u8(3).push();
    step();
    EXPECT_EQ(scramble()->queryComposeState(3), 2u);
    wire().reply(10909).u8(7).push();
    step();
    EXPECT_EQ(scramble()->queryComposeState(7), 3u);
    // The two replies place the recipe id differently: first byte in 10911, second in 10919. Both
    // are queued before a single step, which handles them together.
    wire().reply(10911).u8(3).u8(1).push();
    wire().reply(10919).u8(1).u8(7).push();
    step();
    EXPECT_EQ(scramble()->queryComposeState(3), 0u);
    EXPECT_EQ(scramble()->queryComposeState(7), 0u);
}

TEST_F(TreasureDataTest, TargetsByTreasureSplitTheRebirthByteAndFailuresEmptyTheList) {
    // The byte 23 packs two numbers as decimal digits: 23 / 10 = 2 rebirths and 23 % 10 = title 3.
    wire().reply(10921).u8(1).u16(1).u32(44).u8(1).u16(30).str("T").u8(23).u64(9).u32(1).u16(4003).str("G").push();
    step();
    ASSERT_EQ(scramble()->getFightRoleList121().size(), 1u);
    EXPECT_EQ(scramble()->getFightRoleList121()[0].rebirthCount, 2);
    EXPECT_EQ(scramble()->getFightRoleList121()[0].titleID, 3);
    EXPECT_EQ(scramble()->getFightRoleList121()[0].itemTypeID, 4003);
    clearPrompts();
    // A failure carries only its result byte. The one target from the reply before must be gone
    // afterwards, so old targets cannot be picked.
    wire().reply(10921).u8(3).push();
    step();
    EXPECT_TRUE(scramble()->getFightRoleList121().empty());
    EXPECT_TRUE(testsupport::promptedLine("toast(30000352)")) << prompts();
}

TEST_F(TreasureDataTest, RequestsKeepTheirTargetAndMaterial) {
    // The piece is stored when the request is made, before a reply arrives; the fight result later
    // takes its robMaterial from it.
    scramble()->cs_plunder_get_target(4002);
    EXPECT_EQ(scramble()->getCurrentRobMaterial(), 4002);
    scramble()->cs_plunder_fight(77, 4002);
    EXPECT_EQ(scramble()->getCurrentFightRoleID(), 77u);
    testsupport::WireFields f = wire().lastSent(10915)->fields();
    EXPECT_EQ(f.u32(), 77u);
    EXPECT_EQ(f.u16(), 4002);
    scramble()->cs_plunder_begin(3);
    EXPECT_EQ(wire().lastSent(10907)->fields().u8(), 3);
}

TEST_F(TreasureDataTest, FightReplyWithoutAFightShowsNothingAndAFightCarriesTheRobResult) {
    // The 16-bit value after the result byte tells whether a fight body follows. With 0 the reply
    // ends there and no fight scene may open.
    wire().reply(10916).u32(0).u8(1).u16(0).push();
    step();
    EXPECT_EQ(onRunningScene<QZ_SceneGame>(), nullptr);
    scramble()->cs_plunder_get_target(4002);
    scramble()->fightRoleName("Foe");
    // The piece won follows the fight body, so the body has to be read to its exact end. The foe's
    // name is not in the reply and comes from what was stored on the manager just before.
    wire().reply(10916).u32(0).u8(1).u16(1).raw(fightBody(true)).u16(4002).push();
    step(2);
    QZ_SceneGame* shown = onRunningScene<QZ_SceneGame>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getFightData()->fightType, 3);
    EXPECT_TRUE(shown->getTreasureRobResult().won);
    EXPECT_EQ(shown->getTreasureRobResult().name, "Foe");
    EXPECT_EQ(shown->getTreasureRobResult().pieceWon, 4002u);
    EXPECT_EQ(shown->getTreasureRobResult().robMaterial, 4002u);
}

}  // namespace
}  // namespace arenatest
