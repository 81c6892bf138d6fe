/*
 * Feeds the store's runes to the shared material picker, which does the filtering, selecting and
 * row building once create() calls initList().
 */
#include "Game/Item/QZ_LayerListRuneEnhance.h"

#include "Game/Item/ItemManager.h"

QZ_LayerListRuneEnhance* QZ_LayerListRuneEnhance::create(uint64_t targetUID, engine::Array* selection) {
    QZ_LayerListRuneEnhance* list = new QZ_LayerListRuneEnhance();
    return engine::autoreleasedIfInit(list, list->initList(kLayout, targetUID, selection));
}

ItemArray* QZ_LayerListRuneEnhance::source() const { return ItemManager::getInstance()->runeArray; }
