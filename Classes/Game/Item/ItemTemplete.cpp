#include "Game/Item/ItemTemplete.h"

#include <cmath>

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Game/Item/ItemData.h"

// The attributes are taken in this order only: an attribute out of it stops every later take
// (so a row written "Type", "Id" gets only its type). "Stack" is true unless exactly "false".
// Each "Attribute" child gives "Type" and "Value" (0 when absent); a repeated type overwrites.
void ItemTemplete::readRow(const xmlNode* row) {
    m_BreakThroughID = 0;
    QZ_XmlAttrCursor c(row);
    c.take("Id", m_ItemID);
    c.take("Type", m_ItemType);
    c.take("Name", name);
    c.take("Desc", desc);
    c.take("Icon", icon);
    c.take("Card", card);
    c.take("Star", m_ItemStar);
    c.take("RankMax", m_ItemRankMax);
    c.take("Cost", m_ItemCost);
    c.take("Stack", m_ItemStack, QZ_XmlBool::NotFalse);
    c.take("ComposeItemID", m_ComposeItemID);
    c.take("ComposeNeedNum", m_ComposeNum);
    c.take("ComposeCommonMaxNum", m_ComposeCommonMaxNum);
    c.take("newItemID", m_NewItemID);
    c.take("breakthroughID", m_BreakThroughID);
    c.take("newItemID1", m_EvolutionDestId);
    c.take("breakthroughID1", m_EvolutionCostId);
    c.take("stone", m_MaxHoleNum);
    c.take("nextstone", m_NextStone);
    for (xmlNode* attr : QZ_XmlElements(row, "Attribute")) {
        uint16_t type = 0;
        int32_t value = 0;
        QZ_XmlAttrCursor a(attr);
        a.take("Type", type);
        a.take("Value", value);
        setAttribute(static_cast<eItem_Attribute_Type>(type), value);
    }
}

// The stored value (0 when the map lacks the type) at that level and rank.
float ItemTemplete::getAtrribute(eItem_Attribute_Type type, uint8_t level, uint8_t rank) const {
    auto it = atrributeMap.find(type);
    float base = it == atrributeMap.end() ? 0.0f : static_cast<float>(it->second);
    return calculateAttribute(type, level, rank, base);
}

float ItemTemplete::getAtrribute(eItem_Attribute_Type type, const ItemData* item) const {
    auto it = atrributeMap.find(type);
    float base = it == atrributeMap.end() ? 0.0f : static_cast<float>(it->second);
    return calculateAttribute(type, item, base);
}

// Types 1 and 2 grow with level and rank: base x (1 + 0.1 (level - 1)) x 4^(0.1 rank), in double
// precision; every other type is returned unchanged.
float ItemTemplete::calculateAttribute(eItem_Attribute_Type type, uint8_t level, uint8_t rank, float base) {
    if (type != eItem_Attribute_ATK && type != eItem_Attribute_HP) return base;
    double v = static_cast<double>(base) * (1.0 + 0.1 * (static_cast<int>(level) - 1)) * std::pow(4.0, 0.1 * rank);
    return static_cast<float>(v);
}

// Without an item the base is returned unchanged.
float ItemTemplete::calculateAttribute(eItem_Attribute_Type type, const ItemData* item, float base) {
    if (!item) return base;
    return calculateAttribute(type, item->getItemLevel(), item->getItemRank(), base);
}
