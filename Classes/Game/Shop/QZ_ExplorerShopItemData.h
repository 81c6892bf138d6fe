// One goods entry of an explorer shop: what it sells and how often it was bought.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Made from a shop list with BuyTimes 0; the bought counts (10702) and purchases (10705) raise it.
class QZ_ExplorerShopItemData : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QZ_ExplorerShopItemData)
    bool init() { return true; }

    QZ_PROPERTY(uint16_t, SellID)
    QZ_PROPERTY(uint16_t, BuyTimes)
};
