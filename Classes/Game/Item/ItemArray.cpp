/*
 * Creates the lists and appends to them in bulk.
 */
#include "Game/Item/ItemArray.h"

ItemArray* ItemArray::create() {
    auto* a = new ItemArray();
    a->autorelease();
    return a;
}

void ItemArray::append(const std::vector<ItemData*>& list, bool reversed) {
    m_data.reserve(m_data.size() + list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        ItemData* item = reversed ? list[list.size() - 1 - i] : list[i];
        // Unlike adopt, this leaves the caller's own reference untouched, so the list takes
        // another.
        item->retain();
        m_data.push_back(item);
    }
    changed();
}
