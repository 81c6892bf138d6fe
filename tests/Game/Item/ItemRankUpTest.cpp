// The rank-up screen: the preview of rank, level and cost, the material it picks, the top rank,
// the commit checks in their order and the reply's animation.
#include "Game/Item/ItemMessages.h"
#include "Game/Item/ItemScreensFixture.h"
#include "Game/Item/QZ_LayerItemEnhance.h"
#include "Game/Item/QZ_LayerItemForge.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace itemtest {
namespace {

// Fills the bag by hand and checks what the rank-up screen previews, which material it takes, when
// it refuses and what it sends. A test gives pieces to the item manager, opens the screen on one
// uid and reads its getters and labels; resetCostItemUID followed by onResetWnd puts another
// material in. The role's level and coins sit in a shared singleton, so a case that needs other
// values sets them before it opens its screen.
class ItemRankUpTest : public ItemScreensFixture {
protected:
    void SetUp() override {
        ItemScreensFixture::SetUp();
        texts({{"60000006", ""}, {"10000254", ""}, {"10000255", ""}});
        QZ_RoleData* role = QZ_RoleData::getInstance();
        role->setLevel(40);
        role->setCoin(100000);
    }
    QZ_LayerItemEnhance* screen(uint64_t uid) { return open(QZ_LayerItemEnhance::create(uid)); }
};

// Template 1001 (star 4, ranks up to 9 in steps of 100 coins a rank).
TEST_F(ItemRankUpTest, PreviewAddsTheMaterialsRankPlusOneUpToNine) {
    // The target is rank + materialRank + 1, held at 9: 3 + 2 + 1 gives 6, while 7 + 5 + 1 = 13
    // gives 9. The shown level is the higher of the two levels, held at the role's: 20 and 35 show
    // 35 for a role of level 40 but 30 for one of level 30.
    struct Case {
        uint8_t rank, materialRank, level, materialLevel;
        uint16_t roleLevel;
        int target, shownLevel;
        uint64_t cost;
    } cases[] = {
        {3, 2, 1, 1, 40, 6, 1, 600 - 200 - 300},
        {7, 5, 1, 1, 40, 9, 1, 0},  // 900 - 500 - 700 < 0
        {1, 0, 20, 35, 40, 2, 35, 100},
        {1, 0, 20, 35, 30, 2, 30, 100},
    };
    uint64_t uid = 10;
    for (const Case& c : cases) {
        QZ_RoleData::getInstance()->setLevel(c.roleLevel);
        give(++uid, 1001, 1, c.level, c.rank);
        give(uid + 100, 1001, 1, c.materialLevel, c.materialRank);
        QZ_LayerItemEnhance* s = screen(uid);
        EXPECT_EQ(s->getCostItemUID(), uid + 100);
        EXPECT_EQ(s->getTargetRank(), c.target) << static_cast<int>(c.rank);
        EXPECT_EQ(s->getShownLevel(), c.shownLevel) << static_cast<int>(c.rank);
        EXPECT_EQ(s->getCost(), c.cost) << static_cast<int>(c.rank);
        EXPECT_EQ(s->getLevelLabel()->getString(), "Lv" + std::to_string(c.level) + "->" + std::to_string(c.shownLevel));
        EXPECT_EQ(s->getCostLabel()->getString(), std::to_string(c.cost) + " coins");
        items()->itemDataArray->removeAllObjects();
        items()->updateSubArray();
    }
}

// The arguments are the star, the piece's rank, the material's rank or -1 for none, and the target
// rank. With all rows present the cost is the target's coins less those of both pieces: 600 - 300
// - 200 = 100. Where the material's row is missing, the piece's own share is not taken off either,
// so the fourth call gives 600 and not 600 - 500.
TEST_F(ItemRankUpTest, CostRowsAndTheirGaps) {
    EXPECT_EQ(QZ_LayerItemEnhance::rankUpCost(4, 3, -1, 4), 100u);
    EXPECT_EQ(QZ_LayerItemEnhance::rankUpCost(4, 3, 2, 6), 100u);
    EXPECT_EQ(QZ_LayerItemEnhance::rankUpCost(4, 8, -1, 9), 0u);   // no coin row of rank 9
    EXPECT_EQ(QZ_LayerItemEnhance::rankUpCost(4, 5, 9, 6), 600u);  // no row of the material: the target's coin
    EXPECT_EQ(QZ_LayerItemEnhance::rankUpCost(5, 1, -1, 2), 0u);   // no rows of the star
}

TEST_F(ItemRankUpTest, WithoutMaterialTheCoverShowsAndTheNameIsRed) {
    give(1, 1001, 1, 1, 3);
    give(2, 1001, 1, 1, 9);     // rank 9: skipped
    give(3, 1001, 1, 1, 0, 9);  // worn: skipped
    QZ_LayerItemEnhance* s = screen(1);
    EXPECT_EQ(s->getCostItemUID(), 0u);
    EXPECT_TRUE(shown(s->getCover()));
    EXPECT_EQ(s->getCostNameLabel()->getString(), "Sword");
    EXPECT_EQ(s->getCostNameLabel()->getColor(), engine::Color3B::RED);
    // Without a material the preview still shows a single step: rank 3 to 4, for 400 - 300 = 100
    // coins.
    EXPECT_EQ(s->getTargetRank(), 4);
    EXPECT_EQ(s->getCost(), 100u);
    EXPECT_EQ(s->getExpBar()->getTextureRect().size.width, 3 * 23);  // a ninth of 207 a step
}

TEST_F(ItemRankUpTest, MaterialIsTheUsableCopyNearestTheEndOfTheBag) {
    give(1, 1001);
    give(2, 1001);
    give(3, 1001);
    give(4, 1001, 1, 1, 9);
    give(5, 1003);
    QZ_LayerItemEnhance* s = screen(1);
    EXPECT_EQ(s->getCostItemUID(), 3u);
    // A material set by uid survives the redraw if it is a usable copy; otherwise onResetWnd picks
    // again from the end of the bag, passes over 5 and the rank 9 piece 4, and lands on 3.
    s->resetCostItemUID(2);
    s->onResetWnd();
    EXPECT_EQ(s->getCostItemUID(), 2u);
    s->resetCostItemUID(5);  // another template: not kept
    s->onResetWnd();
    EXPECT_EQ(s->getCostItemUID(), 3u);
    s->resetCostItemUID(1);  // the piece itself: ignored
    EXPECT_EQ(s->getCostItemUID(), 3u);
}

TEST_F(ItemRankUpTest, AtTheTopRankTheForgeIsOfferedWhenTheTemplateHasANextItem) {
    give(1, 1001, 1, 1, 9);
    QZ_LayerItemEnhance* forge = screen(1);
    EXPECT_TRUE(shown(forge->getForgeNode()));
    EXPECT_FALSE(shown(forge->getEnhanceNode()));
    EXPECT_FALSE(shown(forge->getRankMaxTip()));
    give(2, 1002, 1, 1, 9);
    QZ_LayerItemEnhance* top = screen(2);
    EXPECT_TRUE(shown(top->getRankMaxTip()));
    EXPECT_TRUE(shown(top->getCover()));
    EXPECT_FALSE(shown(top->getForgeNode()));
    EXPECT_FALSE(shown(top->getEnhanceNode()));

    forge->onForgeClick(nullptr);
    EXPECT_EQ(forge->getParent(), nullptr);
    step();
    QZ_LayerItemForge* next = shownOnScene<QZ_LayerItemForge>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getItemUID(), 1u);
}

// The commit's checks stop at the first that holds, in this order.
TEST_F(ItemRankUpTest, CommitChecksInOrder) {
    standUp(0, 9001);
    texts({{"1001", "x"}});
    // Each row trips one check and satisfies the others, so the text said identifies the check. A
    // piece of rank 1 and a material of rank 0 cost 200 - 100 = 100 coins, so 50 are too few.
    struct Case {
        const char* name;
        uint8_t pieceRank;
        bool material;
        int coin;
        bool gems;
        uint64_t holder;
        uint8_t level, rank;
        const char* said;
        bool sent;
    } cases[] = {
        {"top", 9, true, 100000, false, 0, 1, 0, "toast(top rank)", false},
        {"none", 1, false, 100000, false, 0, 1, 0, "toast(no material)", false},
        {"coins", 1, true, 50, false, 0, 1, 0, "confirm(", false},
        {"gems", 1, true, 100000, true, 0, 1, 0, "confirm(|material has gems|gems|later)", false},
        {"worn", 1, true, 100000, false, 9001, 1, 0, "confirm(really?|worn by ", false},
        {"levelled", 1, true, 100000, false, 0, 2, 0, "confirm(really?|levelled|yes|no)", false},
        {"ranked", 1, true, 100000, false, 0, 1, 1, "confirm(really?|ranked|yes|no)", false},
        {"plain", 1, true, 100000, false, 0, 1, 0, "wait(5)", true},
    };
    for (const Case& c : cases) {
        items()->itemDataArray->removeAllObjects();
        items()->updateSubArray();
        QZ_RoleData::getInstance()->setCoin(c.coin);
        give(1, 1001, 1, 1, c.pieceRank);
        if (c.material) {
            ItemData* m = give(2, 1001, 1, c.level, c.rank, c.holder);
            if (c.gems) holes(m, 1, 10002, 4, {3401});
        }
        QZ_LayerItemEnhance* s = screen(1);
        // The screen's own pick skips worn pieces, so the worn row needs its material named by
        // uid; the redraw then has to keep it.
        s->resetCostItemUID(2);
        s->onResetWnd();
        clearMessages();
        wire().clearSent();
        s->onCommitClicked(nullptr, 0);
        EXPECT_NE(messages().find(c.said), std::string::npos) << c.name << ": " << messages();
        EXPECT_EQ(wire().sentCount(ItemMsg::kUpRank), c.sent ? 1u : 0u) << c.name;
        s->removeFromParent();
    }
    // The log is emptied in each round, so this request is still there because the sending row
    // comes last; new rows belong above it. It carries the piece, the material and two zeros.
    const testsupport::WireRequest* sent = wire().lastSent(ItemMsg::kUpRank);
    ASSERT_NE(sent, nullptr);
    auto f = sent->fields();
    EXPECT_EQ(f.u64(), 1u);
    EXPECT_EQ(f.u64(), 2u);
    EXPECT_EQ(f.u64(), 0u);
    EXPECT_EQ(f.u64(), 0u);
}

TEST_F(ItemRankUpTest, ASuccessfulReplyPlaysTheAnimationAndFindsTheNextMaterial) {
    give(1, 1001, 1, 1, 1);
    give(2, 1001);
    give(3, 1001);
    QZ_LayerItemEnhance* s = screen(1);
    EXPECT_EQ(s->getCostItemUID(), 3u);
    s->onCommit(nullptr);
    wire().reply(ItemMsg::kUpRankReply).u8(1).u64(1).u64(3).u8(1).u8(2).push();
    deliver();
    // The item records change as the reply is delivered, while the screen's own values are read
    // after 60 frames. The piece then has rank 2 and copy 2 has rank 0, so the target is 2 + 0 + 1
    // = 3.
    EXPECT_EQ(items()->findItemData(3), nullptr);
    EXPECT_EQ(items()->findItemData(1)->getItemRank(), 2);
    step(60);
    EXPECT_EQ(s->getCostItemUID(), 2u);
    EXPECT_EQ(s->getTargetRank(), 3);
}

TEST_F(ItemRankUpTest, AMissingPieceEmptiesTheScreen) {
    // No item 55 was given: the screen drops its uid to 0, and a click on commit then sends
    // nothing.
    QZ_LayerItemEnhance* s = screen(55);
    step();
    EXPECT_EQ(s->getItemUID(), 0u);
    EXPECT_EQ(s->getLevelLabel()->getString(), "");
    s->onCommitClicked(nullptr, 0);
    EXPECT_EQ(wire().sentCount(ItemMsg::kUpRank), 0u);
}

}  // namespace
}  // namespace itemtest
