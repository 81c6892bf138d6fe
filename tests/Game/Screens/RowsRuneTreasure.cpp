// Rows of the rune screen and its help, the treasure forge and the treasure reset screens.
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_LayerRuneHelp.h"
#include "Game/Item/QZ_LayerRuneMain.h"
#include "Game/Item/QZ_LayerTreasureForge.h"
#include "Game/Item/QZ_LayerTreasureSell.h"
#include "ScreenTable.h"

namespace screentest {
namespace {

// The template below names this same id as its new item, so one registered template covers both
// the treasure put into the forge and the one that comes out.
constexpr uint16_t kTreasure = 31911;  // a 5-star treasure that forges into the next one

// A treasure in the bag (the lists split again).
ItemData* treasure(uint64_t uid, uint8_t rank, uint16_t exp) {
    ItemManager* items = ItemManager::getInstance();
    // A template already held under this id is kept as it is; the star, rank limit and name below
    // take effect only when the lookup finds none. The second call in the forge row therefore adds
    // just a bag entry.
    if (!items->findItemTemplete(kTreasure)) {
        ItemTemplete* t = ItemTemplete::create();
        t->setItemID(kTreasure);
        t->setItemType(5);
        t->setItemStar(5);
        t->setItemRankMax(10);
        t->setBreakThroughID(1);
        t->setNewItemID(kTreasure);
        t->setItemName("forged");
        items->addItemTemplete(t);
    }
    ItemData* item = engine::autoreleased(new ItemData());
    item->setItemUID(uid);
    item->setItemID(kTreasure);
    item->setItemNumber(1);
    item->setItemRank(rank);
    item->setExp(exp);
    items->itemDataArray->addObject(item);
    // Has to follow the append: a split made before it would lack the new treasure.
    items->updateSubArray();
    return item;
}

}  // namespace

// A row holds the class, a variant label, a builder returning the node to press, and the expected
// effect of each selector, where + and - name layers that appear and go.
QZ_SCREEN_ROWS(runeTreasure) = {
    {"QZ_LayerRuneMain", "", [](Ctx& c) { return c.push(QZ_LayerRuneMain::create()); },
        "onRune1Click: +QZ_LayerListEquipChange, -QZ_LayerRuneMain\n"
        "onRune2Click: +QZ_LayerListEquipChange, -QZ_LayerRuneMain\n"
        "onRune3Click: +QZ_LayerListEquipChange, -QZ_LayerRuneMain\n"
        "onRune4Click: +QZ_LayerListEquipChange, -QZ_LayerRuneMain\n"
        "onRune5Click: +QZ_LayerListEquipChange, -QZ_LayerRuneMain\n"
        "onRune6Click: +QZ_LayerListEquipChange, -QZ_LayerRuneMain\n"
        "onCloseClick: -QZ_LayerRuneMain\n"
        "onHelpClick: +QZ_LayerRuneHelp\n"},
    {"QZ_LayerRuneHelp", "", [](Ctx& c) {
         // The help is opened over a pushed rune screen and returned in its place, so the presses
         // go to the help and closing it is expected to leave the rune screen standing.
         QZ_LayerRuneMain* runes = QZ_LayerRuneMain::create();
         c.push(runes);
         QZ_LayerRuneHelp* help = QZ_LayerRuneHelp::create();
         runes->pushLayer(help, false);
         return help; },
        "onCloseClick: -QZ_LayerRuneHelp\n"},
    {"QZ_LayerTreasureForge", "", [](Ctx& c) {
         // The forge opens on uid 8601, so that entry must be in the bag before create; 8602 is a
         // second copy at rank 0.
         treasure(8601, 3, 0);
         treasure(8602, 0, 0);
         return c.push(QZ_LayerTreasureForge::create(8601)); },          // silver short: the coin warning
        "onDetail1Click: +QZ_LayerListForgeTreasure, -QZ_LayerTreasureForge\n"
        "onDetail2Click: ran\n"
        "onDetail3Click: ran\n"
        "onDetail4Click: ran\n"
        "onCloseClicked: -QZ_LayerTreasureForge\n"
        "onForgeClicked: removeALLMessage, confirm(|80000107|10000014|10000003)\n"},
    {"QZ_LayerTreasureSell", "", [](Ctx& c) {
         treasure(8611, 2, 40);
         return c.push(QZ_LayerTreasureSell::create()); },
        "onCloseClicked: -QZ_LayerTreasureSell\n"},
};

}  // namespace screentest
