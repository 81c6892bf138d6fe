// A shop encounter of the adventure map.
#pragma once

#include "Game/Campaign/QZ_ExplorerData.h"
#include "engine/Array.h"

// TODO: stand-in; the shops' subsystem fills the goods list and the bought counts from the shop
// replies. The shop id (getShop) and the refresh time (getCloseTime) are the record's.
class QZ_ExplorerShop : public QZ_ExplorerData {
public:
    ENGINE_CREATE_FUNC(QZ_ExplorerShop)
    QZ_ExplorerShop() : m_goods(engine::Array::create()) { m_goods->retain(); }
    ~QZ_ExplorerShop() override { m_goods->release(); }

    QZ_PROPERTY(bool, IsInit)

public:
    // The goods entries (QZ_ExplorerShopItemData) in the server's order.
    engine::Array* getShopItemArray() const { return m_goods; }

private:
    engine::Array* m_goods;
};
