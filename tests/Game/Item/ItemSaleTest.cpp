// The sale list: what it lists, the quick group buttons, the gem stop, the sale and its reply.
#include "Common/TableView.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/ItemScreensFixture.h"
#include "Game/Item/QZ_LayerListItemSale.h"
#include "Game/Item/QZ_PreciousData.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "engine/LabelTTF.h"

namespace itemtest {
namespace {

class ItemSaleTest : public ItemScreensFixture {
protected:
    void SetUp() override {
        ItemScreensFixture::SetUp();
        // Stars: 1001 4, 1002 5, 1003 3; 11018 and 11020 are the four-star group's ids.
        for (uint16_t id : {11018, 11020}) {
            ItemTemplete* t = ItemTemplete::create();
            t->setItemID(id);
            t->setItemType(1);
            t->setItemStar(3);
            items()->addItemTemplete(t);
        }
    }
    QZ_LayerListItemSale* list() {
        if (!m_list) m_list = open(QZ_LayerListItemSale::create(8));
        return m_list;
    }
    std::string marked() const {
        std::string out;
        for (const ItemData* i : *ItemManager::getInstance()->itemDataArray)
            if (i->getReadyForSell()) out += std::to_string(i->getItemUID()) + " ";
        return out;
    }
    QZ_LayerListItemSale* m_list = nullptr;
};

TEST_F(ItemSaleTest, ListsTheUnwornEquipmentOnly) {
    give(1, 1003);
    give(2, 1003, 1, 1, 0, 9);  // worn
    give(3, 2001);              // a treasure
    give(4, 1001);
    EXPECT_EQ(list()->getShownItems()->count(), 2u);
    EXPECT_EQ(list()->getTableView()->getCellCount(), 2u);
}

// The auto group: level 1, rank 0, three stars or fewer, not one of the four ids; a second
// press unmarks the whole group, also what was marked by hand.
TEST_F(ItemSaleTest, AutoButtonMarksThenUnmarksTheLowPieces) {
    give(1, 1003);               // 3 stars: marked
    give(2, 1003, 1, 2);         // level 2: untouched
    give(3, 1003, 1, 1, 1);      // rank 1: untouched
    give(4, 1001);               // 4 stars: untouched
    give(5, 11018);              // the group's id: untouched
    give(6, 1003);
    list()->onAutoClicked(nullptr);
    EXPECT_EQ(marked(), "1 6 ");
    step();
    EXPECT_EQ(list()->getCountLabel()->getString(), "2");
    items()->findItemData(6)->setReadyForSell(false);
    items()->findItemData(6)->setReadyForSell(true);  // marked again by hand
    items()->findItemData(4)->setReadyForSell(true);
    list()->onAutoClicked(nullptr);
    EXPECT_EQ(marked(), "4 ");
}

TEST_F(ItemSaleTest, FourStarButtonTakesFourStarsAndTheGroupsIds) {
    give(1, 1001);          // 4 stars
    give(2, 11020);         // the group's id
    give(3, 1003);          // 3 stars
    give(4, 1001, 1, 5);    // level 5
    list()->onSelectFourStarClicked(nullptr);
    EXPECT_EQ(marked(), "1 2 ");
    list()->onSelectFourStarClicked(nullptr);
    EXPECT_EQ(marked(), "");
}

TEST_F(ItemSaleTest, QuickMenuFollowsTheDecomposeLevel) {
    QZ_RoleData::getInstance()->setLevel(10);
    QZ_RoleData::getInstance()->setItemdeComposeLimit(20);
    QZ_LayerListItemSale* low = open(QZ_LayerListItemSale::create(8));
    EXPECT_TRUE(shown(low->getAutoMenu()));
    EXPECT_FALSE(shown(low->getSelectAllNode()));
    QZ_RoleData::getInstance()->setLevel(20);
    QZ_LayerListItemSale* high = open(QZ_LayerListItemSale::create(8));
    EXPECT_FALSE(shown(high->getAutoMenu()));
    EXPECT_TRUE(shown(high->getSelectAllNode()));
    EXPECT_FALSE(shown(high->getThreeStarMenu()));
    high->onSelectAllMenuClicked(nullptr);
    EXPECT_TRUE(shown(high->getThreeStarMenu()));
    EXPECT_TRUE(high->isMenuOpen());
}

TEST_F(ItemSaleTest, CloseClearsEveryMark) {
    give(1, 1003);
    give(2, 1003);
    list()->onAutoClicked(nullptr);
    list()->onCloseClicked(nullptr, 0);
    EXPECT_EQ(marked(), "");
}

// Any marked item of the bag counts, listed or not (a worn piece with a gem here).
TEST_F(ItemSaleTest, AMarkedItemWithGemsStopsTheSale) {
    give(1, 1003)->setReadyForSell(true);
    ItemData* worn = give(2, 1001, 1, 1, 0, 9);
    holes(worn, 2, 10002, 4, {0, 3401});
    give(3401, 3401);
    worn->setReadyForSell(true);
    list()->onCommitClicked(nullptr, 0);
    EXPECT_EQ(messages(), "removeALLMessage\nconfirm(|sold item has gems|gems|later)");
    EXPECT_EQ(wire().sentCount(ItemMsg::kSell), 0u);
}

TEST_F(ItemSaleTest, TheSaleSendsTheMarkedItemsAndShowsWhatTheyGave) {
    give(1, 1003);
    give(2, 1003);
    give(3, 1001);
    list()->onAutoClicked(nullptr);
    list()->onCommitClicked(nullptr, 0);
    const testsupport::WireRequest* sell = wire().lastSent(ItemMsg::kSell);
    ASSERT_NE(sell, nullptr);
    auto fields = sell->fields();
    EXPECT_EQ(fields.u16(), 2);
    EXPECT_EQ(fields.u64(), 1u);
    EXPECT_EQ(fields.u64(), 2u);
    EXPECT_NE(messages().find("wait(15)"), std::string::npos);

    // The count says 500 entries; two are there.
    wire().reply(ItemMsg::kSellReply).u8(1).u16(500).u8(1).u16(21100).u32(300).u8(1).u16(3301).u32(2).push();
    deliver();
    EXPECT_EQ(items()->findItemData(1), nullptr);
    EXPECT_EQ(list()->getShownItems()->count(), 1u);
    auto* popup = dynamic_cast<QZ_LayerRewardMore*>(list()->getSubLayer());
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(list()->getParent(), nullptr);  // shown over the list
}

TEST_F(ItemSaleTest, AFailedSaleShowsNoRewards) {
    give(1, 1003)->setReadyForSell(true);
    list();
    wire().reply(ItemMsg::kSellReply).u8(3).u16(1).u8(1).u16(21100).u32(300).push();
    deliver();
    EXPECT_EQ(list()->getSubLayer(), nullptr);
    EXPECT_EQ(marked(), "");  // the store cleared the marks
}

}  // namespace
}  // namespace itemtest
