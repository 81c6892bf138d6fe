#include "Game/Item/QZ_LayerListItemSale.h"

#include "Game/Item/ItemManager.h"

void QZ_LayerListItemSale::refreshCount() {
    m_marked = 0;
    for (ItemData* item : *ItemManager::getInstance()->itemDataArray)
        if (item->getReadyForSell()) ++m_marked;
}
