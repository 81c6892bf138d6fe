/*
 * Offers the equipment that has at least one gem hole and passes the picked piece to the gem
 * screen. initList collects the candidates once and then builds the window from them, makeRow
 * turns a candidate into a row, and a row's choice returns through chooseCallback.
 */
#include "Game/Item/QZ_LayerPreciousEquipList.h"

#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemViewIds.h"
#include "Game/Item/QZ_LayerPrecious.h"
#include "Game/Item/QZ_NodeItemUnit.h"
#include "engine/Array.h"
#include "engine/Log.h"

QZ_LayerPreciousEquipList* QZ_LayerPreciousEquipList::create(uint64_t equipUID, QZ_LayerPrecious* gemScreen) {
    auto* list = new QZ_LayerPreciousEquipList(equipUID, gemScreen);
    return engine::autoreleasedIfInit(list, list->initList());
}

QZ_LayerPreciousEquipList::QZ_LayerPreciousEquipList(uint64_t equipUID, QZ_LayerPrecious* gemScreen)
    : QZ_LayerPreciousRowList(gemScreen), m_equipUid(equipUID) {}

bool QZ_LayerPreciousEquipList::initList() {
    if (!QZ_LayerWindow::init()) return false;
    // With an m_equipUid of 0 no piece is left out; otherwise the piece with that uid is skipped.
    for (ItemData* equip : *ItemManager::getInstance()->equipArray)
        if (equip->getMaxHoleNum() > 0 && (m_equipUid == 0 || equip->getItemUID() != m_equipUid))
            m_candidates->addObject(equip);
    build(kLayout, true);
    return true;
}

QZ_NodeItemUnit* QZ_LayerPreciousEquipList::makeRow(ItemData* item, unsigned) {
    return QZ_NodeItemUnit::create(ItemView::kRowGemEquip, item);
}

void QZ_LayerPreciousEquipList::chooseCallback(uint64_t itemUID) {
    m_chosen = itemUID;
    // Without a gem screen the choice is still kept in m_chosen.
    if (QZ_LayerPrecious* gems = getGemScreen()) gems->afterChooseEquip(itemUID);
}

void QZ_LayerPreciousEquipList::onCloseClick(engine::Ref* sender) {
    engine::log("点击了关闭");
    QZ_LayerPreciousRowList::onCloseClick(sender);
}
