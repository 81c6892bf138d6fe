// The forge screen: recipe slots and shortages, the gem removal before the forge, the forge
// request with the piece off its holder, the replies, and the reinforcement item.
#include "Game/Item/ItemMessages.h"
#include "Game/Item/ItemScreensFixture.h"
#include "Game/Item/QZ_LayerItemEnhance.h"
#include "Game/Item/QZ_LayerItemForge.h"
#include "Game/Item/QZ_PreciousData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"

namespace itemtest {
namespace {

// Plays the forge screen against scripted replies. Recipe 77, which the piece 1001 is forged with,
// is the common ground of the tests.
class ItemForgeTest : public ItemScreensFixture {
protected:
    void SetUp() override {
        ItemScreensFixture::SetUp();
        // Set after the base class has prepared the test, so that the level lands in the role data
        // the screens will read.
        QZ_RoleData::getInstance()->setLevel(40);
    }
    QZ_LayerItemForge* screen(uint64_t uid) { return open(QZ_LayerItemForge::create(uid)); }
    // Every material of recipe 77 held as the recipe asks.
    void materials() {
        // The stacks take the uids 50 to 52, so a test that calls this has to use others for its
        // own items.
        give(50, 3301, 2);
        give(51, 2401, 5);
        give(52, 3401, 1);
    }
};

// Recipe 77: 3301 x 2, 2401 x 5, 3401 x 1; the second short by 2.
TEST_F(ItemForgeTest, AShortMaterialIsRedAndCoveredAndBlocksTheForge) {
    give(1, 1001, 1, 10, 9);
    give(50, 3301, 2);
    // 3 of the 5 needed are held, which gives the missing Box*2 in the need line and in the
    // message.
    give(51, 2401, 3);
    give(52, 3401, 1);
    QZ_LayerItemForge* s = screen(1);
    EXPECT_EQ(s->getCostLabel(1)->getString(), "Ore*2 ");
    EXPECT_EQ(s->getCostLabel(1)->getColor(), engine::Color3B::YELLOW);
    EXPECT_EQ(s->getCostLabel(2)->getString(), "Box*5 ");
    EXPECT_EQ(s->getCostLabel(2)->getColor(), engine::Color3B::RED);
    EXPECT_TRUE(shown(s->getCover(2)));
    EXPECT_FALSE(shown(s->getCover(1)));
    EXPECT_FALSE(shown(s->getCover(3)));
    // The recipe has three materials, so the fourth place shows its cover and no cost text.
    EXPECT_FALSE(shown(s->getCostLabel(4)));
    EXPECT_TRUE(shown(s->getCover(4)));
    EXPECT_FALSE(s->canForge());
    EXPECT_EQ(s->getNeedLine(1), "Box*2 \n");
    EXPECT_EQ(s->getNeedRows(), 2);
    s->onForgeClicked(nullptr, 0);
    EXPECT_EQ(messages(), "need(材料不足,还需要:\nBox*2 \n|2)");
    // The click ends with the message about what is missing; no request goes out.
    EXPECT_EQ(wire().sentCount(ItemMsg::kUpRank), 0u);

    // 3 + 2 = 5 would satisfy the recipe, but a reset does not work out again whether the forge is
    // possible.
    give(53, 2401, 2);  // enough now, but the window keeps its verdict
    s->onResetWnd();
    EXPECT_FALSE(s->canForge());
}

TEST_F(ItemForgeTest, NameLevelStarsAndTheNewItemsAttributes) {
    give(1, 1001, 1, 50, 9);
    QZ_LayerItemForge* s = screen(1);
    EXPECT_EQ(s->getNameLabel()->getString(), "Sword");
    EXPECT_EQ(s->getLevelLabel()->getString(), "level 50");
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(shown(s->getStar(i)), i <= 4) << i;
    EXPECT_FALSE(shown(s->getAttributeLabel(1)));  // 1011 has no attributes
}

// Gems of levels 2 (3401) and 5 (3402) cost 2 + 5 removal items (3301).
TEST_F(ItemForgeTest, GemsComeOutFirstAndTheForgeFollowsTheirRemoval) {
    ItemData* piece = give(1, 1001, 1, 10, 9);
    materials();
    give(60, 3401);
    give(61, 3402);
    // Gems sit in the first and third of three open holes, with an empty one between them that
    // adds nothing to the cost.
    holes(piece, 3, 10002, 4, {60, 0, 61});
    QZ_LayerItemForge* s = screen(1);
    EXPECT_EQ(s->removalCost(), 7);
    // With gems in the piece the first click just asks. Neither the removal nor the forge is
    // requested until the question is answered.
    s->onForgeClicked(nullptr, 0);
    EXPECT_EQ(messages(), "removeALLMessage\nconfirm(|costs 7 Ore|gems|later)");
    s->downPrecious(nullptr);
    EXPECT_NE(messages().find("toast(need Ore)"), std::string::npos);  // 2 held
    EXPECT_EQ(wire().sentCount(PreciousMsg::kDownOnekey), 0u);
    // 2 + 5 = 7 removal items now cover the cost exactly, so the same call that ended in a toast
    // sends the request.
    give(62, 3301, 5);
    s->downPrecious(nullptr);
    ASSERT_EQ(wire().sentCount(PreciousMsg::kDownOnekey), 1u);
    EXPECT_EQ(wire().lastSent(PreciousMsg::kDownOnekey)->fields().u64(), 1u);

    // 16217 changes no holes: the gem state without them comes first.
    wire().reply(PreciousMsg::kInfoReply).u16(0).u16(0).u8(0).push();
    wire().reply(PreciousMsg::kDownOnekeyReply).u16(1).push();
    deliver();
    // No second click was made: the successful removal reply itself leads on to the forge request.
    ASSERT_EQ(wire().sentCount(ItemMsg::kUpRank), 1u);
    auto f = wire().lastSent(ItemMsg::kUpRank)->fields();
    EXPECT_EQ(f.u64(), 1u);
    // The second uid is 0 here; for a worn piece the test below reads the holder from the field
    // after it.
    EXPECT_EQ(f.u64(), 0u);
    EXPECT_TRUE(s->isForging());
}

TEST_F(ItemForgeTest, AFailedRemovalForgesNothing) {
    ItemData* piece = give(1, 1001, 1, 10, 9);
    materials();
    give(60, 3401);
    holes(piece, 1, 10002, 4, {60});
    screen(1);
    // Result 2 instead of 1: the screen is open and all materials are held, yet the forge must not
    // follow.
    wire().reply(PreciousMsg::kDownOnekeyReply).u16(2).push();
    deliver();
    EXPECT_EQ(wire().sentCount(ItemMsg::kUpRank), 0u);
}

// A worn piece leaves its slot for the forge; a refusal puts it back, an ordinary rank-up's
// answer (1) only ends the forge.
TEST_F(ItemForgeTest, AWornPieceRefusedTheForgeIsWornAgain) {
    // The general has to stand in the line-up and the piece has to name it as holder before the
    // piece can be put on, so these steps keep their order.
    standUp(0, 9001);
    ItemData* piece = give(1, 1001, 1, 10, 9, 9001);
    piece->setItemPos(1);
    QZ_TeamData* team = QZ_TeamData::getInstance();
    ASSERT_TRUE(team->equipUpByItemUID(0, 1));
    materials();
    QZ_LayerItemForge* s = screen(1);
    EXPECT_EQ(s->getItemGerUID(), 9001u);
    s->onForgeClicked(nullptr, 0);
    // The slot is emptied by the click itself, before any answer has come.
    EXPECT_EQ(team->getTeamPos(0)->getItem(1), nullptr);
    auto f = wire().lastSent(ItemMsg::kUpRank)->fields();
    // The first two uids are read just to get to the third, which names the holder.
    f.u64();
    f.u64();
    EXPECT_EQ(f.u64(), 9001u);
    s->onForgeClicked(nullptr, 0);  // while forging: nothing
    EXPECT_EQ(wire().sentCount(ItemMsg::kUpRank), 1u);

    wire().reply(ItemMsg::kUpRankReply).u8(5).u64(1).u64(0).push();
    deliver();
    EXPECT_FALSE(s->isForging());
    // After the refusal the very same item object is back in its slot, not a copy.
    EXPECT_EQ(team->getTeamPos(0)->getItem(1), piece);

    // The refusal ended the first forge, so this click is accepted again and takes the piece off
    // once more. Answer 1 does not put it back.
    s->onForgeClicked(nullptr, 0);
    wire().reply(ItemMsg::kUpRankReply).u8(1).u64(8).u64(9).u8(1).u8(1).push();
    deliver();
    EXPECT_FALSE(s->isForging());
    EXPECT_EQ(team->getTeamPos(0)->getItem(1), nullptr);
}

// The new item comes in a new-items list, 10627 names it, 10626 result 12 plays the forge and
// the rank-up screen of the new item takes this window's place.
TEST_F(ItemForgeTest, AForgedPieceOpensTheRankUpScreenOfTheNewItem) {
    give(1, 1001, 1, 10, 9);
    materials();
    QZ_LayerItemForge* s = screen(1);
    s->onForgeClicked(nullptr, 0);
    // The order of the three replies matters: item 2 has to be in the bag before it is named as
    // the successor of item 1, and both have to be known when the result arrives.
    wire().reply(ItemMsg::kNew).u16(1).u64(2).u16(1011).u8(10).u8(0).u16(1).u32(0).u16(0).push();
    wire().reply(ItemMsg::kUpRank2).u64(1).u64(2).push();
    wire().reply(ItemMsg::kUpRankReply).u8(12).push();
    deliver();
    EXPECT_EQ(s->getItemUID(), 2u);
    // The window already stands for the new item while the forge is still playing, so isForging
    // stays true until that has ended.
    EXPECT_TRUE(s->isForging());
    // Runs until the next screen appears, but for 120 frames at most, so a screen that does not
    // come fails the assertion below instead of hanging the test.
    for (int frame = 0; frame < 120 && !shownOnScene<QZ_LayerItemEnhance>(); ++frame) step();
    QZ_LayerItemEnhance* next = shownOnScene<QZ_LayerItemEnhance>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getItemUID(), 2u);
    EXPECT_EQ(shownOnScene<QZ_LayerItemForge>(), nullptr);
}

TEST_F(ItemForgeTest, TheReinforcementItemRanksUpHere) {
    give(1, 26001, 1, 1, 3);
    // Rank 3 asks for 500 coins and 4 Ore. The 800 coins are enough, so the first cost is yellow;
    // 1 Ore held leaves 3 missing and blocks the forge.
    give(50, 3301, 1);
    QZ_RoleData::getInstance()->setCoin(800);
    QZ_LayerItemForge* s = screen(1);
    EXPECT_TRUE(s->isSpecialItem());
    EXPECT_EQ(s->getNameLabel()->getString(), "Reinforce+3");
    EXPECT_EQ(s->getTitleLabel()->getString(), "reinforce");
    EXPECT_FALSE(shown(s->getLevelLabel()));
    EXPECT_EQ(s->getForgeButton()->getTitleForState(engine::ControlState::Normal), "go");
    EXPECT_EQ(s->getCostLabel(1)->getString(), "*500 ");
    EXPECT_EQ(s->getCostLabel(1)->getColor(), engine::Color3B::YELLOW);  // coins count
    EXPECT_EQ(s->getCostLabel(2)->getString(), "Ore*4 ");
    EXPECT_EQ(s->getNeedLine(1), "Ore*3 \n");
    EXPECT_FALSE(s->canForge());
}

TEST_F(ItemForgeTest, TheReinforcementForgeLeavesTheLineUpAloneAndRefreshes) {
    give(1, 26001, 1, 1, 3, 7);
    // Exactly the 4 Ore needed, and with 800 coins the 500 are covered, so the click goes straight
    // to the request.
    give(50, 3301, 4);
    QZ_RoleData::getInstance()->setCoin(800);
    QZ_LayerItemForge* s = screen(1);
    s->onForgeClicked(nullptr, 0);
    ASSERT_EQ(wire().sentCount(ItemMsg::kUpRank), 1u);
    // The reinforcement item is answered with 13 where a forged piece gets 12. Its window is not
    // replaced: it ends the forge and stays on the scene.
    wire().reply(ItemMsg::kUpRankReply).u8(13).push();
    deliver();
    for (int frame = 0; frame < 120 && s->isForging(); ++frame) step();
    EXPECT_FALSE(s->isForging());
    EXPECT_NE(s->getParent(), nullptr);
}

}  // namespace
}  // namespace itemtest
