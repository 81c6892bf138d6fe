#include "Game/Team/QZ_TeamData.h"

#include "Game/General/GerData.h"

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

QZ_TeamData::~QZ_TeamData() {
    for (GerData*& g : m_slots) place(g, nullptr);
    for (GerData*& g : m_lieutenants) place(g, nullptr);
}

bool QZ_TeamData::checkInTeam(GerData* ger) const {
    if (!ger) return false;
    for (GerData* g : m_slots)
        if (g && g->getGerID() == ger->getGerID()) return true;
    for (GerData* g : m_lieutenants)
        if (g && g->getGerID() == ger->getGerID()) return true;
    return false;
}

uint64_t QZ_TeamData::getFightPower() const {
    uint64_t total = 0;
    for (GerData* g : m_slots)
        if (g) total += g->getGerFightPower();
    return total;
}

void QZ_TeamData::setSlotGer(int pos, GerData* ger) {
    if (pos >= 0 && pos < kSlots) place(m_slots[pos], ger);
}

void QZ_TeamData::setLieutenantGer(int pos, GerData* ger) {
    if (pos >= 0 && pos < kLieutenants) place(m_lieutenants[pos], ger);
}
