// The materials of an item's break-through (forge).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Ref.h"

// TODO: stand-in; the items subsystem reads the forge table.
class ItemForgeTemplete : public engine::Ref {
public:
    static ItemForgeTemplete* create(uint16_t id) {
        auto* t = new ItemForgeTemplete();
        t->m_id = id;
        return engine::autoreleased(t);
    }
    uint16_t getForgeID() const { return m_id; }
    // (item type id, needed number) per material.
    std::vector<std::pair<uint16_t, uint32_t>> materials;

private:
    uint16_t m_id = 0;
};
