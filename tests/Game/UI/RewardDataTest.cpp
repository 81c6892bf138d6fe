/*
 * Feeds hand-written byte blocks to QZ_RewardData and checks what comes out as value lists, merged
 * lists, detail lists and copies. A Block always starts with five 32-bit amounts; items() and then
 * gers() append the two counted lists, and read() parses the result. That call order matters,
 * because the parser takes the bytes strictly in sequence. values() and converted() flatten a
 * result into one string, so a single comparison covers order, type, id and number together.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/SerBuffer.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_RewardData.h"
#include "support/GameDataFixture.h"

namespace {

// Writes reward blocks field by field.
struct Block {
    SerBuffer b;
    // The argument order is the byte order. These 20 bytes are written even when every amount is
    // 0.
    Block(uint32_t coin = 0, uint32_t roleExp = 0, uint32_t gerExp = 0, uint32_t gold = 0, uint32_t reputation = 0) {
        for (uint32_t v : {coin, roleExp, gerExp, gold, reputation}) b.WriteUINT32(v);
    }
    // A 16-bit count, then 6 bytes per item: type id 2, level 1, rank 1, number 2. The braces in
    // the tests follow the same order.
    Block& items(std::initializer_list<p_item_view_> list) {
        b.WriteUINT16(static_cast<uint16_t>(list.size()));
        for (const p_item_view_& i : list) b.WriteUINT16(i.itemTypeID), b.WriteUINT8(i.itemLevel), b.WriteUINT8(i.itemRank), b.WriteUINT16(i.itemNum);
        return *this;
    }
    // Also 6 bytes per record, but as three 16-bit fields with the type id last: {12, 30, 501} is
    // quality 12, level 30, type 501.
    Block& gers(std::initializer_list<p_ger_view_> list) {
        b.WriteUINT16(static_cast<uint16_t>(list.size()));
        for (const p_ger_view_& g : list) b.WriteUINT16(g.gerQuality), b.WriteUINT16(g.gerLevel), b.WriteUINT16(g.gerTypeID);
        return *this;
    }
    QZ_RewardData* read() { return QZ_RewardData::create(&b); }
};

// "type:id*number" of each value.
std::string values(engine::Array* a) {
    std::string out;
    for (engine::Ref* o : *a) {
        auto* v = static_cast<RewardTempleteValue*>(o);
        out += (out.empty() ? "" : " ") + std::to_string(v->getType()) + ":" + std::to_string(v->getValueID()) + "*" +
               std::to_string(v->getNumber());
    }
    return out;
}

std::string converted(QZ_RewardData* r) {
    engine::Array* a = engine::Array::create();
    r->convert2TemplateValueArray(a);
    return values(a);
}

class RewardDataTest : public testsupport::GameDataFixture {};

TEST_F(RewardDataTest, EmptyBlockIsTwentyFourBytesAndConvertsToNothing) {
    Block block;
    block.items({}).gers({});
    // A byte beyond the block: 20 for the amounts, 2 + 2 for the empty counts, 1 for this. The
    // read position of 24 shows that parsing leaves following data in the buffer alone.
    block.b.WriteUINT8(7);
    ASSERT_EQ(block.b.Size(), 25u);
    QZ_RewardData* r = block.read();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(block.b.GetReadPos(), 24);
    EXPECT_EQ(converted(r), "");
    EXPECT_EQ(r->getRewardItemsCount(), 0);
    EXPECT_EQ(r->getRewardGersCount(), 0);
}

TEST_F(RewardDataTest, ConversionGoesCurrenciesThenItemsThenGenerals) {
    Block block(1, 2, 3, 4, 5);
    block.items({{3001, 1, 0, 7}, {3002, 2, 1, 0}}).gers({{12, 30, 501}});
    QZ_RewardData* r = block.read();
    // An item with number 0 is still listed (3002*0), whereas a currency of 0 is left out, as the
    // Block(500) case below shows. A general always counts as 1 and has type 2.
    EXPECT_EQ(converted(r), "1:21100*1 1:21103*2 1:21104*3 1:21101*4 1:21102*5 1:3001*7 1:3002*0 2:501*1");
    EXPECT_EQ(m_log.count("sz is 2"), 1);
    EXPECT_EQ(m_log.count("sz is 1"), 1);
    EXPECT_EQ(converted(Block(500).items({}).gers({}).read()), "1:21100*500");
}

TEST_F(RewardDataTest, GeneralsFollowAnEmptyItemListDirectly) {
    // The temporary Block, buffer included, is gone after this statement, so the queries below
    // depend on create() having copied the records out.
    QZ_RewardData* r = Block().items({}).gers({{1, 2, 601}, {3, 4, 602}, {5, 6, 603}}).read();
    ASSERT_EQ(r->getRewardGersCount(), 3);
    p_ger_view_ g;
    ASSERT_TRUE(r->queryRewardGerByIndex(g, 2));
    EXPECT_EQ(g.gerQuality, 5);
    EXPECT_EQ(g.gerLevel, 6);
    EXPECT_EQ(g.gerTypeID, 603);
}

TEST_F(RewardDataTest, CountsAreBoundedByTheBytesLeftAndACutBlockReadsZeros) {
    Block block(9);
    // The count claims 50 items, but 10 bytes follow: one whole record of 6 and 4 left over. The
    // partial record is dropped, and the rest has no room for a general.
    block.b.WriteUINT16(50);
    block.b.WriteUINT16(3001), block.b.WriteUINT8(1), block.b.WriteUINT8(0), block.b.WriteUINT16(2);
    block.b.WriteUINT16(3002), block.b.WriteUINT8(1), block.b.WriteUINT8(0);
    QZ_RewardData* r = block.read();
    EXPECT_EQ(r->getRewardItemsCount(), 1);
    EXPECT_EQ(r->getRewardGersCount(), 0);
    EXPECT_EQ(r->coin, 9u);

    SerBuffer cut;
    cut.WriteUINT32(100);
    // Two bytes stand where the 32-bit roleExp belongs. The field reads as 0 instead of taking a
    // partial value.
    cut.WriteUINT16(1);
    QZ_RewardData* c = QZ_RewardData::create(&cut);
    EXPECT_EQ(c->coin, 100u);
    EXPECT_EQ(c->roleExp, 0u);
    EXPECT_EQ(converted(c), "1:21100*100");
}

TEST_F(RewardDataTest, QueryPastTheEndLeavesTheRecordAlone) {
    QZ_RewardData* r = Block().items({{3001, 1, 2, 3}}).gers({}).read();
    p_item_view_ v;
    // A marker value: the failed query must leave it in place.
    v.itemTypeID = 77;
    EXPECT_FALSE(r->queryRewardItemByIndex(v, 1));
    EXPECT_EQ(v.itemTypeID, 77);
    EXPECT_TRUE(r->queryRewardItemByIndex(&v, 0));
    EXPECT_EQ(v.itemTypeID, 3001);
    EXPECT_EQ(v.itemRank, 2);
    EXPECT_FALSE(r->queryRewardItemByIndex(nullptr, 0));
    p_ger_view_ g;
    EXPECT_FALSE(r->queryRewardGerByIndex(g, 0));
}

TEST_F(RewardDataTest, MergingSumsByIdAndTypeInOrderOfFirstAppearance) {
    engine::Array* a = engine::Array::create();
    // The array may already hold values. The 50 coins here and the 100 of the first block become
    // one entry of 150.
    a->addObject(QZ_RewardData::makeValue(1, 21100, 50));
    Block(100).items({{3001, 0, 0, 2}}).gers({{0, 0, 3001}}).read()->convert2TemplateValueArrayAndMerge(a);
    Block(0, 0, 0, 8).items({{3001, 0, 0, 2}}).gers({{0, 0, 3001}}).read()->convert2TemplateValueArrayAndMerge(a);
    // Item 3001 and general 3001 share an id but stay apart, since the type is part of the key.
    // Gold first occurs in the second block and so goes last.
    EXPECT_EQ(values(a), "1:21100*150 1:3001*4 2:3001*2 1:21101*8");
    EXPECT_EQ(QZ_RewardData::getRewardTempleteValueByItemIDAndType(a, 3001, 2)->getNumber(), 2u);
    EXPECT_EQ(QZ_RewardData::getRewardTempleteValueByItemIDAndType(a, 3001, 3), nullptr);
    EXPECT_EQ(QZ_RewardData::getRewardTempleteValueByItemIDAndType(nullptr, 3001, 1), nullptr);
}

TEST_F(RewardDataTest, DetailsListNamedCurrenciesThenItemsAndGeneralsWithTemplates) {
    texts({{"30000548", "coin"}, {"30000549", "gerexp"}, {"30000550", "roleexp"}, {"30000551", "repu"},
           {"30000552", "gold"}});
    // Coin is the one currency given an item template, so it alone gets an icon below.
    itemTemplete(21100, "c", 1, 1, "coin.png");
    itemTemplete(3001, "piece", 21, 1, "p.png");
    itemTemplete(3002, "sword", 1, 1, "s.png");
    gerTemplete(501, "guan yu", 5, "gy.png");
    QZ_RewardData* r = Block(1, 2, 3, 4, 5).items({{3001, 0, 0, 6}, {3002, 0, 0, 7}, {9999, 0, 0, 1}})
                           .gers({{0, 0, 501}, {0, 0, 9998}}).read();
    std::vector<p_items> list;
    ASSERT_TRUE(r->getAllItemsDetail(list));
    std::string shape;
    for (const p_items& p : list)
        shape += p.name + "/" + p.icon + "/" + std::to_string(p.num) + (p.isPiece ? "/piece " : " ");
    // The currencies come in another order here than in the conversion: experience of generals
    // before that of the role, and reputation before gold. Item 9999 and general 9998 have no
    // template and are skipped.
    EXPECT_EQ(shape, "coin/coin.png/1 gerexp//3 roleexp//2 repu//5 gold//4 piece/p.png/6/piece sword/s.png/7 "
                     "guan yu/gy.png/1 ");
    std::vector<p_items> none;
    EXPECT_FALSE(Block().items({}).gers({}).read()->getAllItemsDetail(none));
}

TEST_F(RewardDataTest, PropInfoListsGeneralsThenItemsWithoutCurrencies) {
    QZ_RewardData* r = Block(100).items({{3001, 0, 0, 6}}).gers({{0, 0, 501}}).read();
    std::vector<PropInfo> list;
    ASSERT_TRUE(r->getAllItemsPropInfo(list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].getID(), 501);
    EXPECT_EQ(list[0].getNum(), 1);
    EXPECT_EQ(list[1].getID(), 3001);
    EXPECT_EQ(list[1].getNum(), 6);
    std::vector<PropInfo> none;
    // Coins do not count as content here, so a block holding nothing else returns false.
    EXPECT_FALSE(Block(100).items({}).gers({}).read()->getAllItemsPropInfo(none));
}

TEST_F(RewardDataTest, ResetRefillsAndCopiesTakeAmountsAndLists) {
    QZ_RewardData* r = Block(1, 2, 3, 4, 5).items({{3001, 0, 0, 6}}).gers({{0, 0, 501}}).read();
    // Taken before the reset, so it must own its lists: it still shows item 3001 and general 501
    // after r has been refilled.
    QZ_RewardData copy(*r);
    Block next(7);
    next.items({}).gers({});
    r->reset(&next.b);
    EXPECT_EQ(converted(r), "1:21100*7");
    EXPECT_EQ(converted(&copy), "1:21100*1 1:21103*2 1:21104*3 1:21101*4 1:21102*5 1:3001*6 2:501*1");
    // Assignment replaces the lists as well as the amounts; the copy's earlier item and general
    // are gone.
    copy = *r;
    EXPECT_EQ(converted(&copy), "1:21100*7");
}

}  // namespace
