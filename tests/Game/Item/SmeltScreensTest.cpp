// The smelter and workshop screens: the cell grid, the smelting selection and its checks, the
// workshop's produce checks, its draws and the one reward popup per draw, the level-up popup.
#include "Game/Item/FactoryMessages.h"
#include "Game/Item/ItemArray.h"
#include "Game/Item/ItemScreensFixture.h"
#include "Game/Item/QZ_DataSmeltManager.h"
#include "Game/Item/QZ_LayerItemWorkshop.h"
#include "Game/Item/QZ_LayerItemWorkshopHome.h"
#include "Game/Item/QZ_LayerSmeltItem.h"
#include "Game/Item/QZ_LayerSmeltItemHelp.h"
#include "Game/Item/QZ_LayerSmeltItemHome.h"
#include "Game/Item/QZ_LayerSmeltUpgradeLevel.h"
#include "Game/Item/QZ_NodeSmeltItem.h"
#include "Game/Item/SmeltEnergyPanel.h"
#include "Game/Item/SmeltScreenKit.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"

namespace itemtest {
namespace {

using namespace SmeltMsg;

// Opens the smelter and workshop screens on a set server clock, presses their buttons and checks
// the toasts, the requests sent and the nodes shown. The usual path is state replies first, then
// open() and clicks, with a few frames run where a screen has to react to a later reply. Start
// times are chosen around server time 10000, so needtime in this table decides what is finished:
// 60 s from 9939 are over, 120 s from 9990 are not. The data manager is a singleton, so the
// screens open in a test share its slots and stocks.
const char* const kTable = R"(<smelt>
<SmeltItemList>
  <SmeltItem id="1001" needlevel="1" needEnergy="2" mineral="5" wood="0" adhesive="3"/>
  <SmeltItem id="1002" needlevel="1" needEnergy="3" mineral="0" wood="4" adhesive="0"/>
  <SmeltItem id="25076" needlevel="1" needEnergy="-10"/>
  <SmeltItem id="25077" needlevel="2" needEnergy="-20"/>
</SmeltItemList>
<FactoryItemList>
  <FactoryItem id="1001" needlevel="1" needtime="60" mineral="10" wood="10" adhesive="5"/>
  <FactoryItem id="2001" needlevel="1" needtime="120" mineral="1" wood="1" adhesive="1"/>
  <FactoryItem id="1003" needlevel="2" needtime="600" mineral="1" wood="1" adhesive="1"/>
</FactoryItemList>
<SmeltLevelInfo>
  <SmeltLevel level="1" needtime="100" mineral="5" wood="5" adhesive="5" maxEnery="50"/>
  <SmeltLevel level="2" needtime="200" maxEnery="80"/>
</SmeltLevelInfo>
<FactoryLevelInfo>
  <FactoryLevel level="1" needtime="300" mineral="1" wood="1" adhesive="1"/>
  <FactoryLevel level="2" needtime="0"/>
</FactoryLevelInfo>
</smelt>)";

class SmeltScreensTest : public ItemScreensFixture {
protected:
    void SetUp() override {
        ItemScreensFixture::SetUp();
        writeResource("xml/smelt.xml", kTable);
        // These are the two rows with a negative needEnergy, the items that give energy back;
        // their templates are added by hand.
        for (uint16_t id : {25076, 25077}) {
            ItemTemplete* t = ItemTemplete::create();
            t->setItemID(id);
            t->setItemType(20);
            t->setItemName("energy");
            items()->addItemTemplete(t);
        }
        // Short markers stand in for the texts, so a test recognises the branch taken and does not
        // depend on the shipped wording.
        texts({{"90000020", "k20"}, {"90000021", "k21"}, {"90000022", "k22"}, {"90000023", "k23"},
               {"90000024", "need %d"}, {"90000025", "gain %d"}, {"90000026", "k26"}});
        serverTime(10000);
        smelt();
    }
    void TearDown() override {
        QZ_DataSmeltManager::destroyInstance();
        ItemScreensFixture::TearDown();
    }
    QZ_DataSmeltManager* smelt() { return QZ_DataSmeltManager::getInstance(); }
    engine::Scene* scene() { return engine::Director::getInstance()->getRunningScene(); }
    // upStart and energyTime are points in server time, not durations; an upStart of 0 means no
    // upgrade.
    void smelter(uint64_t upStart, uint8_t level, uint16_t energy, uint64_t energyTime = 0) {
        wire().reply(kSmelterInfoReply).u64(upStart).u8(level).u16(energy).u64(energyTime).push();
        deliver();
    }
    void money(uint64_t each) {
        wire().reply(kMoneyInfoReply).u64(each).u64(each).u64(each).push();
        deliver();
    }
    // A 17712 with (type, start, position) entries.
    void store(uint8_t level, std::initializer_list<std::array<uint64_t, 3>> slots, uint64_t upStart = 0) {
        testsupport::WireFrame f = wire().reply(kStoreInfoReply);
        f.u64(upStart).u8(level).u16(static_cast<uint16_t>(slots.size()));
        for (const auto& s : slots) f.u16(static_cast<uint16_t>(s[0])).u64(s[1]).u16(static_cast<uint16_t>(s[2]));
        f.push();
        deliver();
    }
    void drawReply(uint8_t result, uint16_t type, uint16_t pos) {
        testsupport::WireFrame f = wire().reply(kStoreDrawReply);
        f.u8(result);
        // Entries follow the code in a success only; a refusal ends after that byte.
        if (result == 1) f.u16(1).u16(type).u16(pos).u16(0);
        f.push();
        deliver();
    }
    // Counts through the whole tree of the running scene, since a popup may hang below a layer
    // rather than directly under the scene.
    int rewardPopups() const {
        int n = 0;
        countRewards(engine::Director::getInstance()->getRunningScene(), n);
        return n;
    }
    static void countRewards(engine::Node* node, int& n) {
        for (engine::Ref* r : *node->getChildren()) {
            if (dynamic_cast<QZ_LayerRewardOne*>(r)) ++n;
            countRewards(static_cast<engine::Node*>(r), n);
        }
    }
    bool toasted(const std::string& text) const { return messages().find(text) != std::string::npos; }
};

TEST(SmeltCellGrid, GapsRowsHeightAndPlaces) {
    // The 5 acts as the number of gaps, which leaves 4 columns: (420 - 4 x 80) / 5 = 20. Six cells
    // take 6 / 4 + 1 = 2 rows, and the height is 2 x (100 + 40) + 40 = 320.
    const SmeltScreenKit::CellGrid grid(engine::Size(420, 300), engine::Size(80, 100), 6, 5);
    EXPECT_FLOAT_EQ(grid.gapX, 20);
    EXPECT_FLOAT_EQ(grid.gapY, 40);
    EXPECT_EQ(grid.rows, 2);
    EXPECT_FLOAT_EQ(grid.contentHeight, 320);
    // Cell 5 is column 1 of row 1, counted from 0. x is 20 + 40 + 100 = 160; y counts down from
    // the top of the content: 320 - 40 - 50 - 140 = 90.
    EXPECT_FLOAT_EQ(grid.cellCentre(5).x, 160);
    EXPECT_FLOAT_EQ(grid.cellCentre(5).y, 90);
    // A full last row still adds an empty one.
    EXPECT_EQ(SmeltScreenKit::CellGrid(engine::Size(420, 300), engine::Size(80, 100), 4, 5).rows, 2);
    EXPECT_EQ(SmeltScreenKit::CellGrid(engine::Size(420, 300), engine::Size(80, 100), 3, 5).rows, 1);
}

TEST(SmeltClocks, DaysAndAccelerateCost) {
    // 90000 is 86400 + 3600, one day and one hour. Below a day the day part is left out, and a
    // negative rest shows as zero.
    EXPECT_EQ(SmeltScreenKit::clockWithDays(90000), "01天01:00:00");
    EXPECT_EQ(SmeltScreenKit::clockWithDays(3725), "01:02:05");
    EXPECT_EQ(SmeltScreenKit::clock(-3), "00:00:00");
    EXPECT_EQ(QZ_LayerSmeltItem::accelerateCost(4), 1);
    EXPECT_EQ(QZ_LayerSmeltItem::accelerateCost(100), 20);
}

TEST_F(SmeltScreensTest, Cell_PlaceholderShowsPieceAndIgnoresTaps) {
    QZ_NodeSmeltItem* placeholder = QZ_NodeSmeltItem::create(1001, 0, 0, QZ_NodeSmeltItem::kSmelting);
    ASSERT_NE(placeholder, nullptr);
    // Number 0 marks an item that is not owned: the piece sign is on and the name has no count,
    // while 3 owned pieces add *3.
    EXPECT_TRUE(shown(placeholder->getMember("piece")));
    EXPECT_EQ(static_cast<engine::LabelTTF*>(placeholder->getMember("m_pItemName"))->getString().find('*'),
              std::string::npos);
    QZ_NodeSmeltItem* owned = QZ_NodeSmeltItem::create(1001, 3, 0, QZ_NodeSmeltItem::kSmelting);
    EXPECT_FALSE(shown(owned->getMember("piece")));
    EXPECT_NE(static_cast<engine::LabelTTF*>(owned->getMember("m_pItemName"))->getString().find("*3"), std::string::npos);
    QZ_NodeSmeltItem* recipe = QZ_NodeSmeltItem::create(1001, 0, 0, QZ_NodeSmeltItem::kRecipe);
    EXPECT_FALSE(shown(recipe->getMember("m_pLock")));
    recipe->setIsSelect(true);
    EXPECT_TRUE(shown(recipe->getMember("m_pActive")));
}

TEST_F(SmeltScreensTest, Selection_SameKindFullNumbers_EnergyNeverMixed_MinusOneDeselects) {
    give(11, 1001, 1);
    give(12, 1002, 4);
    give(13, 25076, 2);
    smelter(0, 1, 10);
    QZ_LayerSmeltItem* screen = open(QZ_LayerSmeltItem::create());
    ASSERT_EQ(screen->getList()->count(), 3u);  // owned 1001, 1002, 25076
    screen->clickOneItem(1);
    EXPECT_EQ(screen->getSelection(), (std::map<uint64_t, uint64_t>{{12, 1}}));
    EXPECT_EQ(screen->getCount(), 1);
    screen->clickOneItem(2);  // an energy item among ordinary ones: refused, index kept
    EXPECT_EQ(screen->getSelection().size(), 1u);
    EXPECT_EQ(screen->getIndex(), 1);
    // Moving on to uid 11 raises the item left behind to its full number: 12 goes from 1 to 4, and
    // 11 starts at 1.
    screen->clickOneItem(0);
    EXPECT_EQ(screen->getSelection(), (std::map<uint64_t, uint64_t>{{11, 1}, {12, 4}}));
    // 1001: 2 x 1; 1002: 3 x 4.
    EXPECT_EQ(screen->getNeedEnergy(), 14);
    screen->onSubOneClick(nullptr);  // count 1 -> 0 deselects
    EXPECT_EQ(screen->getSelection(), (std::map<uint64_t, uint64_t>{{12, 4}}));
    // The markers of 1001 (mineral and adhesive) pack from the first slot.
    screen->clickOneItem(0);
    EXPECT_TRUE(shown(screen->getMarker(0)));
    // 1002 is still selected and its row has wood 4, but the markers follow the item clicked last,
    // so wood stays hidden and adhesive moves into the second slot.
    EXPECT_FALSE(shown(screen->getMarker(1)));
    EXPECT_TRUE(shown(screen->getMarker(2)));
    EXPECT_FLOAT_EQ(screen->getMarker(2)->getPositionX(), screen->getSlot(1).x);
}

TEST_F(SmeltScreensTest, Smelt_ChecksInOrder) {
    give(11, 1001, 2);
    give(13, 25076, 2);
    smelter(0, 1, 30);
    QZ_LayerSmeltItem* screen = open(QZ_LayerSmeltItem::create());
    screen->onSmeltClick(nullptr);
    EXPECT_TRUE(toasted("k20"));
    // Energy items: 30 + 10 x 2 = 50 is the maximum and is sent; one more point is over.
    screen->clickOneItem(1);
    // Owned items come before placeholders, so index 1 is 25076, ahead of the unowned 1002. Max
    // takes both pieces.
    screen->onMaxClick(nullptr);
    EXPECT_EQ(screen->getNeedEnergy(), 20);
    screen->onSmeltClick(nullptr);
    EXPECT_EQ(wire().sentCount(kSmelt), 1u);
    // 31 + 20 = 51 is over the level-1 maximum of 50. The screen is opened anew, so the first
    // selection does not carry over.
    smelter(0, 1, 31);
    screen = open(QZ_LayerSmeltItem::create());
    screen->clickOneItem(1);
    screen->onMaxClick(nullptr);
    clearMessages();
    screen->onSmeltClick(nullptr);
    EXPECT_EQ(wire().sentCount(kSmelt), 1u);
    EXPECT_TRUE(toasted("k26"));
    // A selected item the bag no longer has: both texts, nothing sent.
    items()->itemDataArray->removeObject(items()->getItemDataByUID(13));
    // The open screen still holds uid 13 in its selection while the bag does not, so the check has
    // to cope with a lookup that finds nothing.
    items()->updateSubArray();
    clearMessages();
    screen->onSmeltClick(nullptr);
    EXPECT_TRUE(toasted("k21"));
    EXPECT_TRUE(toasted("k22"));
    EXPECT_EQ(wire().sentCount(kSmelt), 1u);
    // During an upgrade the button only says so.
    smelter(9000, 1, 30);
    // By the clock this upgrade is over, as 9000 + 100 lies before 10000, yet the button refuses:
    // a non-zero start is enough.
    screen = open(QZ_LayerSmeltItem::create());
    clearMessages();
    screen->onSmeltClick(nullptr);
    EXPECT_TRUE(toasted("k23"));
}

TEST_F(SmeltScreensTest, Home_EnergyBarAndRefillLabel) {
    smelter(0, 1, 50, 10030);
    QZ_LayerSmeltItemHome* home = open(QZ_LayerSmeltItemHome::create());
    ASSERT_NE(home->getPanel().getBar(), nullptr);
    EXPECT_FLOAT_EQ(home->getPanel().getBar()->getPercentage(), 100);
    EXPECT_FALSE(shown(home->getPanel().getRecoveryTime()));  // at the maximum
    // 25 of 50 is half the bar, and 10030 - 10000 leaves 30 s on the label.
    smelter(0, 1, 25, 10030);
    step(2);
    EXPECT_FLOAT_EQ(home->getPanel().getBar()->getPercentage(), 50);
    EXPECT_TRUE(shown(home->getPanel().getRecoveryTime()));
    EXPECT_EQ(home->getPanel().getRecoveryTime()->getString(), "00:00:30");
    smelter(0, 0, 0);  // no level row: maximum 0, bar 0 %
    step(2);
    EXPECT_FLOAT_EQ(home->getPanel().getBar()->getPercentage(), 0);
    // A 90000 s upgrade in the day format.
    smelter(10000 - 200 + 90000, 2, 0);
    // The start of 99800 plus the 200 s of level 2 ends at 100000, which is 90000 s ahead of the
    // server time.
    step(2);
    EXPECT_EQ(home->getUpgradeTime()->getString(), "01天01:00:00");
}

TEST_F(SmeltScreensTest, Workshop_RecipeNeedsAPosition_BagFull_RecipeChosenAgain) {
    money(100);
    store(1, {});
    QZ_LayerItemWorkshop* shop = open(QZ_LayerItemWorkshop::create());
    ASSERT_EQ(shop->getRecipes()->count(), 2u);  // 2001, 1001: reverse table order
    // Without a chosen position the click is refused and no recipe is kept, so the same index has
    // to be set again after the position.
    shop->setIndex(1);
    EXPECT_TRUE(toasted("请先选择熔炉"));
    EXPECT_EQ(shop->getChosenRecipe(), 0);
    shop->onSelectPosClick2(nullptr);
    shop->setIndex(1);
    EXPECT_EQ(shop->getChosenRecipe(), 1001);
    // 800 pieces with uids from 5000 fill the bag. The refusal keeps the recipe, so freeing one
    // place is enough for the next click to send.
    fill(800, 1001, 5000);
    clearMessages();
    shop->onForgeClick2(nullptr);
    EXPECT_TRUE(toasted("装备背包已满"));
    EXPECT_EQ(wire().sentCount(kStoreMake), 0u);
    items()->itemDataArray->removeObject(items()->getItemDataByUID(5000));
    items()->updateSubArray();
    shop->onForgeClick2(nullptr);
    ASSERT_EQ(wire().sentCount(kStoreMake), 1u);
    EXPECT_EQ(shop->getChosenRecipe(), 0);
    clearMessages();
    // Sending has cleared the recipe, so position 3 has nothing to make.
    shop->onForgeClick3(nullptr);
    EXPECT_TRUE(toasted("请先选择物品"));
    // A busy position says so whichever is selected.
    wire().reply(kStoreMakeReply).u8(1).u16(1).u16(1001).u16(2).u64(9990).u16(1).push();
    deliver();
    // The reply put 1001 into position 2 from 9990, so it runs until 10050. With position 1
    // selected, the text has to come from the button's own position.
    shop->onSelectPosClick1(nullptr);
    clearMessages();
    shop->onForgeClick2(nullptr);
    EXPECT_TRUE(toasted("当前正在锻造中"));
}

TEST_F(SmeltScreensTest, Workshop_FinishedWhileClosedDraws_OneDrawPerProduction) {
    money(100);
    // Position 1 ended while the screen was closed; position 2 still runs.
    store(1, {{1001, 10000 - 61, 1}, {2001, 10000 - 10, 2}});
    // Opening draws position 1 at once, as its 60 s from 9939 are over; position 2 runs until
    // 10110.
    QZ_LayerItemWorkshop* shop = open(QZ_LayerItemWorkshop::create());
    EXPECT_EQ(wire().sentCount(kStoreDraw), 1u);
    EXPECT_TRUE(shop->isPositionRunning(2));
    for (int tick = 0; tick < 5; ++tick) frames().runFor(1.0f);
    EXPECT_EQ(wire().sentCount(kStoreDraw), 1u);
    drawReply(0, 0, 0);  // refused: no new draw until a 17712
    for (int tick = 0; tick < 5; ++tick) frames().runFor(1.0f);
    EXPECT_EQ(wire().sentCount(kStoreDraw), 1u);
    // The same two entries again: the reply itself permits the second draw, not a change in the
    // slots.
    store(1, {{1001, 10000 - 61, 1}, {2001, 10000 - 10, 2}});
    step(2);
    EXPECT_EQ(wire().sentCount(kStoreDraw), 2u);
}

TEST_F(SmeltScreensTest, Workshop_OneDrawGivesOnePopupWithBothScreensOpen) {
    money(100);
    store(1, {{1001, 10000 - 61, 1}});
    QZ_LayerItemWorkshopHome* home = open(QZ_LayerItemWorkshopHome::create());
    home->onForgeStoveClick(nullptr);
    step(2);
    // Home has stopped running but still exists, so the reply below meets two screens; a single
    // popup is expected.
    EXPECT_FALSE(home->isRunning());
    drawReply(1, 1001, 1);
    step(2);
    EXPECT_EQ(rewardPopups(), 1);
}

TEST_F(SmeltScreensTest, LevelUp_WorkshopRefusesWhileProducing_ClosesOnAnyResult) {
    money(100);
    store(1, {{1001, 10000 - 61, 3}});
    QZ_LayerItemWorkshopHome* home = open(QZ_LayerItemWorkshopHome::create());
    QZ_LayerSmeltUpgradeLevel* popup = QZ_LayerSmeltUpgradeLevel::create(QZ_LayerSmeltUpgradeLevel::kWorkshop);
    home->pushLayer(popup, false);
    clearMessages();
    // The production ended at 9999, but no draw reply has emptied its slot, so it still counts as
    // producing and blocks the upgrade.
    popup->onUpgradeClick(nullptr);
    EXPECT_TRUE(toasted("正在锻造物品中，无法升级"));
    EXPECT_EQ(wire().sentCount(kStoreUp), 0u);
    // Level 1 previews the level-2 recipe.
    EXPECT_EQ(popup->getPreview()->count(), 1u);
    // Closing takes the popup off its parent, which may release the last reference; the scope
    // keeps it alive for the getParent() check.
    engine::RetainScope keep(popup);
    // This is the smelter's reply, with a code other than 1, and it closes the workshop popup too.
    wire().reply(kSmelterUpLvlReply).u8(2).push();
    deliver();
    step(2);
    EXPECT_EQ(popup->getParent(), nullptr);
}

}  // namespace
}  // namespace itemtest
