/*
 * Swaps a shop's goods list, retaining the new one before releasing the old, and finds goods by
 * linear scan; a null list leaves the old one.
 */
#include "Game/Campaign/QZ_ExplorerShop.h"

#include "Game/Shop/QZ_ExplorerShopItemData.h"

void QZ_ExplorerShop::setShopItems(engine::Array* goods) {
    if (!goods || goods == m_goods) return;
    goods->retain();
    m_goods->release();
    m_goods = goods;
}

QZ_ExplorerShopItemData* QZ_ExplorerShop::getItemByID(uint16_t sellID) const {
    for (engine::Ref* o : *m_goods) {
        auto* item = static_cast<QZ_ExplorerShopItemData*>(o);
        if (item->getSellID() == sellID) return item;
    }
    return nullptr;
}
