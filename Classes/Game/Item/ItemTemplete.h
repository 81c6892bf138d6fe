// One row of the item table.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"

// TODO: stand-in row; the items subsystem reads the table. Only the fields the toolkit shows are here.
class ItemTemplete : public engine::Ref {
public:
    static ItemTemplete* create() { return engine::autoreleased(new ItemTemplete()); }

    uint16_t getItemID() const { return m_id; }
    void setItemID(uint16_t id) { m_id = id; }
    const std::string& getItemName() const { return m_name; }
    void setItemName(const std::string& name) { m_name = name; }
    // The star, the key of the item's quality colour.
    uint8_t getItemStar() const { return m_star; }
    void setItemStar(uint8_t star) { m_star = star; }

private:
    uint16_t m_id = 0;
    std::string m_name;
    uint8_t m_star = 0;
};
