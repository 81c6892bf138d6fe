// The general, mysterious, item and common shop panels: waiting for the bought counts, slots and
// buy limits, refresh rules, the count-down, pushes for other shops, coin tints, currency icons
// and closing into the hub.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Common/TableViewCell.h"
#include "Game/Campaign/QZ_NodeGerShop.h"
#include "Game/Campaign/QZ_NodeItemForShop.h"
#include "Game/Campaign/QZ_NodeItemShop.h"
#include "Game/Campaign/QZ_NodeSteriousShop.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_LayerShopCommon.h"
#include "Game/Shop/QZ_ShopGoodsItem.h"
#include "Game/Shop/QZ_ShopGoodsReward.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "support/ExplorerData.h"
#include "support/Prompts.h"

namespace campaigntest {
namespace {

// The server clock of these tests. Refresh times are written relative to it, so kNow + 2 means two
// seconds left.
constexpr uint32_t kNow = 100000;

// One article of a shop. The sell id links the goods, the shop's list and the bought count. A max
// of -1 means no limit, and otherwise max minus bought is what can still be bought.
struct Goods {
    uint16_t sell;
    int price = 10;
    uint8_t coin = 1;
    uint16_t bought = 0;
    int max = 2;
};

class EncounterShopTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // The names matter as well as the icons: the toast for missing coins of type 1 begins with
        // "Gold" because of this table.
        writeTable("xml/description/currency.xml",
                   "<root><c id=\"1\" Name=\"Gold\" Icon=\"g.png\"/><c id=\"9\" Name=\"Red\" Icon=\"r.png\"/>"
                   "<c id=\"12\" Name=\"Red2\" Icon=\"r.png\"/></root>");
        writeTable("xml/description/config.xml",
                   "<config><file path=\"email_content.xml\"/><file path=\"background_music.xml\"/>"
                   "<file path=\"currency.xml\"/></config>");
        // Drops an instance that could still hold earlier tables, so the next use reads the ones
        // just written.
        QZ_DescriptionCommonTable::destroyInstance();
        SocketClient::getInstance()->getHeartBit()->setServerTime(kNow);
        // The last number of a row is the shop id that replies and requests use, so chapter 6666
        // is shop 6 and chapter 1111 is shop 5.
        testsupport::writeAdventureTable({{2222, 14, "", 0, 0, 2}, {6666, 3, "", 0, 0, 6}, {8888, 2, "", 0, 0, 8},
                                          {1111, 16, "", 0, 0, 5}, {3333, 17, "", 0, 0, 3}});
        // With 50 gold and no bonus, a price of 10 can be paid and a price of 51 is just out of
        // reach.
        role()->setGold(50);
        role()->setGoldBoune(0);
        m_hub = runHub(18);
    }
    // The shop() helper adds its goods to the shared shop manager. Dropping it here keeps them out
    // of the next test, where the same sell ids are used again.
    void TearDown() override {
        QZ_ExplorerManager::destroyInstance();
        QZ_ShopManager::destroyInstance();
        CampaignTest::TearDown();
    }
    // Shop 6 (the general shop, chapter 6666), 2 (mysterious, 2222), 8 (items, 8888), 5 (1111) or 3
    // (the common shop, 3333) with those goods.
    QZ_ExplorerShop* shop(uint16_t shopID, const std::vector<Goods>& list, bool loaded = true, uint32_t refresh = kNow + 3600) {
        std::vector<uint16_t> sells;
        std::vector<testsupport::BoughtCount> counts;
        // Each article is entered in three places: as goods in the shop manager, as a sell id for
        // the shop's list and as a bought count.
        for (const Goods& g : list) {
            QZ_ShopGoodsItem* goods = engine::autoreleased(new QZ_ShopGoodsItem());
            goods->setGoodsID(g.sell);
            goods->setCoinType(g.coin);
            goods->setPrice(g.price);
            goods->setBuyNum(g.max);
            QZ_ShopGoodsReward* reward = engine::autoreleased(new QZ_ShopGoodsReward());
            // The general shop sells a reward of type 0 with the value 1001, the other shops one
            // of type 1 with item 30001.
            reward->setRewardType(shopID == 6 ? 0 : 1);
            reward->setRewardValue(shopID == 6 ? 1001 : 30001);
            goods->getRewardArray()->addObject(reward);
            QZ_ShopManager::getInstance()->getGoodsArray()->addObject(goods);
            sells.push_back(g.sell);
            counts.push_back({shopID, g.sell, g.bought});
        }
        // The list comes before the counts because the counts are stored on the goods that the
        // list has placed in the shop.
        testsupport::giveShopList(shopID, refresh, sells);
        // Leaving the counts out gives a shop that is listed but not ready, the state in which a
        // panel has to ask with 10701.
        if (loaded) testsupport::giveBoughtCounts(counts);
        QZ_ExplorerManager* m = QZ_ExplorerManager::getInstance();
        // These two shops are looked up by their chapter, while the other three have a getter of
        // their own.
        if (shopID == 3 || shopID == 5) return m->getShopByChapterId(shopID == 3 ? 3333 : 1111);
        return shopID == 6 ? m->getGerShop() : shopID == 8 ? m->getItemShop() : m->getSteriousShop();
    }
    void holdItems(uint16_t tid, uint16_t count) {
        // The manager has to exist before the reply is pushed, or nobody would take the items in.
        ItemManager::getInstance();
        wire().reply(ItemMsg::kNew).u16(1).u64(900 + tid).u16(tid).u8(0).u8(0).u16(count).u32(0).u16(0).push();
        step();
    }
    // Gives null when the table is not built yet, when the index has no cell, or when the cell's
    // child is of another type.
    static QZ_NodeItemForShop* cell(QZ_NodeItemShop* panel, unsigned idx) {
        TableViewCell* c = panel->getTableView() ? panel->getTableView()->cellAtIndex(idx) : nullptr;
        return c ? dynamic_cast<QZ_NodeItemForShop*>(c->getChildByTag(QZ_NodeItemShop::kCellTag)) : nullptr;
    }
    // The panel is null when its create() refuses the record. It is then not shown, and the caller
    // has to assert it.
    template <class Panel>
    Panel* open(QZ_ExplorerShop* record) {
        Panel* panel = Panel::create(record);
        if (panel) m_hub->showSubLayer(panel);
        step();
        return panel;
    }
    // One 10704 (shop, goods, count 1) went out; a successful 10705 ends the wait with the toast.
    void expectBought(QZ_NodeShopSlots* panel, uint16_t shopID, uint16_t sellID, const char* toastKey) {
        // Expects exactly one 10704 since the test began, so a test can use this helper for its
        // first purchase only.
        ASSERT_EQ(wire().sentCount(10704), 1u);
        testsupport::WireFields f = wire().lastSent(10704)->fields();
        EXPECT_EQ(f.u16(), shopID);
        EXPECT_EQ(f.u16(), sellID);
        EXPECT_EQ(f.u8(), 1);
        EXPECT_TRUE(panel->isBuyPending());
        // The prompts of the request itself are dropped here, so the comparison below sees only
        // what the reply causes.
        clearPrompts();
        wire().reply(10705).u8(1).push();
        step();
        EXPECT_EQ(prompts(), "removeALLMessage\ntoast(" + QZ_TextMgr::getText(toastKey) + ")");
        EXPECT_FALSE(panel->isBuyPending());
    }
    static engine::LabelTTF* label(engine::Node* root, const char* name) { return dynamic_cast<engine::LabelTTF*>(member(root, name)); }
    QZ_LayerMainCampaign* m_hub = nullptr;
};

TEST_F(EncounterShopTest, AShopWithoutCountsOpensHiddenAndIsDrawnAfterTheCounts) {
    QZ_ExplorerShop* record = shop(6, {{701}}, false);
    clearPrompts();
    QZ_NodeGerShop* panel = open<QZ_NodeGerShop>(record);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(wire().sentCount(10701), 1u);
    EXPECT_TRUE(testsupport::promptedLine("wait(60)"));
    // A sell id of 0 means an empty slot, here because the panel has drawn nothing while it waits.
    EXPECT_EQ(panel->getSlotSellID(0), 0);
    // The counts are in the record before the 10702 reaches the panel, so the panel finds a ready
    // shop when it draws.
    testsupport::giveBoughtCounts({{6, 701, 0}});
    wire().reply(10702).u16(0).push();
    step();
    step();
    EXPECT_EQ(panel->getSlotSellID(0), 701);
    EXPECT_TRUE(member(panel, "m_pNode1")->isVisible());
}

TEST_F(EncounterShopTest, RefreshWithoutTokensNeedsTenGold) {
    QZ_NodeGerShop* panel = open<QZ_NodeGerShop>(shop(6, {{701}}));
    EXPECT_EQ(label(panel, "m_pFreshCount")->getString(), "0");
    // Gold and bonus gold are added up: 6 + 3 = 9 is one short of the price, and 6 + 4 = 10 below
    // just pays it.
    role()->setGold(6);
    role()->setGoldBoune(3);
    press(panel, "onQuickFreeClick");
    EXPECT_TRUE(testsupport::promptedLine("toast(元宝和刷新令都不足)"));
    EXPECT_EQ(wire().sentCount(10720), 0u);
    role()->setGoldBoune(4);
    press(panel, "onQuickFreeClick");
    ASSERT_EQ(wire().sentCount(10720), 1u);
    // The request names the shop id 6, not the chapter 6666.
    EXPECT_EQ(wire().lastSent(10720)->fields().u16(), 6);
}

TEST_F(EncounterShopTest, BuysTheSlotsEntryOrNamesTheMissingCurrency) {
    // In order: affordable at 10, too dear at 51, bought up with 2 of 2, and without a limit
    // although 5 were bought.
    QZ_NodeGerShop* panel = open<QZ_NodeGerShop>(shop(6, {{701, 10}, {702, 51}, {703, 1, 1, 2, 2}, {704, 1, 1, 5, -1}}));
    EXPECT_TRUE(panel->isSlotAffordable(0));
    EXPECT_FALSE(panel->isSlotAffordable(1));
    EXPECT_EQ(label(panel, "cost2")->getColor(), (engine::Color3B{128, 0, 0}));
    EXPECT_FALSE(dynamic_cast<engine::ControlButton*>(member(panel, "m_pCollect3"))->isEnabled()) << "bought up";
    EXPECT_TRUE(dynamic_cast<engine::ControlButton*>(member(panel, "m_pCollect4"))->isEnabled()) << "no limit";
    // The handlers count from 1 and the slots from 0, so this presses slot 1 with the price of 51.
    press(panel, "onGer2Clicked");
    EXPECT_TRUE(testsupport::promptedLine("toast(Gold不足)"));
    EXPECT_EQ(wire().sentCount(10704), 0u);
    press(panel, "onGer1Clicked");
    expectBought(panel, 6, 701, "10000578");
}

TEST_F(EncounterShopTest, TheCountDownStopsAtTheRefreshTime) {
    QZ_NodeGerShop* panel = open<QZ_NodeGerShop>(shop(6, {{701}}, true, kNow + 2));
    EXPECT_EQ(label(panel, "m_pRefreshTime")->getString(), "00:00:02");
    clearPrompts();
    // The clock is moved one second past the refresh time, which must show as zero and not as a
    // negative time. Running 1.1 seconds leaves room for one tick of the count-down.
    SocketClient::getInstance()->getHeartBit()->setServerTime(kNow + 3);
    frames().runFor(1.1);
    EXPECT_EQ(label(panel, "m_pRefreshTime")->getString(), "00:00:00");
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(60)");
    // Further ticks would add another wait prompt to the log, so the unchanged log shows that the
    // count-down has ended.
    frames().runFor(3.0);
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(60)") << "stopped";
}

TEST_F(EncounterShopTest, APushForAnotherShopDoesNotRedraw) {
    QZ_ExplorerShop* record = shop(2, {{701}});
    QZ_NodeSteriousShop* panel = open<QZ_NodeSteriousShop>(record);
    ASSERT_EQ(panel->getSlotSellID(0), 701);
    // Emptying the list behind the panel's back makes a redraw visible: slot 0 keeps 701 until the
    // panel draws again, and then reads 0.
    record->getShopItemArray()->removeAllObjects();
    wire().push(10730).u16(6).push();
    step();
    step();
    EXPECT_EQ(panel->getSlotSellID(0), 701);
    wire().push(10730).u16(2).push();
    step();
    step();
    EXPECT_EQ(panel->getSlotSellID(0), 0);
}

TEST_F(EncounterShopTest, MysteriousCoinTypesTwelveAndNineShareATint) {
    QZ_NodeSteriousShop* panel = open<QZ_NodeSteriousShop>(shop(2, {{701, 0, 9}, {702, 0, 12}, {703, 0, 1}}));
    engine::Color3B nine = dynamic_cast<engine::Sprite*>(member(panel, "moneyicon1"))->getColor();
    EXPECT_EQ(nine, (engine::Color3B{0, 252, 255}));
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(member(panel, "moneyicon2"))->getColor(), nine);
    // Coin type 1 must differ, or the equal tints above could simply mean that the icons are not
    // tinted at all.
    EXPECT_NE(dynamic_cast<engine::Sprite*>(member(panel, "moneyicon3"))->getColor(), nine);
    // A price of 0 is written out as "0" and not left blank.
    EXPECT_EQ(label(panel, "labelSoul3")->getString(), "0");
}

TEST_F(EncounterShopTest, CloseGivesTheHubBackItsScreen) {
    QZ_NodeGerShop* panel = open<QZ_NodeGerShop>(shop(6, {{701}}));
    ASSERT_EQ(m_hub->getSubLayer(), panel);
    // Taken before the press, since the panel pointer may be dangling once the shop has closed.
    engine::WeakRef<QZ_NodeGerShop> panelRef(panel);
    press(panel, "onCloseClick");
    step(2);
    EXPECT_FALSE(panelRef.alive()) << "the shop closed";
    EXPECT_EQ(dynamic_cast<QZ_NodeGerShop*>(m_hub->getSubLayer()), nullptr);
}

TEST_F(EncounterShopTest, ItemShopCellsShowLimitsAndBuyThroughTheItemShop) {
    QZ_NodeItemShop* panel = open<QZ_NodeItemShop>(shop(8, {{701, 10, 1, 5, -1}, {702, 51}, {703, 1, 1, 2, 2}}));
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getTableView()->getCellCount(), 3u);
    QZ_NodeItemForShop* unlimited = cell(panel, 0);
    QZ_NodeItemForShop* dear = cell(panel, 1);
    QZ_NodeItemForShop* boughtUp = cell(panel, 2);
    ASSERT_TRUE(unlimited && dear && boughtUp);
    EXPECT_TRUE(dynamic_cast<engine::MenuItem*>(member(unlimited, "buy"))->isEnabled()) << "no limit";
    EXPECT_FALSE(dynamic_cast<engine::MenuItem*>(member(boughtUp, "buy"))->isEnabled()) << "bought up";
    // The label shows what is left to buy: a maximum of 2 minus 2 bought.
    EXPECT_EQ(label(boughtUp, "canbuynum")->getString(), "0");
    EXPECT_EQ(label(dear, "money")->getString(), "51");
    EXPECT_EQ(label(dear, "money")->getColor(), (engine::Color3B{128, 0, 0}));
    press(dear, "clickbuy");
    EXPECT_TRUE(testsupport::promptedLine("toast(Gold不足)"));
    EXPECT_EQ(wire().sentCount(10704), 0u);
    press(unlimited, "clickbuy");
    // This panel thanks with the text 30000337, while the slot panels use 10000578.
    expectBought(panel, 8, 701, "30000337");
}

TEST_F(EncounterShopTest, ItemShopWithoutCountsAsksThemAndListsTheGoodsAfterwards) {
    QZ_ExplorerShop* record = shop(8, {{701}, {702}}, false);
    clearPrompts();
    QZ_NodeItemShop* panel = open<QZ_NodeItemShop>(record);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(wire().sentCount(10701), 1u);
    EXPECT_TRUE(testsupport::promptedLine("wait(60)"));
    // One article goes while the panel waits. The single cell below proves that the table is built
    // from the record as it is after the counts, not as it was on opening.
    record->getShopItemArray()->removeLastObject();
    testsupport::giveBoughtCounts({{8, 701, 1}});
    wire().reply(10702).u16(0).push();
    step();
    step();
    ASSERT_EQ(panel->getTableView()->getCellCount(), 1u);
    // One of at most 2 was bought, so 1 is left.
    EXPECT_EQ(label(cell(panel, 0), "canbuynum")->getString(), "1");
}

}  // namespace
}  // namespace campaigntest

namespace campaigntest {
namespace {

TEST_F(EncounterShopTest, TheCommonShopWaitsForItsOwnCountsNotTheEncounterShops) {
    EXPECT_EQ(QZ_LayerShopCommon::create(), nullptr) << "no shop 1111 yet";
    // Shop 3 has its counts and shop 5 has not. A panel that looked at the wrong one would open at
    // once and send no 10701.
    shop(3, {{701}});
    QZ_ExplorerShop* other = shop(5, {{702}}, false);
    clearPrompts();
    QZ_LayerShopCommon* panel = QZ_LayerShopCommon::create();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getChapterData(), other) << "without a shop, the one of 1111";
    m_hub->showSubLayer(panel);
    step();
    EXPECT_EQ(wire().sentCount(10701), 1u) << "shop 3333 has its counts, the shown one has not";
    EXPECT_TRUE(testsupport::promptedLine("wait(60)"));
    EXPECT_EQ(panel->getSlotSellID(0), 0);
    testsupport::giveBoughtCounts({{5, 702, 0}});
    wire().reply(10702).u16(0).push();
    step(2);
    EXPECT_EQ(panel->getSlotSellID(0), 702);
}

TEST_F(EncounterShopTest, TheCommonShopRefreshesWithTwentyTokensOrTwoHundredGold) {
    QZ_LayerShopCommon* panel = open<QZ_LayerShopCommon>(shop(3, {{701}}));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getSlotSellID(0), 701);
    // Both ways to pay are one short: 19 tokens of 20, and 100 + 99 = 199 gold of 200.
    holdItems(21111, 19);
    role()->setGold(100);
    role()->setGoldBoune(99);
    panel->onResetWnd();
    press(panel, "onQuickFreeClick");
    EXPECT_TRUE(testsupport::promptedLine("toast(" + QZ_TextMgr::getText("60000036") + ")"));
    EXPECT_EQ(wire().sentCount(10720), 0u);
    // Raises the sum to exactly 200. The panel is not reset in between, so the gold is read when
    // the button is pressed.
    role()->setGoldBoune(100);
    press(panel, "onQuickFreeClick");
    EXPECT_EQ(wire().sentCount(10720), 1u) << "200 gold";
    wire().reply(10721).u8(2).push();  // refused: the wait ends
    step();
    // Leaves 100 gold, so the refresh below can be paid only with the 20 tokens.
    role()->setGoldBoune(0);
    holdItems(21111, 20);
    panel->onResetWnd();
    press(panel, "onQuickFreeClick");
    EXPECT_EQ(wire().sentCount(10720), 2u) << "20 tokens";
    EXPECT_EQ(wire().lastSent(10720)->fields().u16(), 3);
}

TEST_F(EncounterShopTest, TheCommonShopSkipsUnknownGoodsKeepsUnlimitedOnAndNamesTheCurrency) {
    // a (unlimited, affordable), an unknown sell id, b (priced in item 25051, none held).
    QZ_ExplorerShop* record = shop(3, {{701, 10, 1, 5, -1}, {703, 30, 16, 0, 2}});
    // Lists the goods again with 999 in the middle. No goods have that id, and the slots close up:
    // 701 is in slot 0 and 703 in slot 1.
    testsupport::giveShopList(3, kNow + 3600, {701, 999, 703});
    // The cost id names the item in which goods of coin type 16 are paid. Goods has no field for
    // it, so it is set afterwards.
    QZ_ShopManager::getInstance()->getShopGoodsItemByID(703)->setCostId(25051);
    QZ_LayerShopCommon* panel = open<QZ_LayerShopCommon>(record);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getSlotSellID(0), 701);
    EXPECT_EQ(panel->getSlotSellID(1), 703) << "the unknown goods takes no slot";
    EXPECT_EQ(panel->getSlotSellID(2), 0);
    EXPECT_TRUE(static_cast<engine::ControlButton*>(member(panel, "m_pCollect1"))->isEnabled()) << "a limit of -1";
    EXPECT_EQ(label(panel, "cost2")->getColor(), (engine::Color3B{128, 0, 0}));
    clearPrompts();
    press(panel, "onGer2Clicked");
    EXPECT_EQ(wire().sentCount(10704), 0u);
    EXPECT_TRUE(testsupport::promptedLine("toast(" + panel->getSlotCurrencyName(1) + "不足)"));
    press(panel, "onGer1Clicked");
    expectBought(panel, 3, 701, "10000578");
}

TEST_F(EncounterShopTest, TheCommonShopsIconsFollowTheCostIdElseTheFirstCurrency) {
    QZ_ExplorerShop* record = shop(3, {{701, 10, 16}, {702, 10, 2}});
    // Only the first article gets a cost id. The second has coin type 2, so its icon has to come
    // from the fallback.
    QZ_ShopManager::getInstance()->getShopGoodsItemByID(701)->setCostId(25069);
    QZ_LayerShopCommon* panel = open<QZ_LayerShopCommon>(record);
    ASSERT_NE(panel, nullptr);
    auto colour = [&](const char* name) { return static_cast<engine::Sprite*>(member(panel, name))->getColor(); };
    EXPECT_EQ(colour("moneyicon1"), colour("moneyIconPrice3")) << "item 25069 is the third currency";
    EXPECT_EQ(colour("moneyicon2"), colour("moneyIconPrice1")) << "coins are none of the four";
    // Guards the two comparisons above, which would also hold if the icons had one common colour.
    EXPECT_NE(colour("moneyIconPrice1"), colour("moneyIconPrice3"));
    // An unknown cost id gets the colour of item 25050, and its frame as well.
    EXPECT_EQ(panel->getMoneyIconColorByCostId(12345), panel->getMoneyIconColorByCostId(25050));
    EXPECT_EQ(panel->getMoneyIconFrameByCostId(12345), panel->getMoneyIconFrameByCostId(25050));
}

}  // namespace
}  // namespace campaigntest
