// One row of the item table: what every owned item of a template id shares.
#pragma once

#include <libxml/tree.h>

#include <cstdint>
#include <map>
#include <string>

#include "Common/QZ_Property.h"
#include "Game/Item/ItemType.h"
#include "engine/Ref.h"

class ItemData;

// An item template ("xml/item/item.xml", element "Item"), read once by the item manager. The
// four texts and the attribute map are read by the screens directly.
class ItemTemplete : public engine::Ref {
public:
    QZ_PROPERTY(uint16_t, itemID, ItemID)
    QZ_PROPERTY(uint8_t, itemType, ItemType)
    QZ_PROPERTY(bool, itemStack, ItemStack)
    QZ_PROPERTY(uint16_t, itemCost, ItemCost)
    QZ_PROPERTY(uint8_t, itemStar, ItemStar)
    QZ_PROPERTY(uint8_t, itemRankMax, ItemRankMax)
    QZ_PROPERTY(uint16_t, composeItemID, ComposeItemID)
    QZ_PROPERTY(uint16_t, composeNum, ComposeNum)
    QZ_PROPERTY(uint16_t, newItemID, NewItemID)
    QZ_PROPERTY(uint16_t, breakThroughID, BreakThroughID)
    QZ_PROPERTY(uint16_t, composeCommonMaxNum, ComposeCommonMaxNum)
    QZ_PROPERTY(uint16_t, evolutionDestId, EvolutionDestId)
    QZ_PROPERTY(uint16_t, evolutionCostId, EvolutionCostId)
    QZ_PROPERTY(int, maxHoleNum, MaxHoleNum)
    QZ_PROPERTY(int, nextStone, NextStone)

public:
    using AttributeMap = std::map<eItem_Attribute_Type, int32_t>;

    std::string name;
    std::string desc;
    std::string icon;  // picture file of the small icon
    std::string card;  // picture file of the large card
    AttributeMap atrributeMap;

    const AttributeMap& getAtrributeMap() const { return atrributeMap; }
    bool containsAtrribute(eItem_Attribute_Type type) const { return atrributeMap.count(type) != 0; }
    void setAttribute(eItem_Attribute_Type type, int32_t value) { atrributeMap[type] = value; }

    float getAtrribute(eItem_Attribute_Type type, uint8_t level, uint8_t rank) const;
    float getAtrribute(eItem_Attribute_Type type, const ItemData* item) const;
    static float calculateAttribute(eItem_Attribute_Type type, uint8_t level, uint8_t rank, float base);
    static float calculateAttribute(eItem_Attribute_Type type, const ItemData* item, float base);

    // Reads an "Item" row: its attributes in the table's fixed order, then its "Attribute" children.
    void readRow(const xmlNode* row);

    bool isTreasure() const { return isTreasureType(itemType); }
    // Index of the quality colour of the template alone.
    int getQualityIndex() const { return itemStar; }
};
