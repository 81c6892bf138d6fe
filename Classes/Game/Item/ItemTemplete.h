// One row of the item table.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// TODO: stand-in of the item template; the items subsystem replaces it with the full row read
// from "xml/item/item.xml". Only the id, type, star and name the generals read are here.
class ItemTemplete : public engine::Ref {
    QZ_PROPERTY(uint16_t, ItemID)
    QZ_PROPERTY(uint8_t, ItemType)
    QZ_PROPERTY(uint8_t, ItemStar)
    QZ_PROPERTY(uint8_t, ItemRankMax)      // 0: the item has no ranks
    QZ_PROPERTY(uint16_t, BreakThroughID)  // 0: none

public:
    static ItemTemplete* create() { return engine::autoreleased(new ItemTemplete()); }
    std::string name;  // read directly by the screens
    const std::string& getItemName() const { return name; }
    void setItemName(const std::string& n) { name = n; }
};
