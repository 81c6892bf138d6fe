// Rows of the rune screen and its help, the treasure forge and reset screens, the gem screen in
// its two views, its lists and its recast screen.
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_LayerPrecious.h"
#include "Game/Item/QZ_LayerPreciousEquipList.h"
#include "Game/Item/QZ_LayerPreciousList.h"
#include "Game/Item/QZ_LayerPreciousPiece.h"
#include "Game/Item/QZ_LayerPreciousRecast.h"
#include "Game/Item/QZ_LayerRuneAutoEnhance.h"
#include "Game/Item/QZ_LayerRuneEnhance.h"
#include "Game/Item/QZ_LayerRuneHelp.h"
#include "Game/Item/QZ_LayerTreasureAutoEnhance.h"
#include "Game/Item/QZ_LayerTreasureEnhance.h"
#include "Game/Item/QZ_LayerRuneMain.h"
#include "Game/Item/QZ_LayerTreasureForge.h"
#include "Game/Item/QZ_LayerTreasureSell.h"
#include "ScreenTable.h"

namespace screentest {
namespace {

// treasure() uses this one id for the template it registers, for that template's new item id and
// for the items it puts in the bag.
constexpr uint16_t kTreasure = 31911;  // a 5-star treasure that forges into the next one

// A treasure in the bag (the lists split again).
ItemData* treasure(uint64_t uid, uint8_t rank, uint16_t exp) {
    // The manager is a singleton, so what is added here stays for the rows that run later. Unlike
    // owned(), there is no lookup by uid: calling twice with one uid would put two items in the
    // bag, so callers pass a uid not used elsewhere in the table.
    ItemManager* items = ItemManager::getInstance();
    // The template is made only when the lookup finds none. If the id is already registered, that
    // template is kept as it is and none of the values below apply.
    if (!items->findItemTemplete(kTreasure)) {
        // The template is filled in completely before it is added, so the manager never holds it
        // without its id.
        ItemTemplete* t = ItemTemplete::create();
        t->setItemID(kTreasure);
        t->setItemType(5);
        t->setItemStar(5);
        // The rows pass ranks 0, 2 and 3, all below this maximum, so no treasure starts out at its
        // top rank.
        t->setItemRankMax(10);
        t->setBreakThroughID(1);
        // The new item id is the template's own id, so whatever looks up the forge result finds
        // this same template and no second one has to be registered.
        t->setNewItemID(kTreasure);
        t->setItemName("forged");
        items->addItemTemplete(t);
    }
    // The new object goes straight into autoreleased(), so this function does not own it and must
    // not delete it. It joins the bag's array before the function returns.
    ItemData* item = engine::autoreleased(new ItemData());
    item->setItemUID(uid);
    item->setItemID(kTreasure);
    item->setItemNumber(1);
    item->setItemRank(rank);
    item->setExp(exp);
    // The item goes straight into the full array with its fields already set. updateSubArray() has
    // to come after that, or the lists derived from the array would not include it.
    items->itemDataArray->addObject(item);
    items->updateSubArray();
    return item;
}

// An item of a shipped template in the bag.
ItemData* owned(uint64_t uid, uint16_t id, uint8_t rank, uint16_t exp) {
    // No template is registered here, so the id must be one the manager already knows. kRune is
    // the id the rows pass.
    ItemManager* items = ItemManager::getInstance();
    // A uid already in the bag gives back the existing item untouched, and the id, rank and exp
    // arguments are ignored. For example, a second owned(8701, kRune, 2, 120) returns the item in
    // whatever state earlier clicks left it, not one reset to rank 2.
    if (ItemData* known = items->findItemData(uid)) return known;
    ItemData* item = engine::autoreleased(new ItemData());
    item->setItemUID(uid);
    item->setItemID(id);
    item->setItemNumber(1);
    item->setItemRank(rank);
    item->setExp(exp);
    items->itemDataArray->addObject(item);
    items->updateSubArray();
    return item;
}

// The rune to be enhanced and the spare one share this id, so only uid, rank and exp tell them
// apart: 8701 has rank 2 and exp 120, 8702 has rank 0 and exp 30.
constexpr uint16_t kRune = 38001;

// The gem screen on a window, as the router puts it.
QZ_LayerPrecious* gemScreen(Ctx& c) {
    // The typed pointer is returned instead of the result of push(), because callers pass the
    // screen to the create() of a list or call its click handlers.
    QZ_LayerPrecious* gems = QZ_LayerPrecious::create();
    c.push(gems);
    return gems;
}

// A list or popup the gem screen pushes over itself.
engine::Node* overGems(QZ_LayerPrecious* gems, QZ_LayerWindow* pushed) {
    // With true as the second argument the gem screen gives way to the pushed layer, and closing
    // that layer brings it back: the rows expect +QZ_LayerPrecious on close. The popups pushed
    // with false expect no such return. The pushed layer is what the row gets back, so the
    // expected lines are about its selectors and not those of the gem screen.
    gems->pushLayer(pushed, true);
    return pushed;
}

}  // namespace

// Each row has a class name, a variant that tells apart rows of one class, a lambda that sets up
// the state and returns the node under test, and the expected text with one line per selector. A
// selector that occurs again is numbered, as in onListClick#2. Nothing here empties the bag
// between rows, so every row that adds items uses uids of its own, such as 8701 and 8702 or 8711
// and 8712. A new row should do the same.
QZ_SCREEN_ROWS(itemScreens) = {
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
         // pushLayer() is called on the rune screen, so that screen has to be created and pushed
         // before the help. The help is returned, and closing it is expected to remove the help
         // alone.
         QZ_LayerRuneMain* runes = QZ_LayerRuneMain::create();
         c.push(runes);
         QZ_LayerRuneHelp* help = QZ_LayerRuneHelp::create();
         runes->pushLayer(help, false);
         return help; },
        "onCloseClick: -QZ_LayerRuneHelp\n"},
    {"QZ_LayerTreasureForge", "", [](Ctx& c) {
         // create() below is given only the uid 8601, so that treasure must be in the bag first.
         // The second one, at rank 0, shares its template.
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
         // create() is given no uid, so this treasure can reach the screen only through the bag.
         treasure(8611, 2, 40);
         return c.push(QZ_LayerTreasureSell::create()); },
        "onCloseClicked: -QZ_LayerTreasureSell\n"},
    {"QZ_LayerRuneEnhance", "", [](Ctx& c) {
         // 8701 is the rune being enhanced and 8702 a spare in the bag. The spare is not chosen as
         // material by itself: the first onUpdateClick still expects the toast that at least one
         // rune is needed.
         owned(8701, kRune, 2, 120);
         owned(8702, kRune, 0, 30);
         return c.push(QZ_LayerRuneEnhance::create(8701)); },
        "onChangeGer: +QZ_LayerListRuneEnhance, -QZ_LayerRuneEnhance\n"
        "onListClick: +QZ_LayerListRuneEnhance, -QZ_LayerRuneEnhance\n"
        "onListClick#2: +QZ_LayerListRuneEnhance, -QZ_LayerRuneEnhance\n"
        "onListClick#3: +QZ_LayerListRuneEnhance, -QZ_LayerRuneEnhance\n"
        "onListClick#4: +QZ_LayerListRuneEnhance, -QZ_LayerRuneEnhance\n"
        "onCloseClicked: -QZ_LayerRuneEnhance\n"
        "onAutoUpdateClick: hidden\n"
        "onOneUpdateClick: +QZ_LayerRuneAutoEnhance\n"
        "onUpdateClick: toast(炼化至少需要一个符文)\n"
        "onAutoUpdateClick#2: +QZ_ItemCard, +QZ_NodeItem, -QZ_ItemCard, removeALLMessage, wait(600), removeALLMessage\n"
        "onUpdateClick#2: toast(炼化至少需要一个符文)\n"
        "onAutoUpdateClick#3: +QZ_ItemCard, +QZ_NodeItem, -QZ_ItemCard, removeALLMessage, wait(600), removeALLMessage\n"
        "onForgeClick: hidden\n"
        "onCloseClick: -QZ_LayerRuneEnhance\n"},
    {"QZ_LayerRuneAutoEnhance", "", [](Ctx& c) -> engine::Node* {
         owned(8711, kRune, 1, 20);
         owned(8712, kRune, 0, 30);
         // The popup below takes its materials from this screen, so the screen comes first, and
         // both are created for the same uid, 8711.
         QZ_LayerRuneEnhance* screen = QZ_LayerRuneEnhance::create(8711);
         c.push(screen);
         QZ_LayerRuneAutoEnhance* popup = QZ_LayerRuneAutoEnhance::create(8711, screen->getMaterials());
         // Passing false keeps the enhance screen in place under the popup, which is why the close
         // line names no QZ_LayerRuneEnhance coming back.
         screen->pushLayer(popup, false);
         return popup; },
        "onDec1Click: ran\n"
        "onAdd1Click: ran\n"
        "onAutoUpdateClick: toast(背包符文不足，无法升阶哦)\n"
        "onCloseClick: +QZ_ItemCard, -QZ_ItemCard, -QZ_LayerRuneAutoEnhance\n"},
    {"QZ_LayerTreasureEnhance", "", [](Ctx& c) {
         // This is the treasure counterpart of the rune row: 8721 at rank 3 is enhanced and 8722
         // at rank 0 is the spare. Here too the first onUpdateClick expects the toast that one
         // treasure card is needed.
         treasure(8721, 3, 0);
         treasure(8722, 0, 0);
         return c.push(QZ_LayerTreasureEnhance::create(8721)); },
        "onChangeGer: +QZ_LayerListTreasureEnhance, -QZ_LayerTreasureEnhance\n"
        "onListClick: +QZ_LayerListTreasureEnhance, -QZ_LayerTreasureEnhance\n"
        "onListClick#2: +QZ_LayerListTreasureEnhance, -QZ_LayerTreasureEnhance\n"
        "onListClick#3: +QZ_LayerListTreasureEnhance, -QZ_LayerTreasureEnhance\n"
        "onListClick#4: +QZ_LayerListTreasureEnhance, -QZ_LayerTreasureEnhance\n"
        "onCloseClicked: -QZ_LayerTreasureEnhance\n"
        "onAutoUpdateClick: hidden\n"
        "onOneUpdateClick: +QZ_LayerTreasureAutoEnhance\n"
        "onUpdateClick: toast(炼化至少需要一张宝物卡。)\n"
        "onAutoUpdateClick#2: removeALLMessage, wait(600), removeALLMessage, removeALLMessage, confirm(|60000019|60000010|60000011)\n"
        "onUpdateClick#2: toast(炼化至少需要一张宝物卡。)\n"
        "onAutoUpdateClick#3: removeALLMessage, wait(600), removeALLMessage, removeALLMessage, confirm(|60000019|60000010|60000011)\n"
        "onForgeClick: hidden\n"
        "onCloseClick: -QZ_LayerTreasureEnhance\n"},
    {"QZ_LayerTreasureAutoEnhance", "", [](Ctx& c) -> engine::Node* {
         // The expected toast says the bag is short of four-star treasures. kTreasure is a
         // five-star one, so the treasures that other rows leave in the bag do not change that
         // result.
         treasure(8731, 3, 0);
         QZ_LayerTreasureEnhance* screen = QZ_LayerTreasureEnhance::create(8731);
         c.push(screen);
         // As with the rune popup, the materials come from the screen beneath, which must
         // therefore exist first and be made for the same uid.
         QZ_LayerTreasureAutoEnhance* popup = QZ_LayerTreasureAutoEnhance::create(8731, screen->getMaterials());
         screen->pushLayer(popup, false);
         return popup; },
        "onDec1Click: ran\n"
        "onAdd1Click: ran\n"
        "onAutoUpdateClick: toast(背包四星宝物不足，无法升阶哦)\n"
        "onCloseClick: +QZ_ItemCard, -QZ_ItemCard, -QZ_LayerTreasureAutoEnhance\n"},
    {"QZ_LayerPrecious", "inlay", [](Ctx& c) -> engine::Node* { return gemScreen(c); },
        "onCloseClick: -QZ_LayerPrecious\n"
        "onInlaySystemClick: ran\n"
        "onComposeSystemClick: ran\n"
        "onPieceClick: +QZ_LayerPreciousPiece, -QZ_LayerPrecious\n"
        "OnClickInlayHelp: +QZ_LayerHelpInlay, -QZ_LayerPrecious\n"
        "OnClickComposeHelp: hidden\n"
        "onClickBag: +QZ_LayerPreciousList, -QZ_LayerPrecious\n"
        "onClickInlayIcon1: ran\n"
        "onClickInlayIcon2: ran\n"
        "onClickInlayIcon3: ran\n"
        "onClickInlayIcon4: ran\n"
        "onClickInlayIcon5: ran\n"
        "onClickRecast1: hidden\n"
        "onClickRecast2: hidden\n"
        "onClickRecast3: hidden\n"
        "onClickRecast4: hidden\n"
        "onClickRecast5: hidden\n"
        "onClickChooseEquip: +QZ_LayerPreciousEquipList, -QZ_LayerPrecious\n"
        "onClickPunch: hidden\n"
        "onClickInlay: hidden\n"
        "onClickRemove: hidden\n"
        "onClickComposeIcon1: hidden\n"
        "onClickComposeIcon2: hidden\n"
        "onClickComposeIcon3: hidden\n"
        "onClickComposeIcon4: hidden\n"
        "onClickComposeIcon5: hidden\n"
        "onClickOneKey: hidden\n"
        "onClickCompose: hidden\n"
        "onChooseStuff: hidden\n"
        "onClickNewPrecious: hidden\n"
        "onClickComposeOne: hidden\n"
        "onClickComposeAll: hidden\n"},
    {"QZ_LayerPrecious", "compose", [](Ctx& c) -> engine::Node* {
         QZ_LayerPrecious* gems = gemScreen(c);
         // There is no create() argument for the compose view, so the row gets there by calling
         // the tab's click handler. The sender is null, so the handler must work without it. The
         // switch shows in the expected lines: onClickInlayIcon1 goes from ran to hidden, and
         // onClickComposeIcon1 from hidden to opening QZ_LayerPreciousList.
         gems->onComposeSystemClick(nullptr);
         return gems; },
        "onCloseClick: -QZ_LayerPrecious\n"
        "onInlaySystemClick: ran\n"
        "onComposeSystemClick: ran\n"
        "onPieceClick: +QZ_LayerPreciousPiece, -QZ_LayerPrecious\n"
        "OnClickInlayHelp: hidden\n"
        "OnClickComposeHelp: hidden\n"
        "onClickBag: +QZ_LayerPreciousList, -QZ_LayerPrecious\n"
        "onClickInlayIcon1: hidden\n"
        "onClickInlayIcon2: hidden\n"
        "onClickInlayIcon3: hidden\n"
        "onClickInlayIcon4: hidden\n"
        "onClickInlayIcon5: hidden\n"
        "onClickRecast1: hidden\n"
        "onClickRecast2: hidden\n"
        "onClickRecast3: hidden\n"
        "onClickRecast4: hidden\n"
        "onClickRecast5: hidden\n"
        "onClickChooseEquip: hidden\n"
        "onClickPunch: hidden\n"
        "onClickInlay: hidden\n"
        "onClickRemove: hidden\n"
        "onClickComposeIcon1: +QZ_LayerPreciousList, -QZ_LayerPrecious\n"
        "onClickComposeIcon2: +QZ_LayerPreciousList, -QZ_LayerPrecious\n"
        "onClickComposeIcon3: +QZ_LayerPreciousList, -QZ_LayerPrecious\n"
        "onClickComposeIcon4: +QZ_LayerPreciousList, -QZ_LayerPrecious\n"
        "onClickComposeIcon5: +QZ_LayerPreciousList, -QZ_LayerPrecious\n"
        "onClickOneKey: removeALLMessage, confirm(|60000198|60000055|60000056)\n"
        "onClickCompose: toast(60000116)\n"
        "onChooseStuff: +QZ_LayerPreciousList, -QZ_LayerPrecious\n"
        "onClickNewPrecious: ran\n"
        "onClickComposeOne: disabled\n"
        "onClickComposeAll: disabled\n"},
    {"QZ_LayerPreciousList", "bag", [](Ctx& c) { QZ_LayerPrecious* gems = gemScreen(c); return overGems(gems, QZ_LayerPreciousList::create(0, gems)); },
        "onCloseClick: +QZ_LayerPrecious, -QZ_LayerPreciousList\n"},
    {"QZ_LayerPreciousEquipList", "", [](Ctx& c) { QZ_LayerPrecious* gems = gemScreen(c); return overGems(gems, QZ_LayerPreciousEquipList::create(0, gems)); },
        "onCloseClick: +QZ_LayerPrecious, -QZ_LayerPreciousEquipList\n"},
    {"QZ_LayerPreciousPiece", "", [](Ctx& c) { QZ_LayerPrecious* gems = gemScreen(c); return overGems(gems, QZ_LayerPreciousPiece::create(gems)); },
        "onCloseClick: +QZ_LayerPrecious, -QZ_LayerPreciousPiece\n"},
    {"QZ_LayerPreciousRecast", "", [](Ctx& c) { QZ_LayerPrecious* gems = gemScreen(c); return overGems(gems, QZ_LayerPreciousRecast::create()); },
        "onLockSpecialClick1: ran\n"
        "onLockSpecialClick2: ran\n"
        "onLockSpecialClick3: ran\n"
        "onLockSpecialClick4: ran\n"
        "onLockSpecialClick5: ran\n"
        "onRefreshClick: toast(60000167)\n"
        "onBackClick: +QZ_LayerPrecious, -QZ_LayerPreciousRecast\n"},
};

// These names have no row on purpose, and each gives its reason as text. A base class belongs here
// only as long as its subclasses have rows in the table above.
QZ_SCREEN_OMISSIONS(itemScreens) = {
    {"PreciousScreenIds", "constants of the gem screen's layout members; not a class"},
    {"QZ_LayerRankEnhance", "the base of the rune and treasure rank-up screens, which have their rows"},
    {"QZ_LayerRankAutoEnhance", "the base of the rune and treasure auto popups, which have their rows"},
};

}  // namespace screentest
