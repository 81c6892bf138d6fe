// The red-dot rules over prepared bags: the item codes, the empty treasure slots by level and the
// exchange item's count.
#include <gtest/gtest.h>

#include "Game/General/GerData.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/NoticeObject.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/NodeNotice.h"
#include "support/GameDataFixture.h"

namespace {

class NodeNoticeTest : public testsupport::GameDataFixture {
protected:
    ItemManager* items() { return ItemManager::getInstance(); }
    QZ_RoleData* role() { return QZ_RoleData::getInstance(); }
    void templete(uint16_t id, uint8_t type, uint8_t star, uint8_t rankMax = 0) {
        ItemTemplete* t = ItemTemplete::create();
        t->setItemID(id);
        t->setItemType(type);
        t->setItemStar(star);
        t->setItemRankMax(rankMax);
        items()->addItemTemplete(t);
    }
    // An owned item, the bag split again.
    ItemData* own(uint64_t uid, uint16_t id, uint8_t level = 1, uint8_t rank = 0, uint16_t number = 1, uint64_t gerID = 0) {
        auto* item = new ItemData();
        item->setItemUID(uid);
        item->setItemID(id);
        item->setItemLevel(level);
        item->setItemRank(rank);
        item->setItemNumber(number);
        item->setItemGerID(gerID);
        if (ItemTemplete* t = items()->findItemTemplete(id)) item->setItemType(t->getItemType());
        items()->itemDataArray->adopt(item);
        items()->updateSubArray();
        return item;
    }
    int code(ItemData* item, GerData* ger = nullptr) {
        uint64_t uid = 0;
        return NodeNotice::ItemHasNodeNotice(item, ger, uid);
    }
    void SetUp() override {
        GameDataFixture::SetUp();
        role()->setGerAndItemMaxLv(10);
        role()->setCoin(1000);
        role()->setReputation(1000);
    }
};

TEST_F(NodeNoticeTest, Equipment_EnhanceOne_RankUpTwo_BothThree) {
    templete(100, 1, 3, 5);
    ItemData* alone = own(1, 100, 1);
    EXPECT_EQ(code(alone), 1) << "below the level cap, no material";
    ItemData* capped = own(2, 100, 10);
    own(3, 100, 10, 0, 1, 77);  // equipped: no material
    EXPECT_EQ(code(capped), 2) << "item 1 is the material";
    own(4, 100, 10);
    EXPECT_EQ(code(alone), 3);
}

TEST_F(NodeNoticeTest, TypeId26001_NeverHasANotice) {
    templete(26001, 1, 3, 5);
    ItemData* item = own(1, 26001, 1);
    own(2, 26001, 1);
    EXPECT_EQ(code(item), 0);
}

TEST_F(NodeNoticeTest, BetterUnequippedPieceOfTheType_ReplacesWithFive) {
    templete(100, 1, 2);
    templete(101, 1, 3);
    auto* ger = engine::autoreleased(new GerData());
    ger->setGerID(77);
    ItemData* worn = own(1, 100, 10, 0, 1, 77);
    own(2, 101, 10);
    uint64_t uid = 0;
    EXPECT_EQ(NodeNotice::ItemHasNodeNotice(worn, ger, uid), 5);
    EXPECT_EQ(uid, 2u);
}

TEST_F(NodeNoticeTest, TreasureAtItsTopRank_WithForgeCostsAndFodder_Six) {
    writeResource("xml/treasure_forge_cost.xml",
                  "<r><cost id=\"1\" name=\"coin\" num=\"100\"/><cost id=\"2\" name=\"rep\" num=\"100\"/></r>");
    templete(300, 25, 3, 3);
    templete(301, 25, 3, 2);
    ItemData* top = own(1, 300, 1, 3);
    EXPECT_EQ(code(top), 0) << "no fodder";
    own(2, 301, 1, 0);
    EXPECT_EQ(code(top), 6);
    role()->setReputation(99);
    EXPECT_EQ(code(top), 0) << "reputation short";
}

TEST_F(NodeNoticeTest, TreasureSlotsAtLevel25_OnlyTheFirstOpens) {
    templete(400, 4, 3);
    own(1, 400);
    role()->setLevel(25);
    NoticeObject* slot = NoticeObject::create(4, 77, 4);
    EXPECT_TRUE(NodeNotice::CanEquipNodeNotice(4, slot));
    EXPECT_FALSE(NodeNotice::CanEquipNodeNotice(5, slot));
    EXPECT_FALSE(NodeNotice::CanEquipNodeNotice(6, slot));
    role()->setLevel(19);
    EXPECT_FALSE(NodeNotice::CanEquipNodeNotice(4, slot));
}

TEST_F(NodeNoticeTest, ExchangeItem_FourGiveNothing_FiveGiveTheCountEntry) {
    templete(21110, 19, 1);
    ItemData* stack = own(1, 21110, 1, 0, 4);
    EXPECT_TRUE(NodeNotice::MainNodeNotice(kNoticeTypeExchange).empty());
    stack->setItemNumber(5);
    std::vector<NoticeVecType> list = NodeNotice::MainNodeNotice(kNoticeTypeExchange);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].itemCountFlag, 1);
}

TEST_F(NodeNoticeTest, QualityTwentyNine_RanksOnlyWithEveryKingMaterial) {
    writeResource("xml/ger_rank_god.xml",
                  "<r><ger id=\"5\"><item typeid=\"500\" num=\"2\"/><item typeid=\"501\" num=\"1\"/></ger></r>");
    auto* G = new GerTemplete();
    G->setGerTypeID(9);
    G->setGerStar(4);
    G->setRankKingID(5);
    QZ_GerManager::getInstance()->addGerTemplete(G);
    G->release();
    auto* ger = engine::autoreleased(new GerData());
    ger->setGerID(77);
    ger->setGerTypeID(9);
    ger->setGerQuallity(29);
    ger->setGerLevel(10);
    templete(500, 19, 1);
    templete(501, 19, 1);
    own(1, 500, 1, 0, 2);
    EXPECT_EQ(NodeNotice::GerHasNodeNotice(ger, false, true)->flag[GerNoticeFlags::kRank], 0) << "501 missing";
    own(2, 501, 1, 0, 1);
    EXPECT_EQ(NodeNotice::GerHasNodeNotice(ger, false, true)->flag[GerNoticeFlags::kRank], 1);
}

}  // namespace
