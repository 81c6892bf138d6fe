// One goods entry of an explorer shop: what it sells and how often it was bought.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// TODO: stand-in of the shops' record; their subsystem fills it from the explorer shop replies.
class QZ_ExplorerShopItemData : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QZ_ExplorerShopItemData)
    bool init() { return true; }

    QZ_PROPERTY(uint16_t, SellID)
    QZ_PROPERTY(uint16_t, BuyTimes)
};
