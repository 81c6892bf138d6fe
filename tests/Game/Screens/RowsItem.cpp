// Rows of the item views and lists (Classes/Game/Item): icons, card, detail popup, hole nodes,
// fragment row, item rows in each list that hosts them, the count chooser, sale rows and lists.
#include "Game/General/EvolutionManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_ItemCard.h"
#include "Game/Item/QZ_LayerBoxOpenChoose.h"
#include "Game/Item/QZ_LayerItemDetail.h"
#include "Game/Item/QZ_LayerItemUnionUnit.h"
#include "Game/Item/QZ_LayerListEquip.h"
#include "Game/Item/QZ_LayerListEquipChange.h"
#include "Game/Item/QZ_LayerListForgeTreasure.h"
#include "Game/Item/QZ_LayerListItemEnhance.h"
#include "Game/Item/QZ_LayerListItemSale.h"
#include "Game/Item/QZ_LayerListOther.h"
#include "Game/Item/QZ_LayerListRuneEnhance.h"
#include "Game/Item/QZ_LayerListTreasure.h"
#include "Game/Item/QZ_LayerListTreasureEnhance.h"
#include "Game/Item/QZ_LayerPreciousList.h"
#include "Game/Item/QZ_LayerTreasureSell.h"
#include "Game/Item/QZ_NodeDivideUnit.h"
#include "Game/Item/QZ_NodeHoleStatus.h"
#include "Game/Item/QZ_NodeInfoHoleStatus.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Item/QZ_NodeItemUnit.h"
#include "Game/Item/QZ_NodePreciousFrame.h"
#include "Game/Item/QZ_NodeRecastUnit.h"
#include "Game/Role/QZ_RoleData.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Item/QZ_LayerItemEnhance.h"
#include "Game/Item/QZ_LayerItemForge.h"
#include "Game/Item/QZ_LayerItemUpdate.h"
#include "ScreenTable.h"
#include "engine/Array.h"

namespace screentest {
namespace {

// give() registers these three IDs through templete() when the catalogue lacks them, with types
// 24, 19 and 5 and with 3, 3 and 5 stars. Other IDs used in the rows below are not registered here
// and have to exist already.
constexpr uint16_t kBox = 24901;        // a stackable box
constexpr uint16_t kPill = 25071;       // a stackable pill
constexpr uint16_t kTreasure5 = 31901;  // a 5-star treasure with ranks

// Registers an item template unless the ID is known. A known ID wins, whether it was shipped or
// made by an earlier row, and the remaining arguments are then ignored; changing them has no
// effect on a template that is already there. This makes it harmless to call again for each item.
void templete(uint16_t id, uint8_t type, uint8_t star, bool stack, uint8_t rankMax = 0) {
    ItemManager* items = ItemManager::getInstance();
    if (items->findItemTemplete(id)) return;
    ItemTemplete* t = ItemTemplete::create();
    t->setItemID(id);
    t->setItemType(type);
    t->setItemStar(star);
    t->setItemStack(stack);
    t->setItemRankMax(rankMax);
    // Gives the template a recognisable name built from its ID, for example "made24901" for the
    // box.
    t->setItemName("made" + std::to_string(id));
    // The limit is on the type number, so all three templates made here, of types 24, 19 and 5,
    // receive the attribute.
    if (type >= 4) t->setAttribute(eItem_Attribute_PHYSICAL_DAMAGE_ADDTION, 40);
    items->addItemTemplete(t);
}

// An item in the bag (the lists split again).
ItemData* give(uint64_t uid, uint16_t id, uint16_t number = 1, uint8_t rank = 0, uint64_t holder = 0) {
    // The templates are registered before the item is made, so that an item with one of these IDs
    // can be looked up by the time the bag's lists are split.
    templete(kBox, 24, 3, true);
    templete(kPill, 19, 3, true);
    templete(kTreasure5, 5, 5, false, 10);
    ItemManager* items = ItemManager::getInstance();
    // A UID that is already in the bag returns the existing item unchanged, and the ID, number and
    // rank passed this time are ignored. That is why the rows use different UIDs: reusing one
    // would silently test the state left by another row.
    if (ItemData* known = items->findItemData(uid)) return known;
    // The item is autoreleased and is kept alive by the bag's array, which retains what is added.
    // Callers get a borrowed pointer.
    ItemData* item = engine::autoreleased(new ItemData());
    item->setItemUID(uid);
    item->setItemID(id);
    item->setItemNumber(number);
    // Items start at level 1; there is no parameter for it, unlike the rank, which several rows
    // set to 9.
    item->setItemLevel(1);
    item->setItemRank(rank);
    item->setItemGerID(holder);
    items->itemDataArray->addObject(item);
    // Must follow addObject(): the lists are fed from the split arrays, so without this step the
    // new item would be in the bag but missing from the windows.
    items->updateSubArray();
    return item;
}

// The row inside its host window, which stands on a plain window as the lists do.
engine::Node* rowIn(Ctx& c, QZ_LayerWindow* host, QZ_NodeItemUnit* row) {
    // The host is pushed first and the row is added to it afterwards, so the row stands in a
    // window that is already open and can find it as its parent. The row is returned, not the
    // host, because its selectors are the ones to be tried.
    c.push(host);
    row->setPosition(engine::Point(10, 200));
    host->addChild(row);
    return row;
}

// The same for a row that is still to be created from a mode and an item. It is meant for modes
// whose row is placed by hand instead of being looked up in a list with ownRow().
engine::Node* rowIn(Ctx& c, QZ_LayerWindow* host, int32_t mode, ItemData* item) {
    return rowIn(c, host, QZ_NodeItemUnit::create(mode, item));
}

// The list's own row of the item, as its table shows it (the list pushed first); the list itself
// when no row in view shows it, so that the transcript tells.
template <class Row = QZ_NodeItemUnit>
engine::Node* ownRow(Ctx& c, QZ_LayerItemRowList* list, uint64_t uid) {
    // The list has to be pushed before its table is read, so that the cells in view can exist.
    c.push(list);
    TableView* table = list->getTableView();
    // A list without a table skips the loop through the first condition and ends in the fallback
    // below.
    for (unsigned i = 0; table && i < table->getCellCount(); ++i) {
        TableViewCell* cell = table->cellAtIndex(i);
        // cellAtIndex() yields null for a cell that is not in view, and a cell can also be empty;
        // both are passed over instead of ending the search.
        if (!cell || cell->getChildrenCount() == 0) continue;
        // Looks at the first child of the cell alone. The array returns the general base type,
        // hence the static_cast to a node; the dynamic_cast then gives null for a child of another
        // class, which is skipped.
        auto* row = dynamic_cast<Row*>(static_cast<engine::Node*>(cell->getChildren()->objectAtIndex(0)));
        if (!row) continue;
        // The branch is chosen while compiling, because the row classes offer different calls:
        // QZ_NodeItemUnit is asked for its UID directly, any other Row through getData(), which
        // may be null. With a plain if, both branches would have to compile for both classes.
        if constexpr (std::is_same<Row, QZ_NodeItemUnit>::value) {
            if (row->getItemUID() == uid) return row;
        } else if (row->getData() && row->getData()->getItemUID() == uid) {
            return row;
        }
    }
    // Returning the list instead of null makes a missing row visible as a difference: the
    // selectors tried would be those of the list, not those the row's transcript names.
    return list;
}

}  // namespace

QZ_SCREEN_ROWS(item) = {
    {"QZ_NodeHoleStatus", "", [](Ctx& c) {
         QZ_NodeHoleStatus* n = QZ_NodeHoleStatus::create();
         // The type is set while the node is still detached, before c.add() shows it.
         n->setPreciousType(3);
         return c.add(n); },
        "(no selectors)\n"},
    {"QZ_NodeInfoHoleStatus", "", [](Ctx& c) {
         QZ_NodeInfoHoleStatus* n = QZ_NodeInfoHoleStatus::create();
         n->setPreciousType(0, 10015);
         return c.add(n); },
        "(no selectors)\n"},
    {"QZ_NodePreciousFrame", "", [](Ctx& c) {
         QZ_NodePreciousFrame* n = QZ_NodePreciousFrame::create();
         n->setPreciousType(10001);
         return c.add(n); },
        "(no selectors)\n"},
    {"QZ_NodeItem", "", [](Ctx& c) { return c.add(QZ_NodeItem::create(uint64_t{8001})); }, "(no selectors)\n"},
    {"QZ_ItemCard", "", [](Ctx& c) { return c.push(QZ_ItemCard::create(8001)); }, "(no selectors)\n"},
    {"QZ_LayerItemDetail", "owned", [](Ctx& c) { return c.add(QZ_LayerItemDetail::create(8001)); },
        "onCloseClicked: -QZ_LayerItemDetail\n"},
    {"QZ_LayerItemDetail", "type", [](Ctx& c) { return c.add(QZ_LayerItemDetail::createByType(30001)); },
        "onCloseClicked: -QZ_LayerItemDetail\n"},
    {"QZ_LayerItemUnionUnit", "", [](Ctx& c) -> engine::Node* {
         // The item has to be in the bag before the list is created. Twelve fragments are given,
         // and the row's sell button sends its request.
         give(8101, 41001, 12);
         // The row class is named explicitly since fragment rows are not the default
         // QZ_NodeItemUnit, so the search compares UIDs through getData(). The 3 opens the list on
         // its fragments, as in the "fragments" row of QZ_LayerListEquip.
         return ownRow<QZ_LayerItemUnionUnit>(c, QZ_LayerListEquip::create(3), 8101); },
       
        "onCheckClick: +QZ_LayerItemDetail\n"
        "onSoldClick: send 10631, removeALLMessage, wait(15)\n"},
    {"QZ_LayerItemUnionUnit", "general", [](Ctx& c) -> engine::Node* {
         // This row stands in a plain window, not in a list, so it is filled by hand with
         // setData(). Its check button opens the detail of a general, where the row above opens
         // that of an item.
         QZ_LayerWindow* host = QZ_LayerWindow::create();
         c.push(host);
         QZ_LayerItemUnionUnit* row = QZ_LayerItemUnionUnit::create();
         row->setPosition(engine::Point(160, 240));
         row->setData(give(8102, 40001, 12));  // fragments of general 1002
         host->addChild(row);
         return row; },
        "onCheckClick: +QZ_LayerGerDetail\n"
        "onSoldClick: send 10631, removeALLMessage, wait(15)\n"
        "onIconClick: disabled\n"},
    {"QZ_NodeItemUnit", "equipBag", [](Ctx& c) {
         // An item of rank 0, the default. The bag row then offers enhancing and levelling, and
         // the forge button is hidden.
         give(8201, 30001);
         return ownRow(c, QZ_LayerListEquip::create(0), 8201); },
        "onDetailClicked: +QZ_LayerItemDetail\n"
        "onForgeClicked: hidden\n"
        "onEnhanceClicked: +QZ_LayerItemEnhance, -QZ_LayerListEquip\n"
        "onLevelUpClicked: +QZ_LayerItemUpdate, -QZ_LayerListEquip\n"
        "onTreasureForgeClicked: hidden\n"
        "onEnhance2Clicked: hidden\n"
        "onChangeClicked: hidden\n"
        "onSaleClicked: hidden\n"
        "onChooseClicked: hidden\n"
        "onTreChooseClicked: hidden\n"
        "onOpenClicked: hidden\n"
        "onUseClicked: hidden\n"
        "onRecastClicked: hidden\n"
        "onPreciousInlayClicked: hidden\n"
        "onEnhance2Clicked#2: hidden\n"
        "onChangeClicked#2: hidden\n"},
    {"QZ_NodeItemUnit", "equipForge", [](Ctx& c) {
         // The same item type at rank 9. The forge button takes the place of the enhance button,
         // while levelling stays, so these two rows together cover both sides of the switch.
         give(8202, 30001, 1, 9);
         return ownRow(c, QZ_LayerListEquip::create(0), 8202); },
        "onDetailClicked: +QZ_LayerItemDetail\n"
        "onForgeClicked: +QZ_LayerItemForge, -QZ_LayerListEquip\n"
        "onEnhanceClicked: hidden\n"
        "onLevelUpClicked: +QZ_LayerItemUpdate, -QZ_LayerListEquip\n"
        "onTreasureForgeClicked: hidden\n"
        "onEnhance2Clicked: hidden\n"
        "onChangeClicked: hidden\n"
        "onSaleClicked: hidden\n"
        "onChooseClicked: hidden\n"
        "onTreChooseClicked: hidden\n"
        "onOpenClicked: hidden\n"
        "onUseClicked: hidden\n"
        "onRecastClicked: hidden\n"
        "onPreciousInlayClicked: hidden\n"
        "onEnhance2Clicked#2: hidden\n"
        "onChangeClicked#2: hidden\n"},
    {"QZ_NodeItemUnit", "treasureBag", [](Ctx& c) {
         // Rank 9 lies below the maximum of 10 that give() registers for this treasure. The row
         // shows its forge and enhance buttons, both of which leave the list.
         give(8203, kTreasure5, 1, 9);
         return ownRow(c, QZ_LayerListTreasure::create(1), 8203); },
        "onDetailClicked: +QZ_LayerItemDetail\n"
        "onForgeClicked: hidden\n"
        "onEnhanceClicked: hidden\n"
        "onLevelUpClicked: hidden\n"
        "onTreasureForgeClicked: +QZ_LayerTreasureForge, -QZ_LayerListTreasure\n"
        "onEnhance2Clicked: +QZ_LayerTreasureEnhance, -QZ_LayerListTreasure\n"
        "onChangeClicked: hidden\n"
        "onSaleClicked: hidden\n"
        "onChooseClicked: hidden\n"
        "onTreChooseClicked: hidden\n"
        "onOpenClicked: hidden\n"
        "onUseClicked: hidden\n"
        "onRecastClicked: hidden\n"
        "onPreciousInlayClicked: hidden\n"
        "onEnhance2Clicked#2: hidden\n"
        "onChangeClicked#2: hidden\n"},
    {"QZ_NodeItemUnit", "box", [](Ctx& c) {
         // The open button of a stack of five boxes leads to the count chooser, which has a row of
         // its own below.
         give(8204, kBox, 5);
         return ownRow(c, QZ_LayerListOther::create(), 8204); },
        "onDetailClicked: +QZ_LayerItemDetail\n"
        "onForgeClicked: hidden\n"
        "onEnhanceClicked: hidden\n"
        "onLevelUpClicked: hidden\n"
        "onTreasureForgeClicked: hidden\n"
        "onEnhance2Clicked: hidden\n"
        "onChangeClicked: hidden\n"
        "onSaleClicked: hidden\n"
        "onChooseClicked: hidden\n"
        "onTreChooseClicked: hidden\n"
        "onOpenClicked: +QZ_LayerBoxOpenChoose\n"
        "onUseClicked: hidden\n"
        "onRecastClicked: hidden\n"
        "onPreciousInlayClicked: hidden\n"
        "onEnhance2Clicked#2: hidden\n"
        "onChangeClicked#2: hidden\n"},
    {"QZ_NodeItemUnit", "pill", [](Ctx& c) {
         // Unlike the box, the pill has no chooser: its use button sends the request at once, even
         // though two are in the stack.
         give(8205, kPill, 2);
         return ownRow(c, QZ_LayerListOther::create(), 8205); },
        "onDetailClicked: +QZ_LayerItemDetail\n"
        "onForgeClicked: hidden\n"
        "onEnhanceClicked: hidden\n"
        "onLevelUpClicked: hidden\n"
        "onTreasureForgeClicked: hidden\n"
        "onEnhance2Clicked: hidden\n"
        "onChangeClicked: hidden\n"
        "onSaleClicked: hidden\n"
        "onChooseClicked: hidden\n"
        "onTreChooseClicked: hidden\n"
        "onOpenClicked: hidden\n"
        "onUseClicked: send 17001\n"
        "onRecastClicked: hidden\n"
        "onPreciousInlayClicked: hidden\n"
        "onEnhance2Clicked#2: hidden\n"
        "onChangeClicked#2: hidden\n"},
    {"QZ_NodeItemUnit", "change", [](Ctx& c) {
         give(8206, 30001);
         // Created with the same arguments as in the "slot" row of this list further down. In this
         // list the row shows the change button in place of the enhancing and levelling ones.
         return ownRow(c, QZ_LayerListEquipChange::create(4, 1, 0, 9001, 0), 8206); },
        "onDetailClicked: +QZ_LayerItemDetail\n"
        "onForgeClicked: hidden\n"
        "onEnhanceClicked: hidden\n"
        "onLevelUpClicked: hidden\n"
        "onTreasureForgeClicked: hidden\n"
        "onEnhance2Clicked: hidden\n"
        "onChangeClicked: send 10611, removeALLMessage, wait(15)\n"
        "onSaleClicked: hidden\n"
        "onChooseClicked: hidden\n"
        "onTreChooseClicked: hidden\n"
        "onOpenClicked: hidden\n"
        "onUseClicked: hidden\n"
        "onRecastClicked: hidden\n"
        "onPreciousInlayClicked: hidden\n"
        "onEnhance2Clicked#2: hidden\n"
        "onChangeClicked#2: hidden\n"},
    {"QZ_NodeItemUnit", "sale", [](Ctx& c) {
         give(8207, 30002);
         // The list shows the sale button here, and clicking it just runs: nothing is sent until
         // the list itself is committed.
         return ownRow(c, QZ_LayerListItemSale::create(8), 8207); },
        "onDetailClicked: +QZ_LayerItemDetail\n"
        "onForgeClicked: hidden\n"
        "onEnhanceClicked: hidden\n"
        "onLevelUpClicked: hidden\n"
        "onTreasureForgeClicked: hidden\n"
        "onEnhance2Clicked: hidden\n"
        "onChangeClicked: hidden\n"
        "onSaleClicked: ran\n"
        "onChooseClicked: hidden\n"
        "onTreChooseClicked: hidden\n"
        "onOpenClicked: hidden\n"
        "onUseClicked: hidden\n"
        "onRecastClicked: hidden\n"
        "onPreciousInlayClicked: hidden\n"
        "onEnhance2Clicked#2: hidden\n"
        "onChangeClicked#2: hidden\n"},
    {"QZ_NodeItemUnit", "rankUpMaterial", [](Ctx& c) {
         // Two items of one type are needed: the first is the item to be raised, for which the
         // list is created, and the second is the material whose row is looked up. Choosing it
         // closes the list.
         give(8208, 30001);
         give(8209, 30001);
         return ownRow(c, QZ_LayerListItemEnhance::create(8208), 8209); },
        "onDetailClicked: +QZ_LayerItemDetail\n"
        "onForgeClicked: hidden\n"
        "onEnhanceClicked: hidden\n"
        "onLevelUpClicked: hidden\n"
        "onTreasureForgeClicked: hidden\n"
        "onEnhance2Clicked: hidden\n"
        "onChangeClicked: hidden\n"
        "onSaleClicked: hidden\n"
        "onChooseClicked: -QZ_LayerListItemEnhance\n"
        "onTreChooseClicked: hidden\n"
        "onOpenClicked: hidden\n"
        "onUseClicked: hidden\n"
        "onRecastClicked: hidden\n"
        "onPreciousInlayClicked: hidden\n"
        "onEnhance2Clicked#2: hidden\n"
        "onChangeClicked#2: hidden\n"},
    {"QZ_NodeItemUnit", "treasureMaterial", [](Ctx& c) {
         give(8210, 31001);
         // The UID 0 with an empty array asks for materials; the "target" row further down passes
         // a UID and null instead. Choosing a material runs without closing the list, unlike the
         // choice of rank-up material above.
         return ownRow(c, QZ_LayerListTreasureEnhance::create(0, engine::Array::create()), 8210); },
        "onDetailClicked: +QZ_LayerItemDetail\n"
        "onForgeClicked: hidden\n"
        "onEnhanceClicked: hidden\n"
        "onLevelUpClicked: hidden\n"
        "onTreasureForgeClicked: hidden\n"
        "onEnhance2Clicked: hidden\n"
        "onChangeClicked: hidden\n"
        "onSaleClicked: hidden\n"
        "onChooseClicked: hidden\n"
        "onTreChooseClicked: ran\n"
        "onOpenClicked: hidden\n"
        "onUseClicked: hidden\n"
        "onRecastClicked: hidden\n"
        "onPreciousInlayClicked: hidden\n"
        "onEnhance2Clicked#2: hidden\n"
        "onChangeClicked#2: hidden\n"},
    {"QZ_NodeItemUnit", "treasureReset", [](Ctx& c) {
         // The mode 13 is passed by hand, since the row is added to the window directly and not
         // made by a list. The order in which the window and the item are made is not fixed by the
         // language, but the row gets its item as an argument and so does not depend on it.
         // Resetting asks for confirmation first.
         return rowIn(c, QZ_LayerTreasureSell::create(), 13, give(8211, kTreasure5)); },
        "onDetailClicked: +QZ_LayerItemDetail\n"
        "onForgeClicked: hidden\n"
        "onEnhanceClicked: hidden\n"
        "onLevelUpClicked: hidden\n"
        "onTreasureForgeClicked: hidden\n"
        "onEnhance2Clicked: hidden\n"
        "onChangeClicked: hidden\n"
        "onSaleClicked: hidden\n"
        "onChooseClicked: hidden\n"
        "onTreChooseClicked: hidden\n"
        "onOpenClicked: hidden\n"
        "onUseClicked: hidden\n"
        "onRecastClicked: removeALLMessage, confirm(|60000081|60000010|60000011)\n"
        "onPreciousInlayClicked: hidden\n"
        "onEnhance2Clicked#2: hidden\n"
        "onChangeClicked#2: hidden\n"},
    {"QZ_NodeItemUnit", "gemInlay", [](Ctx& c) {
         // Mode 16 shows the inlay button, which closes the gem list. The row is again placed by
         // hand, so its position does not depend on what the list holds.
         return rowIn(c, QZ_LayerPreciousList::create(10001, nullptr), 16, give(8212, 34001)); },
        "onDetailClicked: +QZ_LayerItemDetail\n"
        "onForgeClicked: hidden\n"
        "onEnhanceClicked: hidden\n"
        "onLevelUpClicked: hidden\n"
        "onTreasureForgeClicked: hidden\n"
        "onEnhance2Clicked: hidden\n"
        "onChangeClicked: hidden\n"
        "onSaleClicked: hidden\n"
        "onChooseClicked: hidden\n"
        "onTreChooseClicked: hidden\n"
        "onOpenClicked: hidden\n"
        "onUseClicked: hidden\n"
        "onRecastClicked: hidden\n"
        "onPreciousInlayClicked: -QZ_LayerPreciousList\n"
        "onEnhance2Clicked#2: hidden\n"
        "onChangeClicked#2: hidden\n"},
    {"QZ_LayerBoxOpenChoose", "", [](Ctx& c) -> engine::Node* {
         QZ_LayerListOther* bag = QZ_LayerListOther::create();
         c.push(bag);
         // The chooser is created from an item row, so one is made first with a stack of 15.
         // Adding it to the bag gives it an owner that outlives the chooser's use of it.
         QZ_NodeItemUnit* row = QZ_NodeItemUnit::create(2, give(8301, kBox, 15));
         bag->addChild(row);
         // The limit equals the stack, 15. Raising the count from the opening state answers with a
         // toast in both step sizes, while lowering it just runs.
         QZ_LayerBoxOpenChoose* chooser = QZ_LayerBoxOpenChoose::create(row, 15);
         // Pushed through the bag, not through c.push(), so that the chooser opens on top of the
         // window that holds its row. It is the chooser that is returned for testing.
         bag->pushLayer(chooser, false);
         return chooser; },
       
        "onDec10: ran\n"
        "onDec1: ran\n"
        "onInc1: toast(70000016)\n"
        "onInc10: toast(70000016)\n"
        "onCancleOpen: -QZ_LayerBoxOpenChoose\n"
        "onConfirmOpen: -QZ_LayerBoxOpenChoose, send 12011, removeALLMessage, wait(99)\n"},
    {"QZ_NodeDivideUnit", "", [](Ctx& c) -> engine::Node* {
         QZ_LayerListEquip* bag = QZ_LayerListEquip::create(0);
         c.push(bag);
         // The unit receives the list it belongs to. Its button replaces that list with the sale
         // list, as the transcript shows, so the list has to be pushed before the unit is tried.
         QZ_NodeDivideUnit* unit = QZ_NodeDivideUnit::create(bag);
         unit->setPosition(engine::Point(10, 200));
         bag->addChild(unit);
         return unit; },
       
        "onDivideClick: +QZ_LayerListItemSale, -QZ_LayerListEquip\n"},
    {"QZ_NodeRecastUnit", "", [](Ctx& c) -> engine::Node* {
         QZ_LayerListTreasure* bag = QZ_LayerListTreasure::create(1);
         c.push(bag);
         // The counterpart for treasures: the unit is tied to the treasure list and its button
         // replaces it with the reset window.
         QZ_NodeRecastUnit* unit = QZ_NodeRecastUnit::create(bag);
         unit->setPosition(engine::Point(10, 200));
         bag->addChild(unit);
         return unit; },
       
        "onDivideClick: +QZ_LayerTreasureSell, -QZ_LayerListTreasure\n"},
    {"QZ_LayerListEquipChange", "slot", [](Ctx& c) {
         // Two items of different types are added so that sorting has something to order. A click
         // on any of the three sort buttons builds three item rows and removes three, which means
         // the table is filled anew, not rearranged.
         give(8401, 30001);
         give(8402, 30011);
         return c.push(QZ_LayerListEquipChange::create(4, 1, 0, 9001, 0)); },
        "onItemStarClick: +QZ_NodeItemUnit, +QZ_NodeItemUnit, +QZ_NodeItemUnit, -QZ_NodeItemUnit, -QZ_NodeItemUnit, -QZ_NodeItemUnit\n"
        "onItemRankClick: +QZ_NodeItemUnit, +QZ_NodeItemUnit, +QZ_NodeItemUnit, -QZ_NodeItemUnit, -QZ_NodeItemUnit, -QZ_NodeItemUnit\n"
        "onItemLevelClick: +QZ_NodeItemUnit, +QZ_NodeItemUnit, +QZ_NodeItemUnit, -QZ_NodeItemUnit, -QZ_NodeItemUnit, -QZ_NodeItemUnit\n"
        "onCloseClicked: -QZ_LayerListEquipChange\n"},
    {"QZ_LayerListEquipChange", "reinforcement", [](Ctx& c) {
         give(8403, 18001);
         // The third argument is the UID of the item given just above, so the two must stay equal.
         // In this mode the three sort buttons are hidden, unlike in the "slot" row.
         return c.push(QZ_LayerListEquipChange::create(18, 12, 8403, 7, 0)); },
        "onItemStarClick: hidden\n"
        "onItemRankClick: hidden\n"
        "onItemLevelClick: hidden\n"
        "onCloseClicked: -QZ_LayerListEquipChange\n"},
    {"QZ_LayerListEquipChange", "evolution", [](Ctx& c) {
         give(8404, 30001);
         // The selected type is set in the manager before the list is created, because create()
         // gets no type in this mode: its remaining arguments are 0. The ID is that of item 8404,
         // so the bag holds a match.
         EvolutionManager::getInstance()->setSelectedTypeID(30001);
         return c.push(QZ_LayerListEquipChange::create(19, 0, 0, 0, 0)); },
        "onItemStarClick: hidden\n"
        "onItemRankClick: hidden\n"
        "onItemLevelClick: hidden\n"
        "onCloseClicked: -QZ_LayerListEquipChange\n"},
    {"QZ_LayerListTreasureEnhance", "materials", [](Ctx& c) {
         give(8501, 31001);
         // Materials are asked for with UID 0 and an array, here an empty one, so nothing has been
         // chosen yet.
         return c.push(QZ_LayerListTreasureEnhance::create(0, engine::Array::create())); },
        "onListCloseClick: -QZ_LayerListTreasureEnhance\n"},
    {"QZ_LayerListTreasureEnhance", "target", [](Ctx& c) {
         give(8502, 31001);
         // Here the call carries the UID of the item given above and null for the array, the
         // opposite of the "materials" row.
         return c.push(QZ_LayerListTreasureEnhance::create(8502, nullptr)); },
        "onListCloseClick: -QZ_LayerListTreasureEnhance\n"},
    {"QZ_LayerListRuneEnhance", "", [](Ctx& c) {
         give(8503, 38001);
         // Takes the same pair of arguments as the treasure list does for materials.
         return c.push(QZ_LayerListRuneEnhance::create(0, engine::Array::create())); },
        "onListCloseClick: -QZ_LayerListRuneEnhance\n"},
    {"QZ_LayerListForgeTreasure", "", [](Ctx& c) {
         give(8504, kTreasure5);
         // Both arguments are 0; the treasure given above makes sure that the bag holds at least
         // one.
         return c.push(QZ_LayerListForgeTreasure::create(0, 0)); },
        "onListCloseClick: -QZ_LayerListForgeTreasure\n"},
    {"QZ_LayerListEquip", "equipment", [](Ctx& c) { return c.push(QZ_LayerListEquip::create(0)); },
        "onEquipClicked: ran\n"
        "onPieceClicked: -QZ_NodeDivideUnit\n"
        "onSaleClicked: +QZ_LayerListItemSale, -QZ_LayerListEquip\n"
        "onSelectAllClick: hidden\n"},
    {"QZ_LayerListEquip", "fragments", [](Ctx& c) {
         // A stack of fragments is needed for the tab to show a row. Switching to equipment
         // removes that row and brings the divide unit and an item row, and the select-all button,
         // hidden in the "equipment" row, is visible here.
         give(8601, 41001, 12);
         return c.push(QZ_LayerListEquip::create(3)); },
        "onEquipClicked: +QZ_NodeDivideUnit, +QZ_NodeItemUnit, -QZ_LayerItemUnionUnit\n"
        "onPieceClicked: ran\n"
        "onSaleClicked: +QZ_LayerListItemSale, -QZ_LayerListEquip\n"
        "onSelectAllClick: ran\n"},
    {"QZ_LayerListTreasure", "treasures", [](Ctx& c) {
         // On this tab the button for PVP treasures is hidden; the next row reaches the tab where
         // it shows.
         give(8602, kTreasure5);
         return c.push(QZ_LayerListTreasure::create(1)); },
        "onTreasureClicked: ran\n"
        "onPieceClicked: ran\n"
        "onPVPTreasureClicked: hidden\n"},
    {"QZ_LayerListTreasure", "fragments", [](Ctx& c) {
         // The limit is raised before the list is built so that the role falls short of it. The
         // PVP button then answers with a toast instead of opening anything.
         QZ_RoleData::getInstance()->setRolePlunderLimit(40);  // above the role's level
         QZ_LayerListTreasure* bag = QZ_LayerListTreasure::create(1);
         // Switches to the fragment tab before the list is pushed, so that the transcript starts
         // from that tab. Without the call the list would open as in the "treasures" row, with the
         // PVP button hidden.
         bag->onPieceClicked(nullptr);
         return c.push(bag); },
        "onTreasureClicked: ran\n"
        "onPieceClicked: ran\n"
        "onPVPTreasureClicked: toast(10000218)\n"},
    {"QZ_LayerListOther", "", [](Ctx& c) {
         give(8603, kBox, 3);
         // The list has no selectors of its own; what can be clicked belongs to its item rows,
         // which the "box" and "pill" rows cover.
         return c.push(QZ_LayerListOther::create()); },
        "(no selectors)\n"},
    {"QZ_LayerListItemSale", "", [](Ctx& c) {
         give(8604, 30002);
         // The star filters are hidden as long as the menu is closed. Committing ends in a toast
         // here, with no request sent.
         return c.push(QZ_LayerListItemSale::create(8)); },
        "onAutoClicked: hidden\n"
        "onSelectAllMenuClicked: ran\n"
        "onSelectThreeStarClicked: hidden\n"
        "onSelectFourStarClicked: hidden\n"
        "onCloseClicked: -QZ_LayerListItemSale\n"
        "onCommitClicked: removeALLMessage, wait(15), removeALLMessage, toast(10000086)\n"},
    {"QZ_LayerListItemSale", "menuOpen", [](Ctx& c) {
         give(8605, 30002);
         QZ_LayerListItemSale* sale = QZ_LayerListItemSale::create(8);
         // Opens the filter menu ahead of the push, which makes the three-star and four-star
         // buttons visible. Each of them builds item icons anew and removes as many.
         sale->onSelectAllMenuClicked(nullptr);
         return c.push(sale); },
        "onAutoClicked: hidden\n"
        "onSelectAllMenuClicked: ran\n"
        "onSelectThreeStarClicked: +QZ_NodeItem, +QZ_NodeItem, -QZ_NodeItem, -QZ_NodeItem\n"
        "onSelectFourStarClicked: +QZ_NodeItem, +QZ_NodeItem, -QZ_NodeItem, -QZ_NodeItem\n"
        "onCloseClicked: -QZ_LayerListItemSale\n"
        "onCommitClicked: removeALLMessage, wait(15), removeALLMessage, toast(10000086)\n"},
    {"QZ_LayerItemUpdate", "", [](Ctx& c) {
         // Raises the level limit held in the role data before the window is built, so that the
         // item, which give() makes at level 1, has room to rise and both update buttons send
         // their requests.
         QZ_RoleData::getInstance()->setGerAndItemMaxLv(100);
         give(8606, 30001);
         return c.push(QZ_LayerItemUpdate::create(8606)); },
        "onSelectItem: ran\n"
        "onAutoUpdateClick: send 10622\n"
        "onUpdateClick: send 10620\n"
        "onCloseClick: -QZ_LayerItemUpdate\n"},
    {"QZ_LayerItemEnhance", "", [](Ctx& c) {
         give(8607, 30002);
         // A second item of the same type serves as the cost. With it in the bag the commit button
         // sends its request straight away.
         give(8608, 30002);
         return c.push(QZ_LayerItemEnhance::create(8607)); },
        "onChangeCostClicked: +QZ_LayerListItemEnhance, -QZ_LayerItemEnhance\n"
        "onCommitClicked: send 10625, removeALLMessage, wait(5)\n"
        "onForgeClick: hidden\n"
        "onCloseClicked: -QZ_LayerItemEnhance\n"},
    {"QZ_LayerItemEnhance", "topRank", [](Ctx& c) {
         // Rank 9 is the top for this item, so the commit button is hidden and the forge button
         // takes its place. One item is enough, since no commit is tried.
         give(8609, 30001, 1, 9);
         return c.push(QZ_LayerItemEnhance::create(8609)); },
        "onChangeCostClicked: +QZ_LayerListItemEnhance, -QZ_LayerItemEnhance\n"
        "onCommitClicked: hidden\n"
        "onForgeClick: +QZ_LayerItemForge, -QZ_LayerItemEnhance\n"
        "onCloseClicked: -QZ_LayerItemEnhance\n"},
    {"QZ_LayerItemForge", "", [](Ctx& c) {
         // Uses the rank at which the enhance window offers the forge. The forge button sends
         // 10625, the same message as the commit of QZ_LayerItemEnhance.
         give(8610, 30001, 1, 9);
         return c.push(QZ_LayerItemForge::create(8610)); },
        "onForgeClicked: send 10625, removeALLMessage, wait(5)\n"
        "onCloseClicked: -QZ_LayerItemForge\n"},
    {"QZ_LayerListItemEnhance", "", [](Ctx& c) {
         give(8505, 30001);
         // The second item of the same type is there to be listed as material for the first, whose
         // UID goes to create().
         give(8506, 30001);
         return c.push(QZ_LayerListItemEnhance::create(8505)); },
        "onBackClicked: -QZ_LayerListItemEnhance\n"},
};

// Names classes that have no row in the table above, each with the reason. Both are base classes
// and are exercised through the classes derived from them; QZ_LayerItemRowList is also the type
// through which ownRow() reaches a list's table.
QZ_SCREEN_OMISSIONS(item) = {
    {"QZ_NodeHoleSprites", "the base of the three gem hole nodes, which have their rows"},
    {"QZ_LayerItemRowList", "the base of the item choice lists, which have their rows"},
};

}  // namespace screentest
