/*
 * Lists the treasures that can be given up in a forge, filtered once at creation. The candidates
 * are collected before the layout is read and the table created; later refreshes only reload the
 * table, so the filter does not run again.
 */
#include "Game/Item/QZ_LayerListForgeTreasure.h"

#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_NodeItemUnit.h"

QZ_LayerListForgeTreasure* QZ_LayerListForgeTreasure::create(uint64_t forgedUID, uint64_t currentSacrificeUID) {
    QZ_LayerListForgeTreasure* list = new QZ_LayerListForgeTreasure();
    return engine::autoreleasedIfInit(list, list->initList(forgedUID, currentSacrificeUID));
}

bool QZ_LayerListForgeTreasure::initList(uint64_t forgedUID, uint64_t currentSacrificeUID) {
    if (!QZ_LayerWindow::init()) return false;
    // The forged UID has to be stored before the loop, which compares against it. The present
    // sacrifice takes no part in the filter, so it can be offered again.
    m_forgedUID = forgedUID;
    m_currentUID = currentSacrificeUID;
    ItemManager* items = ItemManager::getInstance();
    ItemArray* treasures = items->treasureArray;
    // The decrement inside the test lets an unsigned index count down safely: 3 items give 2, 1,
    // 0, and an empty list ends at once without wrapping.
    for (unsigned i = treasures->count(); i-- > 0;) {
        ItemData* item = treasures->itemAt(i);
        const ItemTemplete* t = items->findItemTemplete(item->getItemID());
        // The template test comes first because the star and rank limits are read through it.
        if (!t || item->getItemGerID() != 0 || t->getItemStar() != 5 || t->getItemRankMax() == 0 ||
            item->getItemRank() != 0 || item->getItemUID() == m_forgedUID)
            continue;
        m_candidates->addObject(item);
    }
    readLayouts(kLayout);
    createTable();
    onResetWnd();
    return true;
}

QZ_NodeItemUnit* QZ_LayerListForgeTreasure::makeRow(ItemData* item, unsigned) {
    return QZ_NodeItemUnit::create(ItemView::kRowForgeMaterial, item);
}

bool QZ_LayerListForgeTreasure::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                          engine::Node* node) {
    return QZ_LayerItemRowList::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler QZ_LayerListForgeTreasure::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerListForgeTreasure::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                    const std::string& selectorName) {
    // Closing is handled entirely by the base class.
    QZ_BIND_CONTROL("onListCloseClick", QZ_LayerItemRowList::onListCloseClick);
    return nullptr;
}
