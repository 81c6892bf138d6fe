#include "Game/Team/QZ_TeamData.h"

#include "Game/General/GerData.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "engine/Log.h"

namespace {
QZ_TeamData* g_instance = nullptr;
}

QZ_TeamData* QZ_TeamData::getInstance() {
    if (!g_instance) g_instance = new QZ_TeamData();
    return g_instance;
}

void QZ_TeamData::destroyInstance() { engine::safeRelease(g_instance); }

QZ_TeamData::QZ_TeamData() {
    for (int i = 0; i < kLieutenants; ++i) m_pLieutenantArray.push_back(new LieutenantData());
}

QZ_TeamData::~QZ_TeamData() {
    for (auto* l : m_pLieutenantArray) l->release();
}

bool QZ_TeamData::checkInTeam(GerData* ger) const {
    if (!ger) return false;
    if (getGerPosByGerID(ger->getGerID()) < kPositions) return true;
    for (int i = 0; i < kUsedLieutenants; ++i) {
        GerData* g = m_pLieutenantArray[i]->getGer();
        if (g && g->getGerID() == ger->getGerID()) return true;
    }
    return false;
}

uint64_t QZ_TeamData::getFightPower() const {
    uint64_t total = 0;
    for (const TeamDataStruct& pos : m_pTeamPos)
        if (pos.getGer()) total += pos.getGer()->getGerFightPower();
    return total;
}

void QZ_TeamData::setSlotGer(int pos, GerData* ger) {
    if (pos >= 0 && pos < kPositions) m_pTeamPos[pos].setGer(ger);
}

void QZ_TeamData::setLieutenantGer(int pos, GerData* ger) {
    if (pos >= 0 && pos < kLieutenants) m_pLieutenantArray[pos]->setGer(ger);
}

uint8_t QZ_TeamData::getGerPosByGerID(uint64_t gerUID) const {
    for (int i = 0; i < kPositions; ++i) {
        GerData* ger = m_pTeamPos[i].getGer();
        if (ger && ger->getGerID() == gerUID) return static_cast<uint8_t>(i);
    }
    return kPositions;
}

namespace {
// The bag item for a position's slot change, or null after the log line.
ItemData* itemForPosition(uint8_t gerPos, uint64_t itemUID) {
    ItemData* item = ItemManager::getInstance()->getItemDataByUID(itemUID);
    if (item && gerPos < QZ_TeamData::kPositions) return item;
    engine::log("equipUpByItemUID failed. gerPos:%d itemUID:%llu", gerPos, static_cast<unsigned long long>(itemUID));
    return nullptr;
}
}  // namespace

bool QZ_TeamData::equipUpByItemUID(uint8_t gerPos, uint64_t itemUID) {
    ItemData* item = itemForPosition(gerPos, itemUID);
    if (!item) return false;
    int pos = item->getItemPos();
    if (pos < 1 || pos > TeamDataStruct::kItemSlots) {
        engine::log("item equip position unkown, itemPos:%d gerPos:%d", pos, gerPos);
        return false;
    }
    if (pos <= 6) m_pTeamPos[gerPos].setItem(pos, item);
    return true;
}

bool QZ_TeamData::equipDownByItemUID(uint8_t gerPos, uint64_t itemUID) {
    ItemData* item = itemForPosition(gerPos, itemUID);
    if (!item) return false;
    int pos = item->getItemPos();
    if (pos < 1 || pos > 6) {
        engine::log("item equip position unkown, itemPos:%d gerPos:%d", pos, gerPos);
        return false;
    }
    m_pTeamPos[gerPos].setItem(pos, nullptr);
    return true;
}

bool QZ_TeamData::equipUpLiByItemUID(uint8_t entry, uint64_t itemUID) {
    ItemData* item = ItemManager::getInstance()->getItemDataByUID(itemUID);
    if (!item || entry >= kLieutenants) return false;
    LieutenantData* l = m_pLieutenantArray[entry];
    switch (item->getItemPos()) {
        case 1: l->setEquip1(item); return true;
        case 2: l->setEquip2(item); return true;
        case 3: l->setEquip3(item); return true;
        default: return false;
    }
}

bool QZ_TeamData::equipDownLiByItemUID(uint8_t entry, ItemData* item) {
    if (!item || entry >= kLieutenants) return false;
    LieutenantData* l = m_pLieutenantArray[entry];
    switch (item->getItemPos()) {
        case 1: l->setEquip1(nullptr); return true;
        case 2: l->setEquip2(nullptr); return true;
        case 3: l->setEquip3(nullptr); return true;
        default: return false;
    }
}

int QZ_TeamData::IsUnLockDestiny(QZ_DestinyData*, TeamDataStruct*) const { return 0; }
