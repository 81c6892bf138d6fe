#include "Game/Team/QZ_TeamData.h"

#include "Game/General/GerData.h"
#include "Game/Role/QZ_RoleData.h"

namespace {
QZ_TeamData* g_team = nullptr;

void place(GerData*& slot, GerData* ger) {
    if (ger) ger->retain();
    if (slot) slot->release();
    slot = ger;
}
}  // namespace

QZ_TeamData* QZ_TeamData::getInstance() {
    if (!g_team) g_team = new QZ_TeamData();
    return g_team;
}

void QZ_TeamData::destroyInstance() { engine::safeRelease(g_team); }

void TeamDataStruct::setGer(GerData* ger) { place(m_ger, ger); }

QZ_TeamData::~QZ_TeamData() {
    for (GerData*& g : m_lieutenants) place(g, nullptr);
}

bool QZ_TeamData::checkInTeam(GerData* ger) const {
    if (!ger) return false;
    for (const TeamDataStruct& s : m_slots)
        if (s.getGer() && s.getGer()->getGerID() == ger->getGerID()) return true;
    for (GerData* g : m_lieutenants)
        if (g && g->getGerID() == ger->getGerID()) return true;
    return false;
}

uint64_t QZ_TeamData::getFightPower() const {
    uint64_t total = 0;
    for (const TeamDataStruct& s : m_slots)
        if (s.getGer()) total += s.getGer()->getGerFightPower();
    return total;
}

void QZ_TeamData::setSlotGer(int pos, GerData* ger) {
    if (pos >= 0 && pos < kSlots) m_slots[pos].setGer(ger);
}

TeamDataStruct* QZ_TeamData::getTeamPos(int index) const {
    return index >= 0 && index < kSlots ? const_cast<TeamDataStruct*>(&m_slots[index]) : nullptr;
}

int QZ_TeamData::getLimitGerByLevel(int level) const {
    if (level <= 4) return 3;
    if (level <= 14) return 4;
    if (level <= 24) return 5;
    return 6;
}

int QZ_TeamData::getLimitGer() const { return getLimitGerByLevel(QZ_RoleData::getInstance()->getLevel()); }

void QZ_TeamData::setLieutenantGer(int pos, GerData* ger) {
    if (pos >= 0 && pos < kLieutenants) place(m_lieutenants[pos], ger);
}
