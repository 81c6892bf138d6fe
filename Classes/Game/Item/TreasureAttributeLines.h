// The attribute lines of a treasure's rank-up and forge screens.
#pragma once

#include <string>

#include "Common/DescriptionCommonUnit.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"

namespace TreasureAttributeLines {

// Calls line(type, name, decimal) for each attribute of the template's map in map order but attack
// and life and the types the item attribute description table does not name (decimal: shown as a
// percentage of hundredths).
template <class Line>
void each(const ItemTemplete* t, Line line) {
    ItemManager* items = ItemManager::getInstance();
    for (const auto& attr : t->getAtrributeMap()) {
        const uint16_t type = attr.first;
        if (type == eItem_Attribute_ATK || type == eItem_Attribute_HP) continue;
        DescriptionCommonUnit* row = items->getItemAttributeCommon(type);
        if (!row) continue;
        line(type, row->queryValue("Name")->toString(), ItemManager::isAttrValueDecimal(type), attr.second);
    }
}

}  // namespace TreasureAttributeLines
