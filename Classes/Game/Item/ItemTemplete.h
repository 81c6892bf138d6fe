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
    QZ_PROPERTY(uint16_t, ItemID)
    QZ_PROPERTY(uint8_t, ItemType)
    QZ_PROPERTY(bool, ItemStack)
    QZ_PROPERTY(uint16_t, ItemCost)
    QZ_PROPERTY(uint8_t, ItemStar)
    QZ_PROPERTY(uint8_t, ItemRankMax)
    QZ_PROPERTY(uint16_t, ComposeItemID)
    QZ_PROPERTY(uint16_t, ComposeNum)
    QZ_PROPERTY(uint16_t, NewItemID)
    QZ_PROPERTY(uint16_t, BreakThroughID)
    QZ_PROPERTY(uint16_t, ComposeCommonMaxNum)
    QZ_PROPERTY(uint16_t, EvolutionDestId)
    QZ_PROPERTY(uint16_t, EvolutionCostId)
    QZ_PROPERTY(int, MaxHoleNum)
    QZ_PROPERTY(int, NextStone)

public:
    using AttributeMap = std::map<eItem_Attribute_Type, int32_t>;

    // Autoreleased and zeroed (for code that builds templates of its own, such as tests).
    static ItemTemplete* create() { return engine::autoreleased(new ItemTemplete()); }

    std::string name;
    std::string desc;
    std::string icon;  // picture file of the small icon
    std::string card;  // picture file of the large card
    AttributeMap atrributeMap;

    const std::string& getItemName() const { return name; }
    void setItemName(const std::string& text) { name = text; }

    const AttributeMap& getAtrributeMap() const { return atrributeMap; }
    bool containsAtrribute(eItem_Attribute_Type type) const { return atrributeMap.count(type) != 0; }
    void setAttribute(eItem_Attribute_Type type, int32_t value) { atrributeMap[type] = value; }

    float getAtrribute(eItem_Attribute_Type type, uint8_t level, uint8_t rank) const;
    float getAtrribute(eItem_Attribute_Type type, const ItemData* item) const;
    static float calculateAttribute(eItem_Attribute_Type type, uint8_t level, uint8_t rank, float base);
    static float calculateAttribute(eItem_Attribute_Type type, const ItemData* item, float base);

    // Reads an "Item" row: its attributes in the table's fixed order, then its "Attribute" children.
    void readRow(const xmlNode* row);

    bool isTreasure() const { return isTreasureType(m_ItemType); }
    // Index of the quality colour of the template alone.
    int getQualityIndex() const { return m_ItemStar; }
};
