// The three bags: the equipment bag's counter, fragment order, kept place, tabs, compose-all
// switch and compose rewards; the treasure bag's counter, marker and robbing button; the
// other-items bag's box and pill replies, with the shop manager's part of them.
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/ItemScreensFixture.h"
#include "Game/Item/QZ_LayerListEquip.h"
#include "Game/Item/QZ_LayerListItemSale.h"
#include "Game/Item/QZ_LayerListOther.h"
#include "Game/Item/QZ_LayerListTreasure.h"
#include "Game/Item/QZ_NodeItemUnit.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Login/LoginIds.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/UI/QZ_LayerMultiBoxShow.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "engine/LabelTTF.h"
#include "engine/SettingsStore.h"

namespace itemtest {
namespace {

class ItemBagsTest : public ItemScreensFixture {
protected:
    // A fragment template composing into product, needing 10.
    void fragment(uint16_t id, uint16_t product) {
        ItemTemplete* t = ItemTemplete::create();
        t->setItemID(id);
        t->setItemType(21);
        t->setItemStar(3);
        t->setComposeItemID(product);
        t->setComposeNum(10);
        items()->addItemTemplete(t);
    }
    // The uids of a list, in its order.
    static std::vector<uint64_t> uids(const ItemArray* list) {
        std::vector<uint64_t> out;
        for (const ItemData* i : *list) out.push_back(i->getItemUID());
        return out;
    }
    static std::string count(engine::LabelTTF* label) { return label ? label->getString() : "<none>"; }
    static bool red(engine::LabelTTF* label) { return label && label->getColor() == engine::Color3B::RED; }
    // Where the cell showing the item's row sits in the view (its y in the container plus the offset).
    static float viewY(QZ_LayerItemRowList* bag, uint64_t uid) {
        TableView* table = bag->getTableView();
        for (unsigned i = 0; i < table->getCellCount(); ++i)
            if (QZ_NodeItemUnit* row = bag->rowAt(i); row && row->getItemUID() == uid)
                return table->cellAtIndex(i)->getPositionY() + table->getContentOffset().y;
        return -1e9f;
    }
};

// --- the equipment bag

TEST_F(ItemBagsTest, EquipmentCounterTurnsRedAtEightHundredPieces) {
    fill(799, 1003, 100000);
    QZ_LayerListEquip* bag = open(QZ_LayerListEquip::create(0));
    EXPECT_EQ(count(bag->getCountLabel()), "799/800");
    EXPECT_FALSE(red(bag->getCountLabel()));
    fill(1, 1003, 200000);
    bag->onResetWnd();
    EXPECT_EQ(count(bag->getCountLabel()), "800/800");
    EXPECT_TRUE(red(bag->getCountLabel()));
}

TEST_F(ItemBagsTest, FragmentCounterTurnsRedAboveEightHundred) {
    fragment(4201, 1003);
    fill(800, 4201, 100000);
    QZ_LayerListEquip* bag = open(QZ_LayerListEquip::create(3));
    EXPECT_EQ(count(bag->getCountLabel()), "800");
    EXPECT_FALSE(red(bag->getCountLabel()));
    fill(1, 4201, 200000);
    bag->onResetWnd();
    EXPECT_TRUE(red(bag->getCountLabel()));
}

// Composable first by lower product id; the others by more pieces, then higher product star
// (1002 and 1011 are 5 stars, 1001 4, 1003 3), then lower product id.
TEST_F(ItemBagsTest, FragmentsAreOrderedBestFirst) {
    struct Stack {
        uint64_t uid;
        uint16_t id, product, number;
    } stacks[] = {
        {1, 4211, 1003, 5}, {2, 4212, 1001, 5}, {3, 4213, 1011, 5}, {4, 4214, 1002, 5},
        {5, 4215, 1002, 8}, {6, 4216, 1003, 12}, {7, 4217, 1001, 10},
    };
    for (const Stack& s : stacks) {
        fragment(s.id, s.product);
        give(s.uid, s.id, s.number);
    }
    QZ_LayerListEquip* bag = open(QZ_LayerListEquip::create(3));
    EXPECT_EQ(uids(items()->equipPieceArray), (std::vector<uint64_t>{7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(bag->getCellCount(), 7);
    ASSERT_NE(bag->getPieceNode(), nullptr);
    EXPECT_TRUE(bag->getPieceNode()->isVisible());
}

TEST_F(ItemBagsTest, UniversalFragmentCountsAndComposeMark) {
    give(10, 21144, 7);
    give(11, 21146, 2);
    fragment(4221, 1003);
    give(12, 4221, 10);
    QZ_LayerListEquip* bag = open(QZ_LayerListEquip::create(3));
    EXPECT_EQ(count(bag->getUniversalLabel(3)), "7");
    EXPECT_EQ(count(bag->getUniversalLabel(4)), "0");
    EXPECT_EQ(count(bag->getUniversalLabel(5)), "2");
    EXPECT_TRUE(shown(bag->getComposeMark()));
}

// Selling rows further down the list: the rows in view stay where they were; a tab switch opens
// the new tab at the top.
TEST_F(ItemBagsTest, RowsInViewKeepTheirPlaceWhenRowsVanish) {
    fill(20, 1003, 500);
    QZ_LayerListEquip* bag = open(QZ_LayerListEquip::create(0));
    TableView* table = bag->getTableView();
    ASSERT_NE(table, nullptr);
    float top = table->getContentOffset().y;
    EXPECT_EQ(top, table->minContainerOffset().y);  // it opens at the top
    table->setContentOffset(engine::Point(0, top + 2 * 100));  // cell 2 (item 501) at the view's top
    EXPECT_EQ(bag->getSavedOffset().y, top + 200);
    float before = viewY(bag, 502);
    ASSERT_GT(before, -1e8f);
    for (int i = 0; i < 3; ++i) items()->itemDataArray->removeObjectAtIndex(12);  // items 512 to 514
    items()->updateSubArray();
    bag->onResetWnd();
    EXPECT_EQ(viewY(bag, 502), before);
    EXPECT_EQ(QZ_LayerListEquip::getPreviousCellCount(), 18);

    bag->onPieceClicked(nullptr);
    step();
    bag->onEquipClicked(nullptr);
    step();
    EXPECT_EQ(table->getContentOffset().y, table->minContainerOffset().y);
}

// Rows vanishing near the end move the view no further than the last row.
TEST_F(ItemBagsTest, AKeptPlaceNeverPassesTheEndOfTheList) {
    fill(20, 1003, 500);
    QZ_LayerListEquip* bag = open(QZ_LayerListEquip::create(0));
    TableView* table = bag->getTableView();
    table->setContentOffset(engine::Point(0, 0));  // the end of the list
    for (int i = 0; i < 5; ++i) items()->itemDataArray->removeObjectAtIndex(0);
    items()->updateSubArray();
    bag->onResetWnd();
    EXPECT_EQ(table->getContentOffset().y, 0);
}

TEST_F(ItemBagsTest, OnlyWornPiecesCarryUpgradeMarkers) {
    auto worn = [this](uint64_t uid, uint64_t holder) {
        ItemData* item = give(uid, 1003, 1, 1, 0, holder);
        return item;
    };
    struct Case {
        uint64_t holder;
        int code, expected;
    } cases[] = {{9, 1, 1}, {9, 2, 2}, {9, 3, 3}, {9, 5, 0}, {9, 6, 0}, {0, 1, 0}};
    uint64_t uid = 70;
    for (const Case& c : cases) {
        ItemData* item = worn(++uid, c.holder);
        NoticeVecType notice;
        notice.uid = uid;
        notice.code = c.code;
        EXPECT_EQ(QZ_LayerListEquip::noticeKind({notice}, item), c.expected) << c.holder << " " << c.code;
    }
    EXPECT_EQ(QZ_LayerListEquip::noticeKind({}, worn(99, 9)), 0);
}

// The switch keeps its state between openings of the bag; the loading clears it at each login.
TEST_F(ItemBagsTest, ComposeAllSwitchIsKeptUntilTheNextLogin) {
    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    settings->setBoolForKey(LoginKeys::kAutoMergeEquipFragment, false);
    QZ_LayerListEquip* first = QZ_LayerListEquip::create(3);
    EXPECT_FALSE(first->getAutoSelectAll());
    first->onSelectAllClick(nullptr);
    EXPECT_TRUE(first->getAutoSelectAll());
    EXPECT_TRUE(settings->getBoolForKey(LoginKeys::kAutoMergeEquipFragment));
    EXPECT_TRUE(QZ_LayerListEquip::create(3)->getAutoSelectAll());
    settings->setBoolForKey(LoginKeys::kAutoMergeEquipFragment, false);  // as the loading does
    EXPECT_FALSE(QZ_LayerListEquip::create(3)->getAutoSelectAll());
}

TEST_F(ItemBagsTest, ComposeRepliesShowTheProduct) {
    fragment(4231, 1003);
    give(40, 4231, 40);
    QZ_LayerListEquip* bag = open(QZ_LayerListEquip::create(3));
    wire().reply(ItemMsg::kCompoundReply).u8(1).u16(4231).push();
    deliver();
    QZ_LayerRewardOne* popup = shownOnScene<QZ_LayerRewardOne>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getType(), 1);
    EXPECT_EQ(popup->getTypeID(), 1003);
    EXPECT_EQ(popup->getNum(), 1u);
    EXPECT_EQ(items()->findItemData(40)->getItemNumber(), 30);  // the store composed first
    popup->removeFromParent();

    wire().reply(ItemMsg::kCompoundAllReply).u8(1).u16(4231).u16(3).push();
    deliver();
    popup = shownOnScene<QZ_LayerRewardOne>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getNum(), 3u);
    popup->removeFromParent();

    wire().reply(ItemMsg::kCompoundReply).u8(2).push();
    wire().reply(ItemMsg::kCompoundAllReply).u8(1).u16(4231).push();  // cut before the count
    deliver();
    EXPECT_EQ(shownOnScene<QZ_LayerRewardOne>(), nullptr);
    EXPECT_NE(bag->getParent(), nullptr);
}

TEST_F(ItemBagsTest, SaleButtonOpensTheSaleListInThePlaceOfTheBag) {
    QZ_LayerListEquip* bag = open(QZ_LayerListEquip::create(0));
    bag->onSaleClicked(nullptr);
    EXPECT_NE(shownOnScene<QZ_LayerListItemSale>(), nullptr);
    EXPECT_EQ(bag->getParent(), nullptr);
}

// --- the treasure bag

TEST_F(ItemBagsTest, TreasureCounterTurnsRedAtEightHundred) {
    fill(799, 2001, 100000);
    QZ_LayerListTreasure* bag = open(QZ_LayerListTreasure::create(1));
    EXPECT_EQ(count(bag->getCountLabel()), "799/800");
    EXPECT_FALSE(red(bag->getCountLabel()));
    fill(1, 2001, 200000);
    bag->onResetWnd();
    EXPECT_EQ(count(bag->getCountLabel()), "800/800");
    EXPECT_TRUE(red(bag->getCountLabel()));
    EXPECT_EQ(bag->getTableView()->getCellCount(), 801u);  // the reset row first
}

TEST_F(ItemBagsTest, OnlyAWornTreasureThatCanBeForgedShowsTheForgeMarker) {
    NoticeVecType notice;
    notice.uid = 80;
    notice.code = 6;
    EXPECT_EQ(QZ_LayerListTreasure::forgeMarker({notice}, give(80, 2002, 1, 1, 9, 9)), 4);
    notice.uid = 81;
    EXPECT_EQ(QZ_LayerListTreasure::forgeMarker({notice}, give(81, 2002)), 0);
    notice.code = 1;
    notice.uid = 82;
    EXPECT_EQ(QZ_LayerListTreasure::forgeMarker({notice}, give(82, 2002, 1, 1, 9, 9)), 0);
}

TEST_F(ItemBagsTest, RobbingOpensFromThePlunderLevelOn) {
    QZ_RoleData::getInstance()->setLevel(20);
    QZ_RoleData::getInstance()->setRolePlunderLimit(25);
    QZ_LayerListTreasure* bag = open(QZ_LayerListTreasure::create(1));
    EXPECT_FALSE(shown(bag->getPiecePanel()));
    bag->onPieceClicked(nullptr);
    EXPECT_TRUE(shown(bag->getPiecePanel()));
    EXPECT_FALSE(bag->getTableView()->isVisible());
    bag->onPVPTreasureClicked(nullptr);
    EXPECT_EQ(messages(), "toast(from level 25)");
}

// --- the other-items bag and the shop manager's box and pill replies

class OtherBagTest : public ItemBagsTest {
protected:
    void SetUp() override {
        ItemBagsTest::SetUp();
        QZ_ShopManager::getInstance();  // made at login, so it reads its replies before any screen
    }
    QZ_LayerListOther* bag() {
        if (!m_bag) m_bag = open(QZ_LayerListOther::create());
        return m_bag;
    }
    QZ_LayerListOther* m_bag = nullptr;
};

// 12012: kind 6 carries the item id in the high and the number in the low 16 bits.
TEST_F(OtherBagTest, SeveralBoxesShowTheirRewardsAndLeaveTheBag) {
    give(30, 2401, 300);
    bag();
    wire().reply(12012).u8(1).u16(2).u8(6).u32(100 * 65536 + 3).u8(1).u32(500).u16(2401).u16(256).push();
    deliver();
    QZ_LayerMultiBoxShow* popup = shownOnScene<QZ_LayerMultiBoxShow>();
    ASSERT_NE(popup, nullptr);
    engine::Array* shown = popup->getMergedRewards();
    ASSERT_EQ(shown->count(), 2u);
    auto* first = static_cast<RewardTempleteValue*>(shown->objectAtIndex(0));
    EXPECT_EQ(first->getType(), 1);
    EXPECT_EQ(first->getValueID(), 100);
    EXPECT_EQ(first->getNumber(), 3u);
    EXPECT_EQ(static_cast<RewardTempleteValue*>(shown->objectAtIndex(1))->getValueID(), 21100);
    EXPECT_EQ(items()->findItemData(30)->getItemNumber(), 44);  // all 256, not 256 mod 256
}

TEST_F(OtherBagTest, AFailedMultipleOpeningShowsItsTextAndChangesNothing) {
    give(30, 2401, 10);
    bag();
    wire().reply(12012).u8(2).u16(1).u8(6).u32(100 * 65536 + 3).u16(2401).u16(5).push();
    wire().reply(12012).u8(7).push();
    deliver();
    EXPECT_EQ(shownOnScene<QZ_LayerMultiBoxShow>(), nullptr);
    EXPECT_EQ(items()->findItemData(30)->getItemNumber(), 10);
    EXPECT_NE(messages().find("toast(cannot open)\n"), std::string::npos);
    EXPECT_NE(messages().find("toast(open failed)"), std::string::npos);
}

// An unknown kind has no known length: the rewards before it show, no box leaves the bag.
TEST_F(OtherBagTest, AnUnknownRewardKindEndsTheReading) {
    give(30, 2401, 10);
    bag();
    wire().reply(12012).u8(1).u16(3).u8(1).u32(500).u8(9).u32(7).u8(6).u32(100 * 65536 + 3).u16(2401).u16(5).push();
    deliver();
    QZ_LayerMultiBoxShow* popup = shownOnScene<QZ_LayerMultiBoxShow>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->getMergedRewards()->count(), 1u);
    EXPECT_EQ(static_cast<RewardTempleteValue*>(popup->getMergedRewards()->objectAtIndex(0))->getValueID(), 21100);
    EXPECT_EQ(items()->findItemData(30)->getItemNumber(), 10);
}

TEST_F(OtherBagTest, ACountLargerThanTheReplyReadsWhatIsThere) {
    give(30, 2401, 10);
    bag();
    wire().reply(12012).u8(1).u16(60000).u8(1).u32(5).push();
    deliver();
    QZ_LayerMultiBoxShow* popup = shownOnScene<QZ_LayerMultiBoxShow>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getMergedRewards()->count(), 1u);
    EXPECT_EQ(items()->findItemData(30)->getItemNumber(), 10);
}

// Three rewards named, two and a piece of the third sent: the piece is no box id and count.
TEST_F(OtherBagTest, ARewardListCutShortRemovesNoBox) {
    give(30, 2401, 10);
    bag();
    wire().reply(12012).u8(1).u16(3).u8(1).u32(500).u8(1).u32(600).u8(9).u8(0x61).u16(5).push();  // 0x0961 = 2401
    deliver();
    QZ_LayerMultiBoxShow* popup = shownOnScene<QZ_LayerMultiBoxShow>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getMergedRewards()->count(), 1u);  // the two coin rewards merged
    EXPECT_EQ(items()->findItemData(30)->getItemNumber(), 10);
}

// 12002: the shop manager queues the rewards and takes one box; the bag shows the oldest queued.
TEST_F(OtherBagTest, OneBoxShowsTheOldestQueuedReward) {
    give(30, 2401, 4);
    bag();
    QZ_ShopManager::getInstance()->cs_box_item(2401);
    EXPECT_EQ(wire().sentCount(12001), 1u);
    EXPECT_EQ(messages(), "removeALLMessage\nwait(30)");
    wire().reply(12002).u8(1).u16(2).u8(6).u32(100 * 65536 + 3).u8(7).u32(5001 * 65536 + 1).u16(2401).push();
    deliver();
    QZ_LayerRewardOne* popup = shownOnScene<QZ_LayerRewardOne>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTypeID(), 100);
    EXPECT_EQ(popup->getNum(), 3u);
    EXPECT_EQ(popup->getShareType(), QZ_LayerListOther::kShareType);
    EXPECT_EQ(items()->findItemData(30)->getItemNumber(), 3);
    RewardTempleteValue* second = QZ_ShopManager::getInstance()->showRewardFromArray();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getType(), 2);
    EXPECT_EQ(second->getValueID(), 5001);
    EXPECT_EQ(QZ_ShopManager::getInstance()->showRewardFromArray(), nullptr);
}

// A draw whose box page was left before its reply came leaves its cards queued; the box opened
// next shows its own reward, not the draw's.
TEST_F(OtherBagTest, ABoxShowsItsOwnRewardAfterADrawNobodyShowed) {
    give(30, 2401, 4);
    bag();
    wire().reply(12004).u8(1).u16(2).u8(7).u32(5001 * 65536 + 1).u8(7).u32(5002 * 65536 + 1).u32(600).u32(50).push();
    deliver();
    EXPECT_EQ(shownOnScene<QZ_LayerRewardOne>(), nullptr);
    wire().reply(12002).u8(1).u16(1).u8(6).u32(100 * 65536 + 3).u16(2401).push();
    deliver();
    QZ_LayerRewardOne* popup = shownOnScene<QZ_LayerRewardOne>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getType(), 1);
    EXPECT_EQ(popup->getTypeID(), 100);
    EXPECT_EQ(popup->getNum(), 3u);
    popup->removeFromParentAndCleanup(true);
    wire().reply(12004).u8(1).u16(2).u8(7).u32(5001 * 65536 + 1).u8(7).u32(5002 * 65536 + 1).u32(600).u32(50).push();
    wire().reply(12002).u8(2).push();
    deliver();
    EXPECT_EQ(shownOnScene<QZ_LayerRewardOne>(), nullptr) << "a refused box brought nothing to show";
}

TEST_F(OtherBagTest, ABoxReplyWithAnUnknownKindQueuesWhatCameFirstAndKeepsTheBox) {
    give(30, 2401, 4);
    QZ_ShopManager* shop = QZ_ShopManager::getInstance();
    wire().reply(12002).u8(1).u16(2).u8(2).u32(50).u8(8).u32(1).u16(2401).push();
    deliver();
    EXPECT_EQ(shop->getPendingRewardCount(), 1u);
    EXPECT_EQ(items()->findItemData(30)->getItemNumber(), 4);
    EXPECT_EQ(shop->showRewardFromArray()->getValueID(), 21101);
    wire().reply(12002).u8(2).push();
    wire().reply(12002).u8(5).push();
    deliver();
    EXPECT_NE(messages().find("toast(box refused)"), std::string::npos);
    EXPECT_NE(messages().find("toast(box failed)"), std::string::npos);
    EXPECT_EQ(shop->getPendingRewardCount(), 0u);
}

TEST_F(OtherBagTest, ABoxReplyCutInItsListKeepsTheBox) {
    give(30, 2401, 4);
    QZ_ShopManager* shop = QZ_ShopManager::getInstance();
    wire().reply(12002).u8(1).u16(2).u8(2).u32(50).u8(9).u8(0x61).push();  // 0x0961 = 2401
    deliver();
    EXPECT_EQ(shop->getPendingRewardCount(), 1u);
    EXPECT_EQ(items()->findItemData(30)->getItemNumber(), 4);
}

TEST_F(OtherBagTest, PillRepliesShowTheirTexts) {
    struct Case {
        std::vector<uint8_t> body;
        const char* toast;
    } cases[] = {
        {{0, 0, 0, 1, 0, 0, 0, 0, 0}, "toast(gained 1099511627776)"},
        {{1}, "toast(pill 1)"},
        {{3}, "toast(pill 3)"},
        {{4}, ""},
    };
    for (const Case& c : cases) {
        clearMessages();
        testsupport::WireFrame f = wire().reply(17002);
        for (uint8_t byte : c.body) f.u8(byte);
        f.push();
        deliver();
        std::string said = messages();
        EXPECT_EQ(said.find("toast") == std::string::npos ? "" : said.substr(said.find("toast")), c.toast)
            << static_cast<int>(c.body[0]);
    }
}

// Eating the last pill of a stack: the stack's row goes and the view moves down one cell.
TEST_F(OtherBagTest, TheLastPillOfAStackMovesTheViewByOneCell) {
    fill(12, 25070, 900, 3);
    TableView* table = bag()->getTableView();
    float top = table->getContentOffset().y;
    table->setContentOffset(engine::Point(0, top + 300));
    items()->itemDataArray->removeObjectAtIndex(0);
    items()->updateSubArray();
    wire().reply(17002).u8(1).push();
    deliver();
    step();
    EXPECT_EQ(count(bag()->getCountLabel()), "11");
    EXPECT_EQ(table->getContentOffset().y, top + 400);
}

}  // namespace
}  // namespace itemtest
