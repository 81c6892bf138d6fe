// The shop manager: its two tables, the purchase counts and buying, the box shop's replies and
// their reward queue, and item eating, over the wire harness.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/Shop/ShopIds.h"
#include "Game/Role/QZ_RoleData.h"
#include "support/GameScreenFixture.h"
#include "support/Prompts.h"

namespace {

// The rows cover the parser's cases. Goods 8 has its attributes out of order, 5 and 7 are
// unlimited through BuyNum -1, and 6 has the full set. The row without attributes and the element
// with another name must add nothing.
constexpr const char* kGoods =
    "<root>"
    "<GoodsItem GoodsID=\"8\" Price=\"30\" BuyNum=\"3\"><reward RewardType=\"1\" RewardValue=\"30001\"/></GoodsItem>"
    "<GoodsItem GoodsID=\"5\" BuyNum=\"-1\"/>"
    "<GoodsItem GoodsID=\"6\" GoodsName=\"n\" GoodsDescription=\"d\" GoodsIcon=\"i\" Star=\"2\" BuyNum=\"3\" "
    "MoneyType=\"1\" CostId=\"7\" Price=\"40\" needVipLevel=\"2\" VipLevellimit=\"9\">"
    "<a RewardType=\"0\" RewardValue=\"1001\" BuyNumOnce=\"2\" level=\"3\" Ranking=\"4\"/><b/></GoodsItem>"
    "<GoodsItem GoodsID=\"7\" BuyNum=\"-1\" Price=\"1\"/>"
    "<GoodsItem/><Other GoodsID=\"9\"/>"
    "</root>";
// Goods 6 is listed by two shops; 9 is not in the catalogue; 8 only in the catalogue.
constexpr const char* kShops =
    "<root>"
    "<ShopItem ShopId=\"10000\" ShopName=\"a\"><GoodsID>5</GoodsID><GoodsID>6</GoodsID><GoodsID>9</GoodsID>"
    "<GoodsID>7</GoodsID></ShopItem>"
    "<ShopItem ShopId=\"20\" ShopName=\"b\"><GoodsID>6</GoodsID></ShopItem>"
    "</root>";

// The manager reads its tables when it is first made, so both are written before any call to
// shop(). A test that needs other tables has to overwrite them before its first shop() call as
// well.
class ShopManagerTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        writeTable(ShopIds::kGoodsTable, kGoods);
        writeTable(ShopIds::kShopTable, kShops);
        std::string lines;
        // The value of each text is "T" plus its key, so an expected toast such as T30000413 names
        // the exact text that was chosen. Texts that take part in a format or a dialog get
        // readable values below.
        for (const char* key : {"30000406", "30000407", "30000412", "30000413", "30000414", "30000416", "30000417",
                                "30000418", "30000419", "30000420", "30000421", "30000422", "60000257"})
            lines += std::string(key) + "=T" + key + "\n";
        loadTexts(lines + "60000246=ate %d\n30000408=NG\n30000409=need gold\n30000410=charge\n30000411=no\n");
    }
    void TearDown() override {
        // The manager goes before the base fixture is taken down. Purchase counts, pending ids and
        // queued rewards would otherwise reach the next test, together with goods read from this
        // test's tables.
        QZ_ShopManager::destroyInstance();
        GameScreenFixture::TearDown();
    }
    // The first call creates the manager. Tests that begin with a bare shop() do so for that
    // effect, so that it exists before a reply is pushed.
    QZ_ShopManager* shop() { return QZ_ShopManager::getInstance(); }
    // The queued rewards, taken, as "type:id*number".
    std::string drain() {
        std::string out;
        // Each call takes one reward off the queue and null marks its end. Draining therefore
        // leaves the queue empty, and a second drain shows just what later replies brought.
        while (RewardTempleteValue* v = shop()->showRewardFromArray())
            out += (out.empty() ? "" : " ") + std::to_string(v->getType()) + ":" + std::to_string(v->getValueID()) +
                   "*" + std::to_string(v->getNumber());
        return out;
    }
};

TEST_F(ShopManagerTest, GoodsTakeTheirAttributesInOrderOnly) {
    QZ_ShopGoodsItem* five = shop()->getShopGoodsItemByID(8);  // "GoodsID=8 Price=30 BuyNum=3"
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->getPrice(), 30);
    EXPECT_EQ(five->getBuyNum(), 0);  // BuyNum comes before Price: not taken after it
    // Goods 8 gives no currency or VIP range, so these are the defaults. An absent upper VIP limit
    // reads as 125, which lies far above the levels used here and so works as no limit.
    EXPECT_EQ(five->getCoinType(), 0);
    EXPECT_EQ(five->getVipUpLimit(), 125);
    EXPECT_EQ(five->getRealBuyNum(), 0);
    QZ_ShopGoodsItem* six = shop()->getShopGoodsItemByID(6);
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(six->getGoodsName(), "n");
    EXPECT_EQ(six->getGoodsDescription(), "d");
    EXPECT_EQ(six->getGoodsIcon(), "i");
    EXPECT_EQ(six->getStar(), 2);
    EXPECT_EQ(six->getBuyNum(), 3);
    EXPECT_EQ(six->getCoinType(), 1);
    EXPECT_EQ(six->getCostId(), 7);
    EXPECT_EQ(six->getPrice(), 40);
    EXPECT_EQ(six->getVipLimit(), 2);
    EXPECT_EQ(six->getVipUpLimit(), 9);
    ASSERT_EQ(six->getRewardArray()->count(), 1u);  // <b/> has no attributes
    // The reward comes from a child named "a", while other rows use "reward". The name of the
    // child element does not matter, but it needs attributes to count.
    QZ_ShopGoodsReward* reward = six->getFirstReward();
    EXPECT_EQ(reward->getRewardType(), 0);
    EXPECT_EQ(reward->getRewardValue(), 1001u);
    EXPECT_EQ(reward->getBuyNumOnce(), 2);
    EXPECT_EQ(reward->getLevel(), 3);
    EXPECT_EQ(reward->getRanking(), 4);
    // Goods 8, 5, 6 and 7 make the four.
    EXPECT_EQ(shop()->getGoodsArray()->count(), 4u);
    // An unknown id gives null and not an empty goods object, so callers have to check the result.
    EXPECT_EQ(shop()->getShopGoodsItemByID(9), nullptr);
    EXPECT_TRUE(m_log.contains("can't find goods id: 9"));
    // The shop lists 5, 6, 9 and 7. Goods 9 is not in the catalogue and is dropped when the shop
    // is read, which leaves three.
    EXPECT_EQ(shop()->getShopInfoByID(10000)->getGoodsArray()->count(), 3u);
    EXPECT_EQ(shop()->getShopInfoByID(10000)->getShopName(), "a");
}

TEST_F(ShopManagerTest, MissingTablesLeaveEmptyListsAndAWorkingManager) {
    // One table is empty and the other is malformed. Both are in place before the first shop()
    // call below, which is when they are read.
    m_h.dir().write("res/" + std::string(ShopIds::kGoodsTable), "");
    m_h.dir().write("res/" + std::string(ShopIds::kShopTable), "<root");
    EXPECT_EQ(shop()->getGoodsArray()->count(), 0u);
    EXPECT_EQ(shop()->getShopArray()->count(), 0u);
    EXPECT_TRUE(m_log.contains("initShopGoods failed."));
    // With no goods to find, the purchase is refused on the same path as a reached limit, which
    // explains the toast expected next.
    EXPECT_FALSE(shop()->cs_shop_buy(20, 6, 1));
    EXPECT_TRUE(testsupport::promptedLine("toast(T30000413)"));
}

TEST_F(ShopManagerTest, BoughtCountsAreOnePerGoodsAcrossShops) {
    shop();
    // After the entry count come triples of shop id, goods id and bought count: (20, 6, 2), (99,
    // 6, 1) and (10000, 8, 1). The last two name a shop or a shop's goods that cannot be found,
    // and they are logged and skipped without stopping the first.
    wire().reply(ShopMsg::kBuyNumReply).u16(3).u16(20).u16(6).u16(2).u16(99).u16(6).u16(1).u16(10000).u16(8).u16(1).push();
    step();
    // The reply named shop 20, yet the count is read through shop 10000. Both shops refer to the
    // same goods object, so a purchase in one uses up the limit in the other.
    EXPECT_EQ(shop()->getShopGoodsItemInShop(10000, 6)->getRealBuyNum(), 2);
    EXPECT_TRUE(m_log.contains("can't find Goods:6 in Shop:99"));
    EXPECT_TRUE(m_log.contains("can't find Goods:8 in Shop:10000"));
    EXPECT_TRUE(shop()->shopGoodsCanBuy(20, 6));
    // The count goes from 2 to 3 and meets BuyNum 3. The purchase is added through shop 10000 and
    // blocks shop 20.
    shop()->autoAddShopGoodsRealNum(10000, 6);
    EXPECT_FALSE(shop()->shopGoodsCanBuy(20, 6));
    EXPECT_FALSE(shop()->shopGoodsCanBuy(20, 5));  // not in that shop
    EXPECT_TRUE(shop()->shopGoodsCanBuy(10000, 7));
    for (int i = 0; i < 50; ++i) shop()->autoAddShopGoodsRealNum(10000, 7);
    EXPECT_TRUE(shop()->shopGoodsCanBuy(10000, 7));  // unlimited
}

// This form of the check takes the goods directly and needs no shop. The lower VIP bound is
// inclusive: goods 6 needs level 2, so level 1 fails and level 2 passes. Null counts as not
// buyable.
TEST_F(ShopManagerTest, TheVipLevelGatesACatalogueGoods) {
    QZ_ShopGoodsItem* six = shop()->getShopGoodsItemByID(6);
    role()->setVipLevel(1);
    EXPECT_FALSE(shop()->shopGoodsCanBuy(six));
    role()->setVipLevel(2);
    EXPECT_TRUE(shop()->shopGoodsCanBuy(six));
    EXPECT_FALSE(shop()->shopGoodsCanBuy(nullptr));
}

TEST_F(ShopManagerTest, ABuyAtTheLimitIsRefusedWithoutARequest) {
    // The count is set equal to BuyNum 3. The limit is tested before anything is sent, so the
    // server sees no request.
    shop()->updateShopGoodsRealNum(20, 6, 3);
    EXPECT_FALSE(shop()->cs_shop_buy(20, 6, 1));
    EXPECT_EQ(wire().sentCount(ShopMsg::kBuy), 0u);
    EXPECT_TRUE(testsupport::promptedLine("toast(T30000413)"));
}

TEST_F(ShopManagerTest, ABuyIsSentWithTheWaitMask) {
    ASSERT_TRUE(shop()->cs_shop_buy(10000, 5, 1));
    const testsupport::WireRequest* sent = wire().lastSent(ShopMsg::kBuy);
    ASSERT_NE(sent, nullptr);
    // Shop and goods ids are two bytes each, high byte first, and the count is one byte: 10000 is
    // 27 10 and 5 is 00 05.
    EXPECT_EQ(testsupport::toHex(sent->body), "27 10 00 05 01");
    EXPECT_EQ(sent->expected, ShopMsg::kBuyReply);
    EXPECT_TRUE(testsupport::promptedLine("wait(25)"));
    // The ids are kept when the request goes out because the reply carries just a result byte.
    // They tell the reply handler whose count to raise.
    EXPECT_EQ(shop()->getPendingShopID(), 10000);
    EXPECT_EQ(shop()->getPendingGoodsID(), 5);
}

TEST_F(ShopManagerTest, ASuccessCountsOnePurchaseWhateverTheCount) {
    ASSERT_TRUE(shop()->cs_shop_buy(20, 6, 5));
    wire().reply(ShopMsg::kBuyReply).u8(1).push();
    step();
    // The request asked for 5 units, but the count rises by 1 for the whole purchase.
    EXPECT_EQ(shop()->getShopGoodsItemByID(6)->getRealBuyNum(), 1);
    EXPECT_TRUE(testsupport::promptedLine("toast(T30000414)"));
    // The pending ids are cleared once the reply has been handled, so a second reply cannot count
    // the same purchase again.
    EXPECT_EQ(shop()->getPendingShopID(), 0);
    EXPECT_EQ(shop()->getPendingGoodsID(), 0);
}

// No purchase is pending here, so both a success and a failure are ignored. Neither shows a
// prompt, and the success does not raise a count.
TEST_F(ShopManagerTest, AReplyToAnotherSendersBuyChangesNothing) {
    shop();
    clearPrompts();
    wire().reply(ShopMsg::kBuyReply).u8(1).push();
    wire().reply(ShopMsg::kBuyReply).u8(4).push();
    step();
    EXPECT_EQ(prompts(), "");
    EXPECT_EQ(shop()->getShopGoodsItemByID(6)->getRealBuyNum(), 0);
}

TEST_F(ShopManagerTest, EachBuyResultShowsItsVerdict) {
    struct Case {
        uint8_t result;
        const char* line;
    };
    // Result 2 opens a dialog built from four texts, and 3 has no line to look for among the
    // prompts. 0 and 200 stand for values without a verdict of their own and share the fallback
    // text.
    const std::vector<Case> cases = {
        {2, "confirm(NG|need gold|charge|no)"}, {3, ""},          {4, "toast(T30000416)"}, {5, "toast(T30000417)"},
        {6, "toast(T30000418)"},                {7, "toast(T30000419)"}, {8, "toast(T30000420)"}, {9, "toast(T30000421)"},
        {0, "toast(T30000422)"},                {200, "toast(T30000422)"},
    };
    for (const Case& c : cases) {
        // A purchase has to be pending for the reply to be heard, so one is sent for each case.
        // Goods 7 is unlimited and cannot be refused for its count during the loop.
        ASSERT_TRUE(shop()->cs_shop_buy(10000, 7, 1));
        // Sending raised the wait mask. That prompt is cleared so the next check sees what the
        // reply did first.
        clearPrompts();
        wire().reply(ShopMsg::kBuyReply).u8(c.result).push();
        step();
        // rfind with position 0 succeeds only at the start of the string, so this demands that the
        // mask is removed before any verdict is shown, even for unknown results.
        EXPECT_EQ(prompts().rfind("removeALLMessage", 0), 0u) << int(c.result);
        if (*c.line) {
            EXPECT_TRUE(testsupport::promptedLine(c.line)) << int(c.result) << "\n" << prompts();
        }
        EXPECT_EQ(shop()->getShopGoodsItemByID(7)->getRealBuyNum(), 0);
    }
    EXPECT_TRUE(m_log.contains("WarningManager::GoNoticeWarning subtype=11 type=0"));
}

TEST_F(ShopManagerTest, BoxesAreReplacedThenTheirCountsAsked) {
    shop();
    // After the number of boxes, each has a two-byte id and four 32-bit values: the price of one
    // draw, the price of ten, the end time and the old value. Id 24001 comes twice on purpose, and
    // both entries are kept.
    wire().reply(ShopMsg::kBoxShopInfoReply).u16(3)
        .u16(24001).u32(10).u32(90).u32(1700000000).u32(20)
        .u16(24002).u32(1).u32(2).u32(0).u32(3)
        .u16(24001).u32(5).u32(6).u32(7).u32(8).push();
    step();
    ASSERT_EQ(shop()->getBoxArray()->count(), 3u);
    // This pointer belongs to the current list. The next box list replaces the boxes, so it is
    // read before that reply and fetched anew afterwards.
    auto* first = static_cast<QZ_ShopBoxTemplete*>(shop()->getBoxArray()->objectAtIndex(0));
    EXPECT_EQ(first->getID(), 24001);
    EXPECT_EQ(first->getCost1(), 10);
    EXPECT_EQ(first->getCost10(), 90);
    EXPECT_EQ(first->getEndTime(), 1700000000);
    EXPECT_EQ(first->getOldValue(), 20);
    // The list carries no draw counts. Its arrival triggers one request for them, not one per box.
    EXPECT_EQ(wire().sentCount(ShopMsg::kBoxTime), 1u);
    // Kind 2 for an id listed twice updates both; kind 1 sets single draws.
    wire().reply(ShopMsg::kBoxTimeReply).u16(2).u16(24001).u8(2).u16(4).u16(24002).u8(1).u16(6).push();
    step();
    auto* third = static_cast<QZ_ShopBoxTemplete*>(shop()->getBoxArray()->objectAtIndex(2));
    auto* second = static_cast<QZ_ShopBoxTemplete*>(shop()->getBoxArray()->objectAtIndex(1));
    EXPECT_EQ(first->getTenTime(), 4);
    EXPECT_EQ(third->getTenTime(), 4);
    EXPECT_EQ(second->getOneTime(), 6);
    EXPECT_EQ(second->getTenTime(), 0);
    // A second list starts its boxes' counts at 0 again.
    wire().reply(ShopMsg::kBoxShopInfoReply).u16(1).u16(24001).u32(1).u32(1).u32(1).u32(1).push();
    step();
    EXPECT_EQ(static_cast<QZ_ShopBoxTemplete*>(shop()->getBoxArray()->objectAtIndex(0))->getTenTime(), 0);
}

TEST_F(ShopManagerTest, ADrawQueuesItsRewardsAndKeepsItsPriceAndTime) {
    shop()->cs_box_shop(2, 24002);
    // The kind is one byte and the box id two: 24002 is 5D C2.
    EXPECT_EQ(testsupport::toHex(wire().lastSent(ShopMsg::kBoxShop)->body), "02 5D C2");
    EXPECT_EQ(shop()->getBoxType(), 2);
    EXPECT_EQ(shop()->getBoxValueID(), 24002);
    // After the result and the reward count, each reward is a kind byte and a 32-bit value,
    // followed by the countdown time and the price. Kind 6 packs two numbers: 0x00640003 is id 100
    // in the upper half and number 3 in the lower. Kind 2 is a plain amount, here 300 of item
    // 21101.
    wire().reply(ShopMsg::kBoxShopReply).u8(1).u16(2).u8(6).u32(0x00640003).u8(2).u32(300).u32(3600).u32(280).push();
    step();
    EXPECT_EQ(shop()->getCountDownTime(), 3600u);
    EXPECT_EQ(shop()->getCostMoney(), 280u);
    EXPECT_EQ(drain(), "1:100*3 1:21101*300");
}

TEST_F(ShopManagerTest, AnUnknownRewardKindStopsTheDrawReply) {
    // Values that the reply does not contain are stored first, so a later change to either would
    // show.
    shop()->setCountDownTime(7);
    shop()->setCostMoney(8);
    // The third reward has kind 8, which is not known. Reading stops there and the two values of
    // 99 behind it are not taken as time and price. The two rewards read before it stay queued.
    wire().reply(ShopMsg::kBoxShopReply).u8(1).u16(3).u8(1).u32(50).u8(6).u32(0x00640003).u8(8).u32(1).u32(99).u32(99).push();
    step();
    EXPECT_TRUE(m_log.contains("unkown reward type:8"));
    EXPECT_EQ(shop()->getCountDownTime(), 7u);
    EXPECT_EQ(shop()->getCostMoney(), 8u);
    EXPECT_EQ(drain(), "1:21100*50 1:100*3");
}

TEST_F(ShopManagerTest, ADrawReplyCutShortStoresZeros) {
    shop()->setCountDownTime(7);
    // The reply ends after the time. The missing price reads as 0 and is stored as such, where an
    // unknown reward kind would have kept the old values.
    wire().reply(ShopMsg::kBoxShopReply).u8(1).u16(0).u32(5).push();
    step();
    EXPECT_EQ(shop()->getCountDownTime(), 5u);
    EXPECT_EQ(shop()->getCostMoney(), 0u);
}

TEST_F(ShopManagerTest, DrawFailures) {
    shop();
    clearPrompts();
    wire().reply(ShopMsg::kBoxShopReply).u8(2).push();
    wire().reply(ShopMsg::kBoxShopReply).u8(3).push();
    // A reply without its result byte has no effect at all. The mask is not removed either, so the
    // expected prompts hold two removals for three replies.
    wire().reply(ShopMsg::kBoxShopReply).push();  // no result: ignored
    step();
    EXPECT_EQ(prompts(), "removeALLMessage\nconfirm(NG|need gold|charge|no)\nremoveALLMessage\ntoast(T30000412)");
}

// Each box opening or draw reply empties the queue first: what an earlier reply left (nobody took
// it) is never shown as a later reply's.
TEST_F(ShopManagerTest, EachBoxOrDrawReplyQueuesOnlyItsOwnRewardsAndABoxLeavesTheBag) {
    ItemManager* items = ItemManager::getInstance();
    // This puts three of item 31001 in the bag under the entity id 77, so the removal of one
    // opened box can be measured.
    wire().reply(ItemMsg::kNew).u16(1).u64(77).u16(31001).u8(0).u8(0).u16(3).u32(0).u16(0).push();
    step();
    ASSERT_EQ(items->getItemEntityCount(31001), 3u);
    shop()->cs_box_item(31001);
    EXPECT_TRUE(testsupport::promptedLine("wait(30)"));
    EXPECT_EQ(testsupport::toHex(wire().lastSent(ShopMsg::kBoxItem)->body), "79 19");
    // Kind 7 packs like kind 6, with 1001 in the upper half and 1 in the lower. The box id comes
    // after the rewards and names the item to take from the bag, so the count falls from 3 to 2.
    wire().reply(ShopMsg::kBoxItemReply).u8(1).u16(2).u8(7).u32((1001u << 16) | 1).u8(1).u32(5).u16(31001).push();
    step();
    EXPECT_EQ(items->getItemEntityCount(31001), 2u);
    // One of the two rewards is taken and the other is left in the queue deliberately. The draw
    // reply that follows has to clear it.
    ASSERT_NE(shop()->showRewardFromArray(), nullptr) << "a bag shows the first of two";
    // Kinds 1 to 5 stand for items 21100 to 21104 and the value is the amount, so kind 3 gives
    // 21102 and kind 4 gives 21103.
    wire().reply(ShopMsg::kBoxShopReply).u8(1).u16(2).u8(3).u32(9).u8(4).u32(8).u32(0).u32(0).push();
    step();
    EXPECT_EQ(drain(), "1:21102*9 1:21103*8") << "in wire order, without the box's second";
    // The reward of this draw stays unclaimed and must be gone once the box reply behind it is
    // handled.
    wire().reply(ShopMsg::kBoxShopReply).u8(1).u16(1).u8(3).u32(7).u32(0).u32(0).push();
    // Kind 9 stops the reading before the box id is reached. The 40 of item 21104 is already
    // queued and stays, but no box can be taken from the bag.
    wire().reply(ShopMsg::kBoxItemReply).u8(1).u16(2).u8(5).u32(40).u8(9).u32(1).u16(31001).push();
    step();
    EXPECT_EQ(drain(), "1:21104*40");
    EXPECT_EQ(items->getItemEntityCount(31001), 2u);  // the reply stopped by kind 9 removed none
    wire().reply(ShopMsg::kBoxShopReply).u8(1).u16(1).u8(3).u32(7).u32(0).u32(0).push();
    // A failed opening clears the queue too, so the draw's reward just before it does not remain
    // to be shown.
    wire().reply(ShopMsg::kBoxItemReply).u8(2).push();
    step();
    EXPECT_EQ(drain(), "") << "a failed opening brought nothing";
}

TEST_F(ShopManagerTest, BoxItemFailures) {
    shop();
    clearPrompts();
    // Result 2 has its own text, while 0 gets a different one. In both cases the mask is removed
    // before the toast.
    wire().reply(ShopMsg::kBoxItemReply).u8(2).push();
    wire().reply(ShopMsg::kBoxItemReply).u8(0).push();
    step();
    EXPECT_EQ(prompts(), "removeALLMessage\ntoast(T30000406)\nremoveALLMessage\ntoast(T30000407)");
}

TEST_F(ShopManagerTest, TakingTheDrawnCardCountsTheBoxesOfThatId) {
    shop();
    wire().reply(ShopMsg::kBoxShopInfoReply).u16(2).u16(24001).u32(0).u32(0).u32(0).u32(0)
        .u16(24002).u32(0).u32(0).u32(0).u32(0).push();
    step();
    // The draw request stores the box id. The replies below do not carry an id, so this stored one
    // decides which boxes are counted.
    shop()->cs_box_shop(1, 24002);
    shop()->cs_box_bang(1, 24002);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(ShopMsg::kBoxBang)->body), "01 5D C2");
    // The first byte is the result and the second the kind of draw. Kind 1 adds one single draw
    // and kind 2 adds one ten-draw, so box 24002 ends with one of each.
    wire().reply(ShopMsg::kBoxBangReply).u8(1).u8(1).push();
    wire().reply(ShopMsg::kBoxBangReply).u8(1).u8(2).push();
    step();
    auto* second = static_cast<QZ_ShopBoxTemplete*>(shop()->getBoxArray()->objectAtIndex(1));
    auto* first = static_cast<QZ_ShopBoxTemplete*>(shop()->getBoxArray()->objectAtIndex(0));
    EXPECT_EQ(second->getOneTime(), 1);
    EXPECT_EQ(second->getTenTime(), 1);
    EXPECT_EQ(first->getOneTime() + first->getTenTime(), 0);
    // The requests asked for kind 1, but the stored kind follows the latest reply, which said 2.
    EXPECT_EQ(shop()->getBoxType(), 2);
}

TEST_F(ShopManagerTest, EatingShowsASixtyFourBitValue) {
    shop()->cs_dan_eat(30001, 3);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(ShopMsg::kDanEat)->body), "75 31 00 03");
    clearPrompts();
    // The value 2 to the power of 40 is 1099511627776 and does not fit 32 bits. The text must show
    // it whole although its placeholder is %d.
    wire().reply(ShopMsg::kDanEatReply).u8(0).u64(1ull << 40).push();
    wire().reply(ShopMsg::kDanEatReply).u8(1).push();
    // Result 4 and the reply without any bytes have no text, but both still remove the mask. This
    // gives four removals and two toasts for the four replies.
    wire().reply(ShopMsg::kDanEatReply).u8(4).push();
    wire().reply(ShopMsg::kDanEatReply).push();
    step();
    EXPECT_EQ(prompts(),
              "removeALLMessage\ntoast(ate 1099511627776)\nremoveALLMessage\ntoast(T60000257)\nremoveALLMessage\n"
              "removeALLMessage");
}

TEST_F(ShopManagerTest, RequestsWithoutFields) {
    shop()->cs_shop_buy_num();
    shop()->cs_box_shop_info();
    // The item id and the number of boxes are two bytes each, so 31001 and 2 become 79 19 00 02.
    shop()->cs_box_item_multi(31001, 2);
    EXPECT_EQ(wire().sentCount(ShopMsg::kBuyNum), 1u);
    EXPECT_EQ(wire().sentCount(ShopMsg::kBoxShopInfo), 1u);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(ShopMsg::kBoxItemMulti)->body), "79 19 00 02");
}

}  // namespace
