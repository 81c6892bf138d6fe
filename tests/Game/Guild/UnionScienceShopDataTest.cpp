// The guild science and the guild shop data through the wire.
#include "Game/Guild/GuildFixture.h"

#include "Game/Guild/QZ_UnionScienceData.h"
#include "Game/Guild/QZ_UnionShopData.h"

namespace guildtest {
namespace {

class UnionScienceTest : public GuildFixture {
protected:
    QZ_UnionScienceData* science() { return QZ_UnionScienceData::getInstance(); }
    // Science 1001 has level 1 twice, level 2 with its attributes in another order and one row
    // without pos; 1002 has no rows, and the element called other is not a science.
    void writeTable() {
        res.write(QZ_UnionScienceData::kTable,
                  "<r><ologyID id=\"1001\"><coalition pos=\"1\" type=\"1\" attribute=\"150\" consume=\"500\"/>"
                  "<coalition consume=\"900\" attribute=\"200\" pos=\"2\"/><coalition attribute=\"7\"/>"
                  "<coalition pos=\"1\" attribute=\"999\"/></ologyID><other/><ologyID id=\"1002\"/></r>");
    }
    // Sends a successful raise: result 1, the science and the level it has now reached.
    void upLevel(uint16_t id, uint16_t level) {
        wire().reply(UnionScienceMsg::kUpLevelReply).u8(1).u16(id).u16(level).push();
        deliver();
    }
};

TEST_F(UnionScienceTest, LevelUps_AddEachNewLevelsBonusToTheTotal) {
    writeTable();
    science();
    // 1001 starts at level 0 with bonus 0 and 1003 at level 1 with bonus 10. The total grows by
    // the bonus of each level reached: 0 + 150 = 150, then 150 + 200 = 350.
    wire().reply(UnionScienceMsg::kInfoReply).u16(2).u16(1001).u16(0).u32(0).u16(1003).u16(1).u32(10).push();
    deliver();
    upLevel(1001, 1);
    EXPECT_EQ(science()->getUnionScienceDetailTemplete(1001)->getTekAdd(), 150u);
    upLevel(1001, 2);
    EXPECT_EQ(science()->getUnionScienceDetailTemplete(1001)->getTekLevel(), 2);
    EXPECT_EQ(science()->getUnionScienceDetailTemplete(1001)->getTekAdd(), 350u);
    // 1003 has a record but no table row, so its total stays 10 and the log names the missing
    // level.
    upLevel(1003, 1);  // no row: no change
    EXPECT_EQ(science()->getUnionScienceDetailTemplete(1003)->getTekLevel(), 1);
    EXPECT_EQ(science()->getUnionScienceDetailTemplete(1003)->getTekAdd(), 10u);
    EXPECT_TRUE(logs.contains("can not find the templete where level:1  type:1003"));
    upLevel(1004, 1);  // no record: nothing
    EXPECT_EQ(science()->getUnionScienceDetailTemplete(1004), nullptr);
}

TEST_F(UnionScienceTest, Table_ByNameWithMissingOnesZero_AndTheMaximum) {
    writeTable();
    EXPECT_EQ(science()->getUnionScienceTempleteMaxLevel(1001), 2);
    // 65535 is the answer both for an unknown science and for one without rows, so a caller cannot
    // tell them apart and must not use it as a real level.
    EXPECT_EQ(science()->getUnionScienceTempleteMaxLevel(1009), 65535);
    EXPECT_EQ(science()->getUnionScienceTempleteMaxLevel(1002), 65535) << "a science without rows";
    const QZ_UnionScienceTemplete* zero = science()->getUnionScienceTemplete(0, 1001);
    ASSERT_NE(zero, nullptr) << "a row without pos is a level-0 row";
    EXPECT_EQ(zero->getTekAdd(), 7u);
    EXPECT_EQ(science()->getUnionScienceTemplete(1, 1001)->getTekAdd(), 150u) << "first row wins";
    EXPECT_EQ(science()->getUnionScienceTemplete(2, 1001)->getTekConsume(), 900u);
}

TEST_F(UnionScienceTest, InfoWithNoneEmpties_FailuresShowTheirTexts) {
    science();
    wire().reply(UnionScienceMsg::kInfoReply).u16(1).u16(1001).u16(3).u32(1).push();
    // A count of zero empties the list and leaves a line in the log, so the record of the frame
    // before it is gone.
    wire().reply(UnionScienceMsg::kInfoReply).u16(0).push();
    // Five results, four texts: one of them passes without a toast.
    for (uint8_t r : {2, 3, 4, 5, 6}) wire().reply(UnionScienceMsg::kUpLevelReply).u8(r).push();
    deliver();
    EXPECT_EQ(science()->getScienceArray()->count(), 0u);
    EXPECT_TRUE(logs.contains("recieve science array less than zero"));
    EXPECT_EQ(prompts(), "toast(T30000347)\ntoast(T30000348)\ntoast(T30000349)\ntoast(T30000350)");
    science()->cs_familytek_uplevel(1005);
    EXPECT_EQ(wire().lastSent(UnionScienceMsg::kUpLevel)->fields().u16(), 1005);
}

class UnionShopTest : public GuildFixture {
protected:
    QZ_UnionShopData* shop() { return QZ_UnionShopData::getInstance(); }
    std::vector<uint16_t> offer() { return shop()->getSellIDs(); }
};

TEST_F(UnionShopTest, BoughtCounts_KeepOnlyTheGuildShop) {
    shop();
    // Entries are triples of shop, goods and number. Goods 7 comes under shop 1001 and is dropped,
    // so asking for it gives 0 and a log line.
    wire().reply(UnionShopMsg::kBuyNumReply).u16(3).u16(9001).u16(5).u16(2).u16(1001).u16(5).u16(7).u16(9001).u16(6).u16(1).push();
    deliver();
    EXPECT_EQ(shop()->getUnionShopItemBuyNum(5), 2);
    EXPECT_EQ(shop()->getUnionShopItemBuyNum(6), 1);
    EXPECT_EQ(shop()->getUnionShopItemBuyNum(7), 0);
    EXPECT_TRUE(logs.contains("can not find the item by sellID: 7"));
    // The setter stores the number as given: 2 becomes 4, not 6.
    shop()->setUnionShopItemBuyNum(5, 4);
    EXPECT_EQ(shop()->getUnionShopItemBuyNum(5), 4);
    shop()->setShopID(1);
    EXPECT_EQ(QZ_UnionShopData::getInstance()->getShopID(), 9001) << "every getInstance sets 9001";
}

TEST_F(UnionShopTest, InfoAndAutoRefresh_CountZeroKeepsTheOffer) {
    shop();
    wire().reply(UnionShopMsg::kInfoReply).u16(0).u32(100).u16(3).u16(1).u16(2).u16(3).push();
    deliver();
    EXPECT_EQ(offer(), (std::vector<uint16_t>{1, 2, 3}));
    EXPECT_EQ(shop()->getNextRefreshTime(), 100u);
    // A push brings the time before the count. With count 0 the time still moves from 100 to 200;
    // with count 1 the new offer replaces the old three goods.
    wire().push(UnionShopMsg::kAutoRefresh).u32(200).u16(0).push();
    deliver();
    EXPECT_EQ(shop()->getNextRefreshTime(), 200u);
    EXPECT_EQ(offer(), (std::vector<uint16_t>{1, 2, 3}));
    wire().push(UnionShopMsg::kAutoRefresh).u32(300).u16(1).u16(9).push();
    deliver();
    EXPECT_EQ(offer(), (std::vector<uint16_t>{9}));
    // A cut info keeps the time and adds no half id.
    wire().reply(UnionShopMsg::kInfoReply).u16(0).push();
    // Two ids are announced but one and a half follow. The time stands before the list, so 400 is
    // already stored when the read stops after 4.
    wire().reply(UnionShopMsg::kInfoReply).u16(0).u32(400).u16(2).u16(4).u8(0).push();
    deliver();
    EXPECT_EQ(shop()->getNextRefreshTime(), 400u);
    EXPECT_EQ(offer(), (std::vector<uint16_t>{4}));
}

TEST_F(UnionShopTest, ManualRefresh_NoticesTheCount_ResultFourShowsZeroAndKeeps) {
    // A running scene is needed, since the count notice is added to it as a child.
    engine::Scene* scene = runNewScene();
    shop();
    wire().reply(UnionShopMsg::kRefreshReply).u8(1).u32(500).u16(2).u16(7).u16(8).u8(3).push();
    deliver();
    EXPECT_EQ(offer(), (std::vector<uint16_t>{7, 8}));
    EXPECT_EQ(shop()->getRefreshCount(), 3);
    EXPECT_EQ(scene->getChildrenCount(), 1u) << "the message list";
    // The frame carries a time and goods like a success, yet with result 4 neither is taken: 500,
    // 7 and 8 stay.
    wire().reply(UnionShopMsg::kRefreshReply).u8(4).u32(600).u16(1).u16(1).push();
    for (uint8_t r : {2, 3}) wire().reply(UnionShopMsg::kRefreshReply).u8(r).push();
    deliver();
    EXPECT_EQ(offer(), (std::vector<uint16_t>{7, 8}));
    EXPECT_EQ(shop()->getNextRefreshTime(), 500u);
    EXPECT_EQ(prompts(), "toast(T30000341)\ntoast(T30000342)");
    for (uint8_t r : {1, 2, 3, 4, 5}) wire().reply(UnionShopMsg::kBuyReply).u8(r).push();
    deliver();
    EXPECT_EQ(prompts(), "toast(T30000341)\ntoast(T30000342)\ntoast(T30000337)\ntoast(T30000338)\ntoast(T30000339)\ntoast(T30000340)");
}

TEST_F(UnionShopTest, BuyRequest_GoodsAndCount) {
    // 70000 does not fit in 16 bits (it would become 4464), so the count travels as 32.
    shop()->cs_shop_family_buy(12, 70000);
    auto f = wire().lastSent(UnionShopMsg::kBuy)->fields();
    EXPECT_EQ(f.u16(), 12);
    EXPECT_EQ(f.u32(), 70000u);
}

}  // namespace
}  // namespace guildtest
