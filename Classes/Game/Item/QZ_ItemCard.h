// An item's large card node.
#pragma once

#include <cstdint>

#include "engine/Node.h"

// TODO: stand-in; the item subsystem draws the card of an owned item (uid) or of an item type.
// Here it only keeps both.
class QZ_ItemCard : public engine::Node {
public:
    // uid 0 for none.
    static QZ_ItemCard* create(uint64_t uid);
    void setItemID(uint16_t typeID) { m_itemID = typeID; }
    uint16_t getItemID() const { return m_itemID; }
    uint64_t getItemUID() const { return m_uid; }

private:
    uint64_t m_uid = 0;
    uint16_t m_itemID = 0;
};
