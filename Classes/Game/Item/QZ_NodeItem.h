// An item's icon node.
#pragma once

#include <cstdint>

#include "engine/Node.h"

// TODO: stand-in; the item subsystem builds the goods icon of an item type (with its name-and-cost
// label). Here it only keeps the type.
class QZ_NodeItem : public engine::Node {
public:
    // None when the type is not in the item table.
    static QZ_NodeItem* create(unsigned short typeID);
    uint16_t getItemID() const { return m_itemID; }

private:
    uint16_t m_itemID = 0;
};
