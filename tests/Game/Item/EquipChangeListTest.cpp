// The equipment change list: candidates by kind, the slot's item read again, the orders and the
// close on the equip replies.
#include <string>

#include "Common/TableView.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/General/EvolutionManager.h"
#include "Game/General/GerData.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/ItemViewFixture.h"
#include "Game/Item/QZ_LayerListEquipChange.h"
#include "Game/Item/QZ_NodeItemUnit.h"
#include "Game/Item/QZ_RuneData.h"
#include "Game/Team/QZ_TeamData.h"
#include "engine/Array.h"
#include "engine/ControlButton.h"
#include "support/ActivityData.h"

namespace itemtest {
namespace {

using List = QZ_LayerListEquipChange;

std::string uids(engine::Array* items) {
    std::string out;
    for (engine::Ref* r : *items) out += (out.empty() ? "" : " ") + std::to_string(static_cast<ItemData*>(r)->getItemUID());
    return out;
}

class EquipChangeListTest : public ItemViewFixture {
protected:
    // The list pushed in place of an opener window on the scene, as the openers do.
    List* open(int32_t kind, uint8_t pos, uint64_t current, uint64_t ger, uint8_t runeType = 0) {
        m_opener = QZ_LayerWindow::create();
        m_scene->addChild(m_opener);
        List* list = List::create(kind, pos, current, ger, runeType);
        m_opener->pushLayer(list, true);
        return list;
    }
    // The row in the "equip" holder.
    static QZ_NodeItemUnit* slotRow(List* list) {
        engine::Node* holder = list->getEquipHolder();
        if (!holder || !holder->isVisible() || holder->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<QZ_NodeItemUnit*>(holder->getChildren()->objectAtIndex(0));
    }
    // Items 1600.. of template 1001/1011 for slot 1: (uid, id, rank, level, holder).
    void slotOneItems() {
        give(1600, 1001, 1, 1, 5);
        give(1601, 1001, 1, 99, 9, 9002);
        give(1602, 1011, 1, 10, 0);
        ItemData* worn = give(1650, 1001, 1, 1, 0, 9001);
        items()->sortItemDataArray();  // the store keeps its lists sorted, as the notice rules expect
        standUp(0, 9001);
        QZ_TeamData::getInstance()->m_pTeamPos[0].setItem(1, worn);
    }
    QZ_LayerWindow* m_opener = nullptr;
};

// The slot's item comes from the line-up, whatever was given; unworn first, then the keys.
TEST_F(EquipChangeListTest, EquipmentSlotSortsUnwornFirstInEveryOrder) {
    slotOneItems();
    List* list = open(4, 1, 0, 9001);
    EXPECT_EQ(list->getCurrentItemUID(), 1650u);
    QZ_NodeItemUnit* current = slotRow(list);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->getItemUID(), 1650u);
    EXPECT_EQ(current->getSubType(), 0);
    EXPECT_EQ(current->getNodeItemType(), ItemView::kNodeItemEquiped);
    EXPECT_TRUE(list->getSortBar()->isVisible());
    EXPECT_TRUE(list->getSortButton(List::kSortStar)->isSelected());
    EXPECT_EQ(uids(list->getShownItems()), "1602 1600 1601");  // star
    EXPECT_EQ(list->getNoticeItemUID(), 1602u);  // the better unworn piece the notice rules find
    step();
    ASSERT_NE(list->rowAt(0), nullptr);
    EXPECT_EQ(list->rowAt(0)->getNodeItemType(), ItemView::kNodeItemRecommend);
    EXPECT_TRUE(list->rowAt(0)->isShown(QZ_NodeItemUnit::kMarkUpgrade));
    EXPECT_EQ(list->rowAt(1)->getNodeItemType(), ItemView::kNodeItemPlain);
    list->onItemRankClick(nullptr, 0);
    EXPECT_TRUE(list->getSortButton(List::kSortRank)->isSelected());
    EXPECT_FALSE(list->getSortButton(List::kSortStar)->isSelected());
    EXPECT_EQ(uids(list->getShownItems()), "1600 1602 1601");
    list->onItemLevelClick(nullptr, 0);
    EXPECT_EQ(uids(list->getShownItems()), "1602 1600 1601");
    EXPECT_TRUE(list->getSortButton(List::kSortLevel)->isVisible());
}

TEST_F(EquipChangeListTest, ALieutenantsSlotIsReadFromTheLieutenant) {
    ItemData* worn = give(1660, 1002, 1, 1, 0, 9005);
    give(1661, 1002);
    GerData* ger = engine::autoreleased(new GerData());
    ger->setGerID(9005);
    LieutenantData* li = QZ_TeamData::getInstance()->getLieutenantData(2);
    li->setGer(ger);
    li->setEquip2(worn);
    List* list = open(5, 2, 0, 9005);
    EXPECT_EQ(list->getCurrentItemUID(), 1660u);
    EXPECT_EQ(uids(list->getShownItems()), "1661");
}

// Treasure slots: what the general's other treasure slots already give is not offered, and the
// level sort is not offered.
TEST_F(EquipChangeListTest, TreasureSlotLeavesOutOverlappingTreasures) {
    standUp(0, 9001);
    ItemData* seal = give(1670, 2003, 1, 1, 0, 9001);  // attributes 3 and 13, in slot 4
    QZ_TeamData::getInstance()->m_pTeamPos[0].setItem(4, seal);
    give(1671, 2001);  // attributes 3 and 13: overlaps
    give(1672, 2002);  // attribute 4
    give(1673, 2004);  // attribute 4
    List* list = open(7, 5, 0, 9001);
    EXPECT_EQ(uids(list->getShownItems()), "1672 1673");
    EXPECT_FALSE(list->getSortButton(List::kSortLevel)->isVisible());
    EXPECT_EQ(slotRow(list), nullptr);
}

// Kind 18: only the reinforcement item, the slot's item out, the worn ones last, unsorted.
TEST_F(EquipChangeListTest, ReinforcementListKeepsTheItemsOrderWithWornLast) {
    give(1701, 26001);
    give(1702, 26001, 1, 1, 0, 8);
    give(1703, 26001, 1, 1, 0, 7);
    give(1704, 26001);
    give(1705, 1801);
    List* list = open(18, 12, 1703, 7);
    std::string bag;
    for (ItemData* i : *items()->itemDataArray)
        if (i->getItemUID() == 1701 || i->getItemUID() == 1704) bag += (bag.empty() ? "" : " ") + std::to_string(i->getItemUID());
    EXPECT_EQ(uids(list->getShownItems()), bag + " 1702");
    QZ_NodeItemUnit* current = slotRow(list);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->getFormPos(), 7);
    EXPECT_FALSE(list->getSortBar()->isVisible());
    step();
    ASSERT_NE(list->rowAt(0), nullptr);
    EXPECT_EQ(list->rowAt(0)->getFormPos(), 7);
    EXPECT_EQ(list->rowAt(0)->getSubType(), 18);
}

// Even a table that makes 26001 equipment does not offer it outside the reinforcement list.
TEST_F(EquipChangeListTest, ReinforcementItemOnlyInTheReinforcementList) {
    std::string table = kViewItemTable;
    const std::string row = "<Item Id=\"26001\" Type=\"18\"";
    table.replace(table.find(row), row.size(), "<Item Id=\"26001\" Type=\"1\"");
    writeResource("xml/item/item.xml", table);
    ItemManager::destroyInstance();
    give(1710, 1001);
    give(1711, 26001);
    ASSERT_TRUE(items()->equipArray1->containsObject(items()->findItemData(1711)));
    EXPECT_EQ(uids(open(4, 1, 0, 0)->getShownItems()), "1710");
    EXPECT_EQ(uids(open(18, 12, 0, 7)->getShownItems()), "1711");
}

// Kind 19: the evolution manager's chosen type, worn first, no sort bar and no initial sort.
TEST_F(EquipChangeListTest, EvolutionListPutsWornFirst) {
    give(1801, 1001, 1, 1, 0);
    give(1802, 1001, 1, 1, 0, 9001);
    give(1803, 1002);
    give(1804, 1001, 1, 50, 9);
    EvolutionManager::getInstance()->setSelectedTypeID(1001);
    List* list = open(19, 0, 0, 0);
    std::string unworn;
    for (ItemData* i : *items()->equipArray1)
        if (i->getItemUID() != 1802) unworn += " " + std::to_string(i->getItemUID());
    EXPECT_EQ(uids(list->getShownItems()), "1802" + unworn);
    EXPECT_FALSE(list->getSortBar()->isVisible());
}

TEST_F(EquipChangeListTest, RuneListFiltersByTheSlotsRuneType) {
    ItemTemplete* other = ItemTemplete::create();
    other->setItemID(3802);
    other->setItemType(38);
    items()->addItemTemplete(other);
    ItemTemplete* unknown = ItemTemplete::create();
    unknown->setItemID(3803);
    unknown->setItemType(38);
    items()->addItemTemplete(unknown);
    writeResource("xml/item/runeinfo.xml",
                  R"(<t><Rune itemTypeID="3801" runeType="1"/><Rune itemTypeID="3802" runeType="2"/></t>)");
    QZ_RuneData::destroyInstance();
    give(1901, 3801);
    give(1902, 3802);
    give(1903, 3803);
    EXPECT_EQ(uids(open(20, 13, 0, 0, 2)->getShownItems()), "1902");
    EXPECT_EQ(open(20, 13, 0, 0, 0)->getShownItems()->count(), 3u);
}

// Whatever the result, the list closes on the replies of its requests, after the store has read
// them; the tutorial step completes first.
TEST_F(EquipChangeListTest, ClosesOnEveryEquipReplyWhateverItsResult) {
    items();
    QZ_RuneData::getInstance();
    for (uint16_t reply : {ItemMsg::kUpEquipReply, ItemMsg::kReinforcementsUpReply, RuneMsg::kEquipReply}) {
        QZ_TutorialManager* tutorial = testsupport::openTutorialStep({{1, 9}}, 1);  // step 1 running
        List* list = open(4, 1, 0, 0);
        engine::WeakRef<List> alive(list);
        wire().reply(reply).u8(3).push();
        deliver();
        EXPECT_FALSE(alive.alive()) << reply;
        EXPECT_EQ(m_opener->getParent(), m_scene) << reply;
        EXPECT_EQ(tutorial->getStatusID(0), 1) << reply;  // the step completed
        EXPECT_NE(messages().find("removeALLMessage"), std::string::npos);
        m_scene->removeAllChildren();
    }
}

// A reload goes back to the start of the table.
TEST_F(EquipChangeListTest, SortingReloadsFromTheTop) {
    for (uint64_t uid = 2001; uid <= 2008; ++uid) give(uid, 1001, 1, static_cast<uint8_t>(uid % 7), 0);
    List* list = open(4, 1, 0, 0);
    TableView* table = list->getTableView();
    ASSERT_NE(table, nullptr);
    engine::Point top = table->getContentOffset();
    table->setContentOffset(engine::Point(0, top.y + 200));
    list->onItemLevelClick(nullptr, 0);
    EXPECT_EQ(table->getContentOffset(), top);
}

TEST_F(EquipChangeListTest, CloseButtonRefreshesTheOpener) {
    List* list = open(4, 1, 0, 0);
    list->onCloseClicked(nullptr, 0);
    EXPECT_EQ(m_opener->getParent(), m_scene);
    EXPECT_TRUE(m_opener->isDirty());
}

}  // namespace
}  // namespace itemtest
