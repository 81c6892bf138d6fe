#include "Game/Team/LieutenantData.h"

#include "Game/General/GerData.h"
#include "Game/Item/ItemData.h"
#include "Game/Team/LiBoxTemlete.h"
#include "Game/Team/QZ_TeamData.h"

LieutenantData::~LieutenantData() {
    engine::safeRelease(m_ger);
    for (ItemData*& item : m_equips) engine::safeRelease(item);
}

LieutenantData* LieutenantData::create() { return engine::autoreleased(new LieutenantData()); }

void LieutenantData::setGer(GerData* ger) { engine::assignRetained(m_ger, ger); }
void LieutenantData::setEquip1(ItemData* item) { setEquip(1, item); }
void LieutenantData::setEquip2(ItemData* item) { setEquip(2, item); }
void LieutenantData::setEquip3(ItemData* item) { setEquip(3, item); }

void LieutenantData::setEquip(int n, ItemData* item) {
    if (n >= 1 && n <= 3) engine::assignRetained(m_equips[n - 1], item);
}

// A lieutenant counts when it has a general and its special box names that general's type.
bool LieutenantData::isActive() const {
    if (!m_ger) return false;
    LiBoxTemlete* box = QZ_TeamData::getInstance()->getLiBoxTemleteByID(getSpecialID());
    return box && box->getValue() == m_ger->getGerTypeID();
}

// The bonus the fight-power table gives the general's power (its low 32 bits); 0 without one.
int32_t LieutenantData::getFighterChange() const {
    if (!m_ger) return 0;
    return QZ_TeamData::getInstance()->getFightPowerToAddByFightPower(
        static_cast<uint32_t>(m_ger->getGerFightPower()));
}
