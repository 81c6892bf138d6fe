// The arena shop: slots kept per goods entry, prices and currencies, buys, refreshes and replies.
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Arena/QZ_LayerArenaShop.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_ExplorerShopItemData.h"
#include "Game/Shop/QZ_ShopGoodsItem.h"
#include "Game/Shop/QZ_ShopGoodsReward.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "support/ExplorerData.h"
#include "support/Prompts.h"

namespace arenatest {
namespace {

// Opens the arena shop on a shop record made by the test and checks its slots, prices, requests
// and reactions to replies. shop() writes the chapter table, registers the goods and delivers the
// list with its bought counts, and it must run before open(), because the screen is not created
// without the chapter's record. Slots are counted from 0 while the layout's member names count
// from 1, so slot 1 belongs to "cost2". The explorer and shop managers hold this data between
// calls and are destroyed after each test.
class ArenaShopTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        writeTable("xml/description/currency.xml",
                   "<root><c id=\"9\" Name=\"Red\" Icon=\"r.png\"/><c id=\"15\" Name=\"Score\" Icon=\"s.png\"/></root>");
        // The configuration file lists the description files, so the currency table is named here
        // next to the others.
        writeTable("xml/description/config.xml",
                   "<config><file path=\"email_content.xml\"/><file path=\"background_music.xml\"/>"
                   "<file path=\"currency.xml\"/></config>");
        QZ_DescriptionCommonTable::destroyInstance();
        // The starting score of 300 is what the price tests compare with. It arrives as a server
        // push, so it needs the step inside score().
        score(300);
    }
    // Both managers keep the goods and records of this test, so a following test would find them
    // if they were left.
    void TearDown() override {
        QZ_ExplorerManager::destroyInstance();
        QZ_ShopManager::destroyInstance();
        ArenaTest::TearDown();
    }
    void score(uint64_t value) {
        wire().push(20116).u64(value).push();
        step();
    }
    // Just the sell id is required. The default coin 15 is the score currency from the table
    // above, and known = false lists an entry without registering goods for it.
    struct Goods {
        uint16_t sell;
        int price = 100;
        uint8_t coin = 15;
        bool known = true;
        uint16_t bought = 0;
    };
    // The shop record of chapter 1111 (shop 5) with those entries; unknown ones have no goods.
    QZ_ExplorerShop* shop(const std::vector<Goods>& list, bool loaded = true, int32_t refresh = kNow + 3600) {
        testsupport::writeAdventureTable({{1111, 16, "", 0, 0, 5}});
        std::vector<uint16_t> sells;
        std::vector<testsupport::BoughtCount> counts;
        for (const Goods& g : list) {
            if (g.known) {
                QZ_ShopGoodsItem* goods = engine::autoreleased(new QZ_ShopGoodsItem());
                goods->setGoodsID(g.sell);
                goods->setCoinType(g.coin);
                goods->setPrice(g.price);
                goods->setBuyNum(2);
                QZ_ShopGoodsReward* reward = engine::autoreleased(new QZ_ShopGoodsReward());
                reward->setRewardType(1);
                reward->setRewardValue(30001);
                goods->getRewardArray()->addObject(reward);
                QZ_ShopManager::getInstance()->getGoodsArray()->addObject(goods);
            }
            // The sell id is sent even when the goods are unknown, which is how a test gets an
            // entry that cannot be resolved.
            sells.push_back(g.sell);
            counts.push_back({5, g.sell, g.bought});
        }
        testsupport::giveShopList(5, static_cast<uint32_t>(refresh), sells);
        // Without this call the record counts as not loaded, and the screen has to ask for the
        // counts itself. For an empty list one filler entry with sell id 0 is passed, so the call
        // never gets an empty vector.
        if (loaded) testsupport::giveBoughtCounts(counts.empty() ? std::vector<testsupport::BoughtCount>{{5, 0, 0}} : counts);
        return QZ_ExplorerManager::getInstance()->getShopByChapterId(1111);
    }
    // Returns null when the screen cannot be created, so callers that expect a shop must have
    // called shop() first.
    QZ_LayerArenaShop* open() {
        QZ_LayerArenaShop* screen = QZ_LayerArenaShop::create();
        if (!screen) return nullptr;
        scene()->addChild(screen);
        step();
        return screen;
    }
    static engine::LabelTTF* label(engine::Node* root, const char* name) { return dynamic_cast<engine::LabelTTF*>(member(root, name)); }
    // The fields of the last 10704 sent: shop id, sell id, count.
    std::vector<uint64_t> lastBuy() {
        const testsupport::WireRequest* r = wire().lastSent(10704);
        // Nothing sent gives an empty list, which cannot equal an expected triple.
        if (!r) return {};
        testsupport::WireFields f = r->fields();
        // The three reads take place from left to right, so they follow the order of the fields in
        // the request.
        uint64_t shop = f.u16(), sell = f.u16(), count = f.u8();
        return {shop, sell, count};
    }
};

TEST_F(ArenaShopTest, WithoutTheChapterRecordThereIsNoShop) { EXPECT_EQ(QZ_LayerArenaShop::create(), nullptr); }

// Entries 401, 499 and 402 fill two slots, because 499 has no goods. Slot 1 must therefore buy
// 402; using the slot number as an index into the raw list would buy 499.
TEST_F(ArenaShopTest, UnknownGoodsTakeNoSlotAndEachSlotBuysItsOwnEntry) {
    shop({{401}, {499, 100, 15, false}, {402}});
    QZ_LayerArenaShop* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getSlotSellID(0), 401);
    EXPECT_EQ(s->getSlotSellID(1), 402);
    EXPECT_EQ(s->getSlotSellID(2), 0);
    s->onGerClicked(1);
    ASSERT_EQ(wire().sentCount(10704), 1u);
    EXPECT_EQ(lastBuy(), (std::vector<uint64_t>{5, 402, 1}));
    s->onGerClicked(2);
    EXPECT_EQ(wire().sentCount(10704), 1u) << "an empty slot buys nothing";
}

// The sell ids run from 410 to 418. Slot 7, the last, holds 417, and the ninth entry 418 is
// neither placed nor logged.
TEST_F(ArenaShopTest, NineGoodsFillEightSlots) {
    std::vector<Goods> nine;
    for (uint16_t i = 0; i < 9; ++i) nine.push_back({static_cast<uint16_t>(410 + i)});
    shop(nine);
    QZ_LayerArenaShop* s = open();
    EXPECT_EQ(s->getSlotSellID(7), 417);
    EXPECT_TRUE(m_log.contains("ItemSellId=417"));
    EXPECT_FALSE(m_log.contains("ItemSellId=418"));
}

TEST_F(ArenaShopTest, AScorePriceEqualToTheScoreIsAffordableOneMoreIsNot) {
    shop({{401, 300}, {402, 301}});
    QZ_LayerArenaShop* s = open();
    EXPECT_TRUE(s->isSlotAffordable(0));
    EXPECT_FALSE(s->isSlotAffordable(1));
    EXPECT_EQ(label(s, "cost2")->getColor(), (engine::Color3B{128, 0, 0}));
    // Slot 2 is empty, so "cost3" still has the layout's colour and serves as the reference for a
    // price that is not tinted.
    EXPECT_EQ(label(s, "cost1")->getColor(), label(s, "cost3")->getColor());
    EXPECT_EQ(label(s, "m_pScore")->getString(), "300");
    // An unaffordable slot answers with a toast naming the currency from the table and sends no
    // request.
    s->onGerClicked(1);
    EXPECT_TRUE(testsupport::promptedLine("toast(Score不足)"));
    EXPECT_EQ(wire().sentCount(10704), 0u);
}

TEST_F(ArenaShopTest, RefreshNeedsATokenOrMoreThanNineGold) {
    shop({{401}});
    QZ_LayerArenaShop* s = open();
    // Both kinds of gold are added up: 6 + 3 = 9 is too little, and 6 + 4 = 10 is enough. No token
    // is given here, so gold alone decides.
    role()->setGold(6);
    role()->setGoldBoune(3);
    s->onQuickFreeClick(nullptr, 0);
    EXPECT_TRUE(testsupport::promptedLine("toast(60000036)"));
    EXPECT_EQ(wire().sentCount(10720), 0u);
    role()->setGoldBoune(4);
    s->onQuickFreeClick(nullptr, 0);
    ASSERT_EQ(wire().sentCount(10720), 1u);
    EXPECT_EQ(wire().lastSent(10720)->fields().u16(), 5);
}

TEST_F(ArenaShopTest, AFailedBuyRedrawsAndStopsListening) {
    shop({{401}});
    QZ_LayerArenaShop* s = open();
    s->onGerClicked(0);
    EXPECT_TRUE(s->isBuyPending());
    clearPrompts();
    // A result of 2 is a failure: the pending state ends without the success toast.
    wire().reply(10705).u8(2).push();
    step();
    EXPECT_FALSE(s->isBuyPending());
    EXPECT_FALSE(testsupport::promptedLine("toast(10000578)"));
    clearPrompts();
    // A success reply that arrives now would bring the toast if the screen still listened, so its
    // absence shows that the listener is gone.
    wire().reply(10705).u8(1).push();
    step();
    EXPECT_FALSE(testsupport::promptedLine("toast(10000578)")) << "no longer listening";
}

TEST_F(ArenaShopTest, ABoughtReplyToastsAndTintsTokenCoins) {
    ItemTemplete* token = new ItemTemplete();
    token->setItemID(21141);
    ItemManager::getInstance()->addItemTemplete(token);
    // Gives up the reference that came from new, once the manager has the template.
    token->release();
    // Slot 0 is priced in currency 9 and slot 1 in the default 15. The tint is expected on the
    // first icon and not on the second.
    shop({{401, 0, 9}, {402}});
    QZ_LayerArenaShop* s = open();
    s->onGerClicked(1);
    wire().reply(10705).u8(1).push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(10000578)"));
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(member(s, "moneyicon1"))->getColor(), (engine::Color3B{0, 252, 255}));
    EXPECT_NE(dynamic_cast<engine::Sprite*>(member(s, "moneyicon2"))->getColor(), (engine::Color3B{0, 252, 255}));
}

// Until the reply 10702 arrives the slots stay empty, although the list itself is already there.
// The request for the counts goes out together with a wait prompt.
TEST_F(ArenaShopTest, NotLoadedHidesTheRootAndAsksForTheCounts) {
    shop({{401}}, false);
    QZ_LayerArenaShop* s = open();
    EXPECT_EQ(wire().sentCount(10701), 1u);
    EXPECT_TRUE(testsupport::promptedLine("wait(60)"));
    EXPECT_EQ(s->getSlotSellID(0), 0);
    wire().reply(10702).push();
    step();
    step();
    EXPECT_EQ(s->getSlotSellID(0), 401);
}

TEST_F(ArenaShopTest, APushForAnotherShopChangesNothing) {
    QZ_ExplorerShop* record = shop({{401}});
    QZ_LayerArenaShop* s = open();
    QZ_ExplorerShopItemData* entry = QZ_ExplorerShopItemData::create();
    entry->setSellID(401);
    record->getShopItemArray()->removeAllObjects();
    record->getShopItemArray()->addObject(entry);
    wire().push(10730).u16(6).push();
    step();
    step();
    EXPECT_EQ(s->getSlotSellID(1), 0);
    // The same entry is listed twice now, and each listing takes a slot. Slot 1 therefore becomes
    // 401 once a push names shop 5.
    record->getShopItemArray()->addObject(entry);
    wire().push(10730).u16(5).push();
    step();
    step();
    EXPECT_EQ(s->getSlotSellID(1), 401);
}

TEST_F(ArenaShopTest, APastRefreshTimeMasksAndStopsTheCountDown) {
    shop({{401}}, true, static_cast<int32_t>(kNow + 2));
    QZ_LayerArenaShop* s = open();
    EXPECT_EQ(label(s, "m_pRefreshTime")->getString(), "00:00:02");
    clearPrompts();
    // The server time moves one second past the refresh time. The label must stop at zero and not
    // run below it.
    serverTime(kNow + 3);
    frames().runFor(1.1);
    EXPECT_EQ(label(s, "m_pRefreshTime")->getString(), "00:00:00");
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(60)");
    // Three more seconds would add further prompts if the count-down were still running.
    frames().runFor(3.0);
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(60)") << "the count-down stopped";
}

}  // namespace
}  // namespace arenatest
