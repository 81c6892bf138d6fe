#include "Game/Arena/QZ_TreasureScrambleManager.h"

#include "Common/SendRequest.h"

// TODO: read 10902.
QZ_TreasureScrambleManager::QZ_TreasureScrambleManager() : QZ_ManagerSingleton("QZ_TreasureScrambleManager", {10902}) {}

void QZ_TreasureScrambleManager::cs_plunder_info() { sendEmptyRequest(10901); }

int QZ_TreasureScrambleManager::getMaterialCount(uint16_t treasure) const {
    auto it = m_compose.find(treasure);
    return it == m_compose.end() ? 0 : static_cast<int>(it->second.size());
}

bool QZ_TreasureScrambleManager::queryMaterialUnit(uint16_t treasure, int index, uint32_t& needCount,
                                                   uint16_t& itemType) const {
    auto it = m_compose.find(treasure);
    if (it == m_compose.end() || index < 0 || index >= static_cast<int>(it->second.size())) return false;
    needCount = it->second[index].needCount;
    itemType = it->second[index].itemType;
    return true;
}
