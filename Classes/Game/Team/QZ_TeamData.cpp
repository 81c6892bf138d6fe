#include "Game/Team/QZ_TeamData.h"

#include "Common/SendRequest.h"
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

// TODO: read 10412, 10451, 10460, 10470, 10473, 15302.
QZ_TeamData::QZ_TeamData()
    : QZ_ReplyManager("QZ_TeamData", {10412, 10451, 10460, 10470, 10473, 15302}) {}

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

void QZ_TeamData::cs_ger_pos_list() { sendEmptyRequest(10411); }
void QZ_TeamData::cs_ger_lieu_pos_list() { sendEmptyRequest(10450); }
void QZ_TeamData::cs_ger_lieu_info_list() { sendEmptyRequest(10459); }
void QZ_TeamData::cs_ger_lieu_tie_info() { sendEmptyRequest(10469); }
void QZ_TeamData::cs_ger_lieu_refresh_freetimes() { sendEmptyRequest(10472); }
void QZ_TeamData::cs_reinforcements_pos_info() { sendEmptyRequest(15301); }
