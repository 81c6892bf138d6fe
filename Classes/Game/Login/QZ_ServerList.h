// The server list store: the servers of the account, the ones played last, the login values
// for the game server and the server the player entered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"

class QZ_AccountReply;

// One game server of the list, in the account server's order of fields after the name.
struct QZ_ServerEntry {
    std::string name;
    int id = 0;
    std::string address;  // an address or a host name
    int port = 0;
    int status = 0;       // 1 grey, 2 green, other red
};

// A process-wide store (getInstance / destroyInstance), filled by the login screens from the
// account server's replies. The current server id is one value for the whole process: it
// survives destroyInstance (a logout).
class QZ_ServerList : public engine::Ref {
public:
    static QZ_ServerList* getInstance();
    static void destroyInstance();

    // Fills the servers, the latest ids and the ticket from "login_history", "server_list" and
    // "login_ticket" of a reply (keys of another type read as empty), clearing the guest flag.
    void initList(const QZ_AccountReply& reply);
    // After a successful account check: initList, then the account name, "accid" (an integer,
    // kept as decimal text) and "valid_time" (a decimal text); absent ones read as empty and 0.
    void keepLogin(const QZ_AccountReply& reply, const std::string& accountName);
    // The same from the three texts.
    void initList(const std::string& history, const std::string& servers, const std::string& ticket);

    // The first entry of that id, or none. Pointers stay valid until the next initList.
    const QZ_ServerEntry* getServerListByID(int id) const;
    const QZ_ServerEntry* getServerListByIndex(int index) const;
    // Latest id i, or -1 past the count (an empty history keeps one -1 and the count 0).
    int getLatestServerIDByIndex(int index) const;
    int getServerCount() const { return static_cast<int>(m_servers.size()); }
    int getLatestCount() const { return m_latestCount; }
    const std::vector<QZ_ServerEntry>& getServers() const { return m_servers; }

    static uint16_t getNowServerID() { return s_nowServerID; }
    static void setNowServerID(uint16_t id) { s_nowServerID = id; }
    // The name of the entry whose id, as a u16, is the current id; " " when there is none.
    std::string getNowServerName() const;

    virtual bool getIsGuest() const { return m_isGuest; }
    virtual void setIsGuest(bool v) { m_isGuest = v; }
    virtual uint8_t getIsShowCode() const { return m_showCode; }
    virtual void setIsShowCode(uint8_t v) { m_showCode = v; }

    const std::string& getInviteCode() const { return m_inviteCode; }
    void setInviteCode(const std::string& code) { m_inviteCode = code; }
    const std::string& getLoginTicket() const { return m_loginTicket; }
    const std::string& getAccountName() const { return m_accountName; }
    void setAccountName(const std::string& v) { m_accountName = v; }
    const std::string& getPassword() const { return m_password; }
    void setPassword(const std::string& v) { m_password = v; }
    // The "accid" number as decimal text.
    const std::string& getAccountID() const { return m_accountID; }
    void setAccountID(const std::string& v) { m_accountID = v; }
    int64_t getValidTime() const { return m_validTime; }
    void setValidTime(int64_t v) { m_validTime = v; }

private:
    QZ_ServerList();
    void readServers(const std::string& servers);
    void sortServers();

    static QZ_ServerList* s_instance;
    static uint16_t s_nowServerID;

    std::vector<QZ_ServerEntry> m_servers;
    std::vector<int> m_latestIDs;  // holds -1 alone when the history is empty
    int m_latestCount = 0;
    std::string m_loginTicket;
    std::string m_accountName;
    std::string m_password;
    std::string m_accountID;
    int64_t m_validTime = 0;
    std::string m_inviteCode;
    bool m_isGuest = false;
    uint8_t m_showCode = 0;
};
