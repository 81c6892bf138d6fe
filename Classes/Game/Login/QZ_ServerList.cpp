/*
 * Turns the comma-separated texts of a login reply into the server table and the ids played last,
 * and answers lookups on both. initList replaces both lists and the ticket, and keepLogin adds the
 * account's data on top. The lookups return pointers into the server vector, so they hold only
 * until the next initList or the end of the instance.
 */
#include "Game/Login/QZ_ServerList.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "Game/Login/QZ_AccountReply.h"
#include "engine/Log.h"

QZ_ServerList* QZ_ServerList::s_instance = nullptr;
uint16_t QZ_ServerList::s_nowServerID = 0;

namespace {

// A decimal number as atoi reads it (blanks, a sign, digits; 0 for none), clamped to int instead
// of overflowing.
int readInt(const char* p, const char* end) {
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f')) ++p;
    bool negative = false;
    // Steps past either sign, but only "-" sets the flag.
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    long long value = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        // The cap is one above INT_MAX so that "-2147483648" still comes out exact, while
        // "2147483648" is cut to INT_MAX below. Capping at each digit also keeps the product far
        // inside long long, however long the text is.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, value)));
}

// The next field of a line up to a ",": false when the line ends first.
bool field(const char*& p, const char* lineEnd, const char*& fieldStart, const char*& fieldEnd) {
    const char* comma = std::find(p, lineEnd, ',');
    // On failure p stays where it was. A line's last field has no "," after it, so the port is
    // read without this helper.
    if (comma == lineEnd) return false;
    fieldStart = p;
    fieldEnd = comma;
    p = comma + 1;
    return true;
}

}  // namespace

QZ_ServerList::QZ_ServerList() : m_latestIDs{-1} {}

QZ_ServerList* QZ_ServerList::getInstance() {
    if (!s_instance) s_instance = new QZ_ServerList();
    return s_instance;
}

void QZ_ServerList::destroyInstance() { engine::safeRelease(s_instance); }

void QZ_ServerList::initList(const QZ_AccountReply& reply) {
    initList(reply.text("login_history"), reply.text("server_list"), reply.text("login_ticket"));
}

void QZ_ServerList::keepLogin(const QZ_AccountReply& reply, const std::string& accountName) {
    initList(reply);
    m_accountName = accountName;
    int64_t accid = 0;
    // A reply without "accid" leaves the id empty instead of keeping that of the previous login.
    m_accountID = reply.integer("accid", accid) ? std::to_string(accid) : std::string();
    m_validTime = 0;
    reply.decimalText("valid_time", m_validTime);
}

void QZ_ServerList::initList(const std::string& history, const std::string& servers, const std::string& ticket) {
    // Everything is emptied first because readServers appends and may return early; a bad list
    // must not leave old servers behind.
    m_servers.clear();
    m_latestIDs.clear();
    m_latestCount = 0;
    m_isGuest = false;

    engine::log("server %s", history.c_str());
    if (history.empty()) {
        // A placeholder only: m_latestCount stays 0, so getLatestServerIDByIndex does not reach
        // it.
        m_latestIDs.push_back(-1);
    } else {
        const char* p = history.data();
        const char* end = p + history.size();
        while (true) {
            const char* comma = std::find(p, end, ',');
            // Each "," starts another id, even with nothing after it: "7,3," gives 7, 3 and 0, a
            // count of 3.
            m_latestIDs.push_back(readInt(p, comma));
            if (comma == end) break;
            p = comma + 1;
        }
        m_latestCount = static_cast<int>(m_latestIDs.size());
    }

    readServers(servers);
    sortServers();
    m_loginTicket = ticket;
}

// Lines of "status,name,id,address,port". The count is (number of "," + 1) / 4; a line without
// one of its separators ends the list there, keeping the entries before it.
void QZ_ServerList::readServers(const std::string& servers) {
    if (servers.empty()) {
        engine::log("server list num error.");
        engine::log("id 列表数据错误");
        return;
    }
    // A full line has 4 separators, so two lines give (8 + 1) / 4 = 2. A lone line with only 3
    // still gives 1, so the loop enters it and logs the missing field.
    size_t count = (static_cast<size_t>(std::count(servers.begin(), servers.end(), ',')) + 1) / 4;
    const char* p = servers.data();
    const char* end = p + servers.size();
    m_servers.reserve(count);
    for (size_t i = 0; i < count && p < end; ++i) {
        const char* lineEnd = std::find(p, end, '\n');
        const char *a = nullptr, *b = nullptr;
        QZ_ServerEntry entry;
        // The status and the name are read as one step: the line's first two separators.
        if (!field(p, lineEnd, a, b)) {
            engine::log("列表name 数据错误");
            return;
        }
        entry.status = readInt(a, b);
        if (!field(p, lineEnd, a, b)) {
            engine::log("列表name 数据错误");
            return;
        }
        entry.name.assign(a, b);
        if (!field(p, lineEnd, a, b)) {
            engine::log("列表id 数据错误");
            return;
        }
        entry.id = readInt(a, b);
        if (!field(p, lineEnd, a, b)) {
            engine::log("列表ip 数据错误");
            return;
        }
        entry.address.assign(a, b);
        // The rest of the line is the port; reading stops at the first character that is not a
        // digit, so a trailing "\r" does no harm.
        entry.port = readInt(p, lineEnd);
        m_servers.push_back(std::move(entry));
        p = lineEnd == end ? end : lineEnd + 1;
    }
}

// Highest id first: each position takes, in turn, every later entry with a greater id.
void QZ_ServerList::sortServers() {
    // Ids 3, 5, 4 become 5, 3, 4 after the first position and 5, 4, 3 after the second. Index 0 of
    // getServerListByIndex is therefore the highest id.
    for (size_t i = 0; i < m_servers.size(); ++i)
        for (size_t j = i + 1; j < m_servers.size(); ++j)
            if (m_servers[j].id > m_servers[i].id) std::swap(m_servers[i], m_servers[j]);
}

// With duplicate ids the first in sorted order is returned.
const QZ_ServerEntry* QZ_ServerList::getServerListByID(int id) const {
    for (const QZ_ServerEntry& e : m_servers)
        if (e.id == id) return &e;
    return nullptr;
}

const QZ_ServerEntry* QZ_ServerList::getServerListByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(m_servers.size())) return nullptr;
    return &m_servers[static_cast<size_t>(index)];
}

int QZ_ServerList::getLatestServerIDByIndex(int index) const {
    // The bound is m_latestCount and not the vector's size, which is 1 even when there is no
    // history.
    if (index < 0 || index >= m_latestCount) return -1;
    return m_latestIDs[static_cast<size_t>(index)];
}

// Ids are compared in their low 16 bits, the width of s_nowServerID: 70000 compares as 4464. If
// several match, the highest full id wins, as the list is sorted; with no match the name is a
// single blank.
std::string QZ_ServerList::getNowServerName() const {
    for (const QZ_ServerEntry& e : m_servers)
        if (static_cast<uint16_t>(e.id) == s_nowServerID) return e.name;
    return " ";
}
