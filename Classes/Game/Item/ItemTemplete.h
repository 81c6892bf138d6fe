// An item's template row of the item table.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"

// TODO: stand-in of the item template with the fields the reward views and the banner read; the
// item subsystem's row has every column of the item table.
class ItemTemplete : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(ItemTemplete)
    bool init() { return true; }

    // Item types 20 to 23 are pieces (fragments).
    static bool isPieceType(uint8_t type) { return type >= 20 && type <= 23; }

    uint16_t getItemID() const { return m_itemID; }
    void setItemID(uint16_t id) { m_itemID = id; }
    const std::string& getItemName() const { return m_itemName; }
    void setItemName(const std::string& name) { m_itemName = name; }
    // The icon picture's path.
    const std::string& getItemIcon() const { return m_itemIcon; }
    void setItemIcon(const std::string& path) { m_itemIcon = path; }
    uint8_t getItemType() const { return m_itemType; }
    void setItemType(uint8_t type) { m_itemType = type; }
    // The star: the key of the item's colour in "quality.xml".
    uint8_t getItemStar() const { return m_itemStar; }
    void setItemStar(uint8_t star) { m_itemStar = star; }
    uint8_t getItemRankMax() const { return m_itemRankMax; }
    uint16_t getBreakThroughID() const { return m_breakThroughID; }

private:
    uint16_t m_itemID = 0;
    std::string m_itemName;
    std::string m_itemIcon;
    uint8_t m_itemType = 0;
    uint8_t m_itemStar = 0;
    uint8_t m_itemRankMax = 0;
    uint16_t m_breakThroughID = 0;
};
