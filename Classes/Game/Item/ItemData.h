// One owned item or stack in the player's bag.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// TODO: stand-in of the item record; the items subsystem replaces it with the full record (rank
// time, sale mark, type, experience, gem holes). Only the fields the generals read are here.
class ItemData : public engine::Ref {
    QZ_PROPERTY(uint64_t, ItemUID)
    QZ_PROPERTY(uint16_t, ItemID)
    QZ_PROPERTY(uint8_t, ItemLevel)
    QZ_PROPERTY(uint8_t, ItemRank)
    QZ_PROPERTY(uint16_t, ItemNumber)
    QZ_PROPERTY(uint64_t, ItemGerID)
    QZ_PROPERTY(uint8_t, ItemPos)
    QZ_PROPERTY(uint8_t, ItemType)

public:
    static ItemData* create(uint64_t uid, uint16_t id, uint16_t number = 1) {
        auto* item = new ItemData();
        item->m_ItemUID = uid;
        item->m_ItemID = id;
        item->m_ItemNumber = number;
        return engine::autoreleased(item);
    }
};
