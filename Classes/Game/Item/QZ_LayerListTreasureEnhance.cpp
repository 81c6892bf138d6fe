/*
 * Fills the hooks of the shared material choice list with the treasure data: where the rows come
 * from, which stars may serve as material and what a full selection says.
 */
#include "Game/Item/QZ_LayerListTreasureEnhance.h"

#include "Common/QZ_TextMgr.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_LayerTreasureEnhance.h"

QZ_LayerListTreasureEnhance* QZ_LayerListTreasureEnhance::create(uint64_t targetUID, engine::Array* selection) {
    QZ_LayerListTreasureEnhance* list = new QZ_LayerListTreasureEnhance();
    return engine::autoreleasedIfInit(list, list->initList(kLayout, targetUID, selection));
}

// A parent of another class is left alone and the list just closes.
void QZ_LayerListTreasureEnhance::changeItem(uint64_t uid) {
    if (auto* screen = dynamic_cast<QZ_LayerTreasureEnhance*>(getLogicParent())) screen->resetItemUID(uid);
    popNextFrame();
}

ItemArray* QZ_LayerListTreasureEnhance::source() const { return ItemManager::getInstance()->treasureArray; }

// Star 4 still passes; star 5 is kept out of the materials.
bool QZ_LayerListTreasureEnhance::offersMaterial(const ItemTemplete* t) const { return t->getItemStar() <= 4; }

std::string QZ_LayerListTreasureEnhance::fullText() const { return QZ_TextMgr::getText("10000588"); }
