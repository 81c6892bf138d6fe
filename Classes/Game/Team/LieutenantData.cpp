#include "Game/Team/LieutenantData.h"

#include "Game/General/GerData.h"
#include "Game/Item/ItemData.h"

LieutenantData::~LieutenantData() {
    engine::safeRelease(m_ger);
    for (auto*& item : m_equip) engine::safeRelease(item);
}

void LieutenantData::setGer(GerData* ger) {
    engine::safeRetain(ger);
    engine::safeRelease(m_ger);
    m_ger = ger;
}

void LieutenantData::setEquip(int i, ItemData* item) {
    engine::safeRetain(item);
    engine::safeRelease(m_equip[i]);
    m_equip[i] = item;
}
