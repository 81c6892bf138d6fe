#include "Game/Team/QZ_TeamData.h"

#include "Game/General/GerData.h"
#include "Game/Role/QZ_RoleData.h"

namespace {
QZ_TeamData* g_team = nullptr;
}  // namespace

QZ_TeamData* QZ_TeamData::getInstance() {
    if (!g_team) g_team = new QZ_TeamData();
    return g_team;
}

void QZ_TeamData::destroyInstance() { engine::safeRelease(g_team); }

QZ_TeamData::QZ_TeamData() {
    for (TeamDataStruct*& p : m_pTeamPos) p = new TeamDataStruct();
    for (LieutenantData*& l : m_lieutenants) l = new LieutenantData();
}

QZ_TeamData::~QZ_TeamData() {
    for (TeamDataStruct*& p : m_pTeamPos) delete p;
    for (LieutenantData*& l : m_lieutenants) l->release();
}

bool QZ_TeamData::checkInTeam(GerData* ger) const {
    if (!ger) return false;
    for (const TeamDataStruct* p : m_pTeamPos)
        if (p->getGer() && p->getGer()->getGerID() == ger->getGerID()) return true;
    for (int i = 0; i < kLieutenants; ++i) {
        GerData* g = m_lieutenants[i]->getGer();
        if (g && g->getGerID() == ger->getGerID()) return true;
    }
    return false;
}

uint64_t QZ_TeamData::getFightPower() const {
    uint64_t total = 0;
    for (const TeamDataStruct* p : m_pTeamPos)
        if (p->getGer()) total += p->getGer()->getGerFightPower();
    return total;
}

int QZ_TeamData::getLimitGerByLevel(int level) {
    if (level <= 4) return 3;
    if (level <= 14) return 4;
    if (level <= 24) return 5;
    return 6;
}

int QZ_TeamData::getLimitGer() const { return getLimitGerByLevel(QZ_RoleData::getInstance()->getLevel()); }

int QZ_TeamData::getLimitLevelByIndex(int index) {
    static const int kLevels[kBattleSlots] = {1, 2, 5, 10, 20, 30};
    return index >= 0 && index < kBattleSlots ? kLevels[index] : 99;
}

void QZ_TeamData::setSlotGer(int pos, GerData* ger) {
    if (pos >= 0 && pos < kSlots) m_pTeamPos[pos]->setGer(ger);
}

void QZ_TeamData::setSlotItem(int pos, int itemPos, ItemData* item) {
    if (pos >= 0 && pos < kSlots) m_pTeamPos[pos]->setItem(itemPos, item);
}

void QZ_TeamData::setLieutenantGer(int pos, GerData* ger) {
    if (pos >= 0 && pos < kLieutenantRecords) m_lieutenants[pos]->setGer(ger);
}
