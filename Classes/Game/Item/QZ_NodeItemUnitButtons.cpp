// The item row's buttons: each acts through the enclosing screen of the class it names (the
// nearest ancestor of that class); with none it does nothing.
#include "Common/QZ_TextMgr.h"
#include "Game/General/QZ_LayerEvolution.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_LayerBoxOpenChoose.h"
#include "Game/Item/QZ_LayerItemDetail.h"
#include "Game/Item/QZ_LayerItemEnhance.h"
#include "Game/Item/QZ_LayerItemForge.h"
#include "Game/Item/QZ_LayerItemUpdate.h"
#include "Game/Item/QZ_LayerListEquip.h"
#include "Game/Item/QZ_LayerListEquipChange.h"
#include "Game/Item/QZ_LayerListForgeTreasure.h"
#include "Game/Item/QZ_LayerListItemEnhance.h"
#include "Game/Item/QZ_LayerListItemSale.h"
#include "Game/Item/QZ_LayerListOther.h"
#include "Game/Item/QZ_LayerListRuneEnhance.h"
#include "Game/Item/QZ_LayerListTreasure.h"
#include "Game/Item/QZ_LayerListTreasureEnhance.h"
#include "Game/Item/QZ_LayerPreciousEquipList.h"
#include "Game/Item/QZ_LayerPreciousList.h"
#include "Game/Item/QZ_LayerRuneEnhance.h"
#include "Game/Item/QZ_LayerRuneMain.h"
#include "Game/Item/QZ_LayerTreasureEnhance.h"
#include "Game/Item/QZ_LayerTreasureForge.h"
#include "Game/Item/QZ_LayerTreasureSell.h"
#include "Game/Item/QZ_NodeItemUnit.h"
#include "Game/Main/QZ_LayerMain.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/NodeSearch.h"
#include "engine/Scene.h"

namespace {
// Used for the requests sent from the change list; box and pill requests that carry a chosen count
// wait kShopWaitSeconds instead.
constexpr float kWaitSeconds = 15.0f;
constexpr float kShopWaitSeconds = 99.0f;
constexpr unsigned kMoreThanOne = 4;  // a stack held more than this many times opens the chooser
// Inclusive range: ids 25070, 25071 and 25072 can open the chooser from onUseClicked, while 25073
// is used one at a time whatever the stack size.
constexpr uint16_t kPillFirst = 25070;
constexpr uint16_t kPillLast = 25072;

// The list's pop() runs on the next frame (an action started now first steps then).
template <class List>
void popNextFrame(List* list) {
    // The row whose click handler is running sits under this list, so the delay lets the handler
    // return before the list is popped.
    list->runAction(engine::CallFunc::create(list, callfunc_selector(List::pop)));
}

void push(QZ_LayerWindow* screen, QZ_LayerWindow* pushed) {
    // Accepts null on either side, so callers can hand over a create() result without testing it
    // first.
    if (screen && pushed) screen->pushLayer(pushed, true);
}

// The equipment bag, else the equipment change list: the screens an equipment row pushes on.
QZ_LayerWindow* equipmentHost(const engine::Node* row) {
    // The bag wins if the row has both ancestors. With neither the result is null and the callers
    // build no screen at all.
    if (QZ_LayerListEquip* bag = engine::findAncestor<QZ_LayerListEquip>(row)) return bag;
    return engine::findAncestor<QZ_LayerListEquipChange>(row);
}

void wait(float seconds, const char* text) { QZ_Message::sharedQZ_Message()->showMessage(text, seconds); }

// The main scene's feature screen (group 1) and the main layer's sub-screen of the same bag.
void openMainBag(int screen) {
    // Null when no main scene is running; the jump to the bag is then dropped.
    QZ_SceneMain* main = QZ_SceneMain::getRunning();
    if (!main) return;
    main->enterLayer(1, screen, false);
    // The layer is fetched after enterLayer, so the sub-screen is requested from whatever layer
    // the scene holds by then. If that is not a QZ_LayerMain, only the first step takes effect.
    if (auto* layer = dynamic_cast<QZ_LayerMain*>(main->getLayerMain())) layer->enterSubLayer(screen);
}
}  // namespace

// Needs no enclosing screen: the popup goes straight onto the running scene at its own z-order, so
// it works from whichever list holds the row.
void QZ_NodeItemUnit::onDetailClicked(engine::Ref*) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    QZ_LayerItemDetail* popup = QZ_LayerItemDetail::create(m_itemUID);
    if (scene && popup) scene->addChild(popup, ItemView::kPopupZOrder);
}

void QZ_NodeItemUnit::onLevelUpClicked(engine::Ref*) {
    // The host is looked up before create() runs, so no screen is built that would have nowhere to
    // go. The enhance and forge handlers below follow the same order.
    if (QZ_LayerWindow* host = equipmentHost(this)) push(host, QZ_LayerItemUpdate::create(m_itemUID));
}

void QZ_NodeItemUnit::onEnhanceClicked(engine::Ref*) {
    if (QZ_LayerWindow* host = equipmentHost(this)) push(host, QZ_LayerItemEnhance::create(m_itemUID));
}

void QZ_NodeItemUnit::onForgeClicked(engine::Ref*) {
    if (QZ_LayerWindow* host = equipmentHost(this)) push(host, QZ_LayerItemForge::create(m_itemUID));
}

void QZ_NodeItemUnit::onTreasureForgeClicked(engine::Ref*) {
    // Treasure rows live in a different bag from equipment rows, hence a separate lookup instead
    // of equipmentHost; the change list is again the fallback.
    QZ_LayerWindow* host = engine::findAncestor<QZ_LayerListTreasure>(this);
    if (!host) host = engine::findAncestor<QZ_LayerListEquipChange>(this);
    if (host) push(host, QZ_LayerTreasureForge::create(m_itemUID));
}

// One button with three outcomes, chosen by the nearest matching screen: the treasure bag pushes
// the enhance screen, the enhance material list switches to this item in place, and the change
// list pushes a screen that depends on the row kind.
void QZ_NodeItemUnit::onEnhance2Clicked(engine::Ref*) {
    if (QZ_LayerListTreasure* bag = engine::findAncestor<QZ_LayerListTreasure>(this)) {
        push(bag, QZ_LayerTreasureEnhance::create(m_itemUID));
    } else if (QZ_LayerListTreasureEnhance* list = engine::findAncestor<QZ_LayerListTreasureEnhance>(this)) {
        list->changeItem(m_itemUID);
    } else if (QZ_LayerListEquipChange* change = engine::findAncestor<QZ_LayerListEquipChange>(this)) {
        // The change list shows runes as well as treasures, so the ancestor alone cannot tell
        // which enhance screen fits; the row kind does.
        if (m_subType == ItemView::kRowRuneChange) push(change, QZ_LayerRuneEnhance::create(m_itemUID));
        else push(change, QZ_LayerTreasureEnhance::create(m_itemUID));
    }
}

void QZ_NodeItemUnit::onSaleClicked(engine::Ref*) {
    ItemData* item = currentItem();
    if (!item) return;
    // The mark is kept on the item, not on the row, and the tick is then drawn from the stored
    // value so the two agree. Both change even without a sale list above; only the recount needs
    // one, and it must follow the flip to see the new mark.
    item->setReadyForSell(!item->getReadyForSell());
    show(kIsChecked, item->getReadyForSell());
    if (QZ_LayerListItemSale* sale = engine::findAncestor<QZ_LayerListItemSale>(this)) sale->refreshCount();
}

// The equip request of the slot the enclosing change list fills; the list closes on the reply.
void QZ_NodeItemUnit::onChangeClicked(engine::Ref*) {
    engine::log("onChangeClicked");
    QZ_LayerListEquipChange* list = engine::findAncestor<QZ_LayerListEquipChange>(this);
    ItemData* item = currentItem();
    // Tested before any wait message appears, so a click that cannot lead to a request does not
    // block the player.
    if (!list || !item) return;
    if (m_subType == ItemView::kRowReinforcement) {
        wait(kWaitSeconds, "");
        // The slot comes from the row's own m_formPos here, whereas an ordinary equip below takes
        // it from the list. Only the low eight bits of getItemGerID() are passed, so 258 would
        // arrive as 2.
        ItemManager::getInstance()->cs_reinforcements_up_item(m_itemUID, m_formPos,
                                                              static_cast<uint8_t>(item->getItemGerID() & 0xFF));
    } else if (m_subType == ItemView::kRowRuneChange) {
        wait(kWaitSeconds, "");
        // Nothing is sent from here for a rune: the rune screen behind the list receives the uid
        // and handles the equip.
        if (auto* runes = dynamic_cast<QZ_LayerRuneMain*>(list->getLogicParent())) runes->onEquipNewItem(m_itemUID);
    } else {
        // The sender shows the wait mask itself.
        ItemManager::getInstance()->cs_item_up_equip(list->getGerUID(), list->getItemPos(), m_itemUID,
                                                     item->getItemGerID());
    }
}

void QZ_NodeItemUnit::onChooseClicked(engine::Ref*) {
    engine::log("onChooseClicked");
    // The row kind decides which list class to look for. Each branch hands over the uid first and
    // closes the list afterwards, and returns so that it cannot run into the default.
    switch (m_subType) {
        case ItemView::kRowEvolution:
            if (QZ_LayerListEquipChange* list = engine::findAncestor<QZ_LayerListEquipChange>(this)) {
                if (auto* evolution = dynamic_cast<QZ_LayerEvolution*>(list->getLogicParent())) {
                    evolution->resetItemID(m_itemUID);
                    // The cast matches %llu on platforms where uint64_t is unsigned long.
                    engine::log("nodeitemunit resetitemid %llu", static_cast<unsigned long long>(m_itemUID));
                }
                // Outside the inner test on purpose of flow: the list closes even when its logic
                // parent is not an evolution screen and no uid was delivered.
                popNextFrame(list);
            }
            return;
        case ItemView::kRowGemMaterial:
            if (QZ_LayerPreciousList* list = engine::findAncestor<QZ_LayerPreciousList>(this)) {
                // The gem lists take the choice through their own callback, so no logic parent is
                // looked up here.
                list->chooseCallback(m_itemUID);
                popNextFrame(list);
            }
            return;
        case ItemView::kRowGemEquip:
            if (QZ_LayerPreciousEquipList* list = engine::findAncestor<QZ_LayerPreciousEquipList>(this)) {
                list->chooseCallback(m_itemUID);
                popNextFrame(list);
            }
            return;
        case ItemView::kRowRuneTarget:
            if (QZ_LayerListRuneEnhance* list = engine::findAncestor<QZ_LayerListRuneEnhance>(this)) {
                if (auto* screen = dynamic_cast<QZ_LayerRuneEnhance*>(list->getLogicParent())) screen->resetItemUID(m_itemUID);
                popNextFrame(list);
            }
            return;
        // Row kinds without a case of their own count as a cost item for the enhance screen.
        default:
            if (QZ_LayerListItemEnhance* list = engine::findAncestor<QZ_LayerListItemEnhance>(this)) {
                if (auto* screen = dynamic_cast<QZ_LayerItemEnhance*>(list->getLogicParent()))
                    screen->resetCostItemUID(m_itemUID);
                popNextFrame(list);
            }
            return;
    }
}

void QZ_NodeItemUnit::onTreChooseClicked(engine::Ref*) {
    ItemData* item = currentItem();
    QZ_LayerListMaterialChoice* list = engine::findAncestor<QZ_LayerListTreasureEnhance>(this);
    if (!list) list = engine::findAncestor<QZ_LayerListRuneEnhance>(this);
    // The tick shows what changeSelect returns instead of being flipped locally, so the list
    // decides whether the item is selected. The list stays open, which allows several picks.
    if (list && item) show(kIsTreChecked, list->changeSelect(item));
}

void QZ_NodeItemUnit::openChooser(int count, bool pills) {
    QZ_LayerListOther* bag = engine::findAncestor<QZ_LayerListOther>(this);
    // Without a bag the chooser is null too, so the single test below also covers the use of bag
    // at the end.
    QZ_LayerBoxOpenChoose* chooser = bag ? QZ_LayerBoxOpenChoose::create(this, count) : nullptr;
    if (!chooser) return;
    // False from onOpenClicked for boxes, true from onUseClicked for pills.
    chooser->setIsRebornPill(pills);
    bag->pushLayer(chooser, false);
}

// A full treasure bag (800 items) is offered first, even when the equipment bag is full too.
void QZ_NodeItemUnit::onOpenClicked(engine::Ref*) {
    ItemManager* items = ItemManager::getInstance();
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    // Both bag checks come before the item is looked up, so a full bag stops the opening whatever
    // the box holds. The message receives this row and the selector that jumps to the bag in
    // question.
    if (items->treasureArray->count() >= ItemManager::kBagFull) {
        message->showMessage("", QZ_TextMgr::getText("60000037").c_str(), QZ_TextMgr::getText("60000022").c_str(), this,
                             menu_selector(QZ_NodeItemUnit::goTreasureBag));
        return;
    }
    if (items->equipArray->count() >= ItemManager::kBagFull) {
        message->showMessage("", QZ_TextMgr::getText("60000038").c_str(), QZ_TextMgr::getText("60000022").c_str(), this,
                             menu_selector(QZ_NodeItemUnit::goEquipBag));
        return;
    }
    ItemData* item = currentItem();
    const ItemTemplete* t = item ? items->findItemTemplete(item->getItemID()) : nullptr;
    // Covers an item that is gone as well as an id with no template; neither sends a request.
    if (!t) return;
    engine::log("onOpenClicked");
    engine::log("the number is %d:", item->getItemNumber());
    engine::log("%s", t->getItemStack() ? "the stack status : true" : "the stack status : false");
    // With a stackable box of the first type, 4 held opens one at once through cs_box_item, while
    // 5 held opens the chooser with 5 as its count.
    if (t->getItemType() == ITEM_TYPE_OTHER_FIRST && t->getItemStack() && item->getItemNumber() > kMoreThanOne)
        openChooser(item->getItemNumber(), false);
    else
        QZ_ShopManager::getInstance()->cs_box_item(item->getItemID());
}

// The unused argument is required by menu_selector, through which the full-bag message refers to
// this method.
void QZ_NodeItemUnit::goTreasureBag(engine::Ref*) { openMainBag(4); }
void QZ_NodeItemUnit::goEquipBag(engine::Ref*) { openMainBag(3); }

void QZ_NodeItemUnit::onUseClicked(engine::Ref*) {
    engine::log("onUseClicked");
    // The same button picks a treasure in the forge list and uses an item in the bag of other
    // items. The return below keeps a forge pick from also being used up.
    if (QZ_LayerListForgeTreasure* list = engine::findAncestor<QZ_LayerListForgeTreasure>(this)) {
        if (auto* forge = dynamic_cast<QZ_LayerTreasureForge*>(list->getLogicParent())) forge->setsoldId(m_itemUID);
        popNextFrame(list);
        return;
    }
    if (!engine::findAncestor<QZ_LayerListOther>(this)) return;
    ItemData* item = currentItem();
    const ItemTemplete* t = item ? ItemManager::getInstance()->findItemTemplete(item->getItemID()) : nullptr;
    if (!t) return;
    uint16_t id = item->getItemID();
    // All four conditions are needed for the chooser: a stack of 5 with id 25071 opens it, a stack
    // of 4 uses one right away.
    if (t->getItemType() == ITEM_TYPE_OTHER && id >= kPillFirst && id <= kPillLast && t->getItemStack() &&
        item->getItemNumber() > kMoreThanOne)
        openChooser(item->getItemNumber(), true);
    else
        QZ_ShopManager::getInstance()->cs_dan_eat(id, 1);
}

void QZ_NodeItemUnit::onPreciousInlayClicked(engine::Ref*) {
    if (QZ_LayerPreciousList* list = engine::findAncestor<QZ_LayerPreciousList>(this)) {
        // Shares its list with the gem material choice in onChooseClicked, but reports through a
        // different callback.
        list->inlayCallback(m_itemUID);
        popNextFrame(list);
    }
}

void QZ_NodeItemUnit::onRecastClicked(engine::Ref*) {
    // The reset screen stays open; it only learns which item was clicked.
    if (QZ_LayerTreasureSell* reset = engine::findAncestor<QZ_LayerTreasureSell>(this)) reset->clickReset(m_itemUID);
}

void QZ_NodeItemUnit::onOpenManyBox(int32_t count) {
    ItemData* item = currentItem();
    // The item is looked up again because it may have changed since the chooser opened. A count of
    // zero or less is refused before the wait message; the count must also fit in 16 bits, as the
    // cast would wrap 65536 to 0.
    if (!item || count <= 0) return;
    wait(kShopWaitSeconds, " ");
    QZ_ShopManager::getInstance()->cs_box_item_multi(item->getItemID(), static_cast<uint16_t>(count));
}

void QZ_NodeItemUnit::useRebornPill(int32_t count) {
    ItemData* item = currentItem();
    if (!item || count <= 0) return;
    wait(kShopWaitSeconds, " ");
    // Same request as a single use in onUseClicked, which passes 1; the limits on count are those
    // of onOpenManyBox.
    QZ_ShopManager::getInstance()->cs_dan_eat(item->getItemID(), static_cast<uint16_t>(count));
}
