// The guild manager's contribution, energy-gift and log replies. A cut reply keeps what it did
// not reach: a list is replaced only once its count was read, and only whole entries join it.
#include <ctime>
#include <string>

#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildWire.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "engine/Log.h"

using GuildPrompts::removeAll;
using GuildPrompts::toast;

namespace {
constexpr int64_t kDay = 86400;

// The day number (days since 1970-01-01) of a time's local date.
uint32_t localDayNumber(int64_t t) {
    time_t tt = static_cast<time_t>(t);
    struct tm local {};
    localtime_r(&tt, &local);
    int64_t shifted = t + local.tm_gmtoff;
    int64_t day = shifted >= 0 ? shifted / kDay : -((-shifted + kDay - 1) / kDay);
    return static_cast<uint32_t>(day);
}

uint32_t now() { return SocketClient::getInstance()->getServerTime(); }

// Entries a list of records is refilled with, once its count was read: whole entries only.
template <class Read>
bool refill(engine::Array* list, ReplyReader& r, uint32_t minBytes, Read read) {
    uint16_t count = 0;
    if (!r.u16(count)) return false;
    list->removeAllObjects();
    uint32_t n = r.bounded(count, minBytes);
    for (uint32_t i = 0; i < n; ++i) {
        engine::Ref* entry = read(r);
        if (r.ok()) list->addObject(entry);
        entry->release();
        if (r.failed()) break;
    }
    return true;
}
}  // namespace

// 13231: u8 result; for 0: u16 n, n guild-log blocks (u32 time, string text), in wire order.
void QZ_GuildDataManager::sc_family_get_log_list(ReplyReader& r) {
    uint8_t result = 1;
    if (!r.u8(result) || result != 0) return;
    refill(m_logs, r, GuildWire::kGuildLogBytes, [](ReplyReader& rr) { return GuildWire::readGuildLog(rr); });
}

bool QZ_GuildDataManager::readContributionLogs(ReplyReader& r, bool logNames) {
    return refill(m_contributionLogs, r, GuildWire::kContributionLogBytes,
                  [logNames](ReplyReader& rr) { return GuildWire::readContributionLog(rr, logNames); });
}

// 13233: u8 result; for 0: u32 last contribution day D, u16 n, n contribution type blocks, u16
// m, m contribution-log blocks. The player may contribute when today's local date differs from
// the local date of D x 86400 (both "%d|%d|%d", in 64 bits); a type read twice keeps its first
// row. 2: "30000121".
void QZ_GuildDataManager::sc_family_get_contribute_info(ReplyReader& r) {
    uint8_t result = 1;
    if (!r.u8(result)) return;
    if (result == 2) toast("30000121");
    if (result != 0) return;
    uint32_t day = 0;
    if (!r.u32(day)) return;
    setGuildLastContributionTime(day);
    setGuildCanContribution(!GuildPrompts::isToday(day));
    uint16_t types = 0;
    if (!r.u16(types)) return;
    m_contributions.clear();
    uint32_t n = r.bounded(types, GuildWire::kContributionTypeBytes);
    for (uint32_t i = 0; i < n; ++i) {
        auto* row = new QZ_GuildContributionTemplete();
        row->read(r);
        if (r.ok() && !m_contributions.contains(row->getTypeID())) m_contributions.set(row->getTypeID(), row);
        row->release();
        if (r.failed()) return;
    }
    readContributionLogs(r, false);
}

// 13237: u8 result. 0 and 4 count the daily task (0 also the achievement) and ask for the guild
// and the contribution info again, each in its own order; 6 stores today's local day number (a
// day number, as 13233 sends it, so the next check compares dates).
void QZ_GuildDataManager::sc_family_do_contribute(ReplyReader& r) {
    removeAll();
    uint8_t result = 0;
    if (!r.u8(result)) return;
    switch (result) {
        case 0:
            toast("30000113");
            cs_family_get_info();
            cs_family_get_contribute_info();
            QZ_TaskManager::getInstance()->addTime(21, 1);
            QZ_AchievementManager::getInstance()->addTime(132, 1);
            break;
        case 4:
            toast("30000117");
            QZ_TaskManager::getInstance()->addTime(21, 1);
            cs_family_get_info();
            cs_family_get_contribute_info();
            break;
        case 6:
            toast("30000119");
            setGuildLastContributionTime(localDayNumber(now()));
            setGuildCanContribution(false);
            break;
        case 1: toast("30000114"); break;
        case 2: toast("30000115"); break;
        case 3: toast("30000116"); break;
        case 5: toast("30000118"); break;
        case 7: toast("30000120"); break;
        default: break;
    }
}

// 13245: u8 result; 1 adds the gift's target to the sent list and counts the daily task 20.
void QZ_GuildDataManager::sc_family_send_role_energy(ReplyReader& r) {
    removeAll();
    uint8_t result = 0;
    if (!r.u8(result)) return;
    switch (result) {
        case 1:
            m_sentEnergy.push_back(getSendRoleID());
            QZ_TaskManager::getInstance()->addTime(20, 1);
            break;
        case 2: toast("30000098"); break;
        case 3: toast("30000099"); break;
        case 4: toast("30000100"); break;
        default: break;
    }
}

// 13247: u8 result; 1 drops the first energy giver of the name the request carried.
void QZ_GuildDataManager::sc_family_get_role_energy(ReplyReader& r) {
    removeAll();
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result == 1) {
        for (unsigned i = 0; i < m_energyGivers->count(); ++i) {
            if (static_cast<QZ_GetActivityTemplete*>(m_energyGivers->objectAtIndex(i))->getRoleName() ==
                m_energyGiverName) {
                m_energyGivers->removeObjectAtIndex(i);
                break;
            }
        }
    } else if (result == 2) {
        toast("30000101");
    } else if (result == 3) {
        toast("30000102");
    }
}

// 13249: u16 n, n x u32 role id the player sent energy to today (replaces the list).
void QZ_GuildDataManager::sc_family_get_role_send_energy_list(ReplyReader& r) {
    uint16_t count = 0;
    if (!r.u16(count)) return;
    uint32_t n = r.bounded(count, 4);
    std::vector<uint32_t> ids;
    ids.reserve(n);
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t id = 0;
        if (!r.u32(id)) break;
        ids.push_back(id);
    }
    m_sentEnergy.swap(ids);
}

// 13253: u16 n, n x string name of a member whose gift can be collected; an empty name adds none.
void QZ_GuildDataManager::sc_family_get_send_role_energy_list(ReplyReader& r) {
    uint16_t count = 0;
    if (!r.u16(count)) return;
    m_energyGivers->removeAllObjects();
    uint32_t n = r.bounded(count, 2);
    for (uint32_t i = 0; i < n; ++i) {
        std::string name;
        if (!r.str(name)) break;
        if (name.empty()) continue;
        auto* giver = new QZ_GetActivityTemplete();
        giver->setRoleName(name);
        m_energyGivers->addObject(giver);
        giver->release();
    }
}

// 13255 (push): u16 n, n contribution-log blocks (names logged); then the log is asked for.
void QZ_GuildDataManager::sc_family_update_contribute_log(ReplyReader& r) {
    readContributionLogs(r, true);
    cs_family_get_log_list();
}

QZ_GuildContributionTemplete* QZ_GuildDataManager::getContrbutionTempleteByType(uint16_t type) const {
    QZ_GuildContributionTemplete* row = m_contributions.get(type);
    if (!row) engine::log("ID:%d item not exist.", type);
    return row;
}

bool QZ_GuildDataManager::isMemberSendedEnergy(int roleId) const {
    for (uint32_t id : m_sentEnergy)
        if (static_cast<int64_t>(id) == roleId) return true;
    return false;
}
