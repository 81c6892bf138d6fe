/*
 * Lists the other copies of one item that can be used up to raise its rank. The table is created
 * over an empty list, and the first refresh then fills it; each later refresh collects from the
 * bag again, so changed ranks and removed copies show up.
 */
#include "Game/Item/QZ_LayerListItemEnhance.h"

#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_NodeItemUnit.h"
#include "engine/Log.h"

QZ_LayerListItemEnhance* QZ_LayerListItemEnhance::create(uint64_t itemUID) {
    QZ_LayerListItemEnhance* list = new QZ_LayerListItemEnhance();
    return engine::autoreleasedIfInit(list, list->initList(itemUID));
}

bool QZ_LayerListItemEnhance::initList(uint64_t itemUID) {
    if (!QZ_LayerWindow::init()) return false;
    // This has to precede onResetWnd, which looks the item up by this UID.
    m_itemUID = itemUID;
    readLayouts(kLayout);
    createTable();
    onResetWnd();
    return true;
}

void QZ_LayerListItemEnhance::onResetWnd() {
    m_candidates->removeAllObjects();
    ItemManager* items = ItemManager::getInstance();
    const ItemData* ranked = items->findItemData(m_itemUID);
    // If the item is no longer in the bag, the list stays empty and the reload clears the old
    // rows.
    if (ranked) {
        // For item UID 11, a copy with UID 12 at rank 0 is offered, UID 13 at rank 9 is not, and
        // 11 itself is left out.
        for (ItemData* item : *items->itemDataArray)
            if (item->getItemID() == ranked->getItemID() && item->getItemUID() != m_itemUID && item->getItemRank() != 9)
                m_candidates->addObject(item);
    }
    reloadTable();
}

QZ_NodeItemUnit* QZ_LayerListItemEnhance::makeRow(ItemData* item, unsigned) {
    return QZ_NodeItemUnit::create(ItemView::kRowRankUpMaterial, item);
}

void QZ_LayerListItemEnhance::onBackClicked(engine::Ref*, unsigned int) {
    engine::log("onCloseClicked");
    popLayer(true);
}

bool QZ_LayerListItemEnhance::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    // This list has no nodes of its own to bind, so the base class decides every name.
    return QZ_LayerItemRowList::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler QZ_LayerListItemEnhance::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerListItemEnhance::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const std::string& selectorName) {
    QZ_BIND_CONTROL("onBackClicked", QZ_LayerListItemEnhance::onBackClicked);
    return nullptr;
}
