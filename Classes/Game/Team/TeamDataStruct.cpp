#include "Game/Team/TeamDataStruct.h"

#include "Game/General/GerData.h"
#include "Game/Item/ItemData.h"

void TeamDataStruct::setGer(GerData* ger) {
    engine::safeRetain(ger);
    engine::safeRelease(m_ger);
    m_ger = ger;
}

void TeamDataStruct::setItem(int pos, ItemData* item) {
    if (pos < 1 || pos > kItemSlots) return;
    engine::safeRetain(item);
    engine::safeRelease(m_items[pos]);
    m_items[pos] = item;
}

void TeamDataStruct::clear() {
    engine::safeRelease(m_ger);
    for (auto*& item : m_items) engine::safeRelease(item);
}
