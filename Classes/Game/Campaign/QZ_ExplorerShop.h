// A shop encounter of the adventure map.
#pragma once

#include <cstdint>

#include "Game/Campaign/QZ_ExplorerData.h"
#include "engine/Array.h"

class QZ_ExplorerShopItemData;

// The shop id is getShop, the next refresh time getCloseTime. IsInit is set once the server's
// bought counts (10702) have arrived; the goods are QZ_ExplorerShopItemData in the server's order.
class QZ_ExplorerShop : public QZ_ExplorerData {
public:
    ENGINE_CREATE_FUNC(QZ_ExplorerShop)
    QZ_ExplorerShop() : m_goods(engine::Array::create()) { m_goods->retain(); }
    ~QZ_ExplorerShop() override { m_goods->release(); }

    QZ_PROPERTY(bool, IsInit)
    QZ_PROPERTY(int32_t, Counter)

public:
    engine::Array* getShopItemArray() const { return m_goods; }
    // Keeps the new list (retained) in place of the old one.
    void setShopItems(engine::Array* goods);
    // The first goods entry (QZ_ExplorerShopItemData) with that sell id, or null.
    QZ_ExplorerShopItemData* getItemByID(uint16_t sellID) const;

private:
    engine::Array* m_goods;
};
