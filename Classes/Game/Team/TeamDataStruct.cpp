/*
 * Keeps one position's general and items, turning 1-based item positions into array indexes.
 */
#include "Game/Team/TeamDataStruct.h"

#include <utility>

#include "Game/General/GerData.h"
#include "Game/Item/ItemData.h"

void TeamDataStruct::setGer(GerData* ger) { engine::assignRetained(m_ger, ger); }

ItemData* TeamDataStruct::getItem(int itemPos) const {
    // Position 11 reads m_items[10]; position 0 gives nullptr.
    return itemPos >= 1 && itemPos <= team_ids::kItemSlots ? m_items[itemPos - 1] : nullptr;
}

bool TeamDataStruct::setItem(int itemPos, ItemData* item) {
    if (itemPos < 1 || itemPos > team_ids::kItemSlots) return false;
    engine::assignRetained(m_items[itemPos - 1], item);
    return true;
}

void TeamDataStruct::clear() {
    engine::safeRelease(m_ger);
    for (ItemData*& item : m_items) engine::safeRelease(item);
}

// Only pointers change hands, so each reference moves with its pointer and no count has to change.
void TeamDataStruct::swap(TeamDataStruct& other) {
    std::swap(m_ger, other.m_ger);
    std::swap(m_items, other.m_items);
}
