// One forge recipe: the item that can be forged and the materials the forge consumes.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/QZ_Property.h"
#include "Game/Item/ItemForgeTempleteValue.h"
#include "engine/Ref.h"

// "xml/item_rank_god.xml", element "ger" with "item" children.
class ItemForgeTemplete : public engine::Ref {
public:
    QZ_PROPERTY(uint16_t, ItemID)

public:
    std::vector<ItemForgeTempleteValue>& getForgeValues() { return m_values; }
    const std::vector<ItemForgeTempleteValue>& getForgeValues() const { return m_values; }

private:
    std::vector<ItemForgeTempleteValue> m_values;
};
