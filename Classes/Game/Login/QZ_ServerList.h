// The server list store: the servers of the account and the one the player is logged in to.
#pragma once

#include <string>

#include "engine/Ref.h"

// TODO: stand-in of the server list store; the login subsystem replaces it with the list, its
// window and the filling from the account server. Here: the current server's id and name, the
// account values of the account login, the invitation code and the guest and show-code flags,
// kept as plain state that the login screens (and tests) set.
class QZ_ServerList : public engine::Ref {
public:
    // One server of the list: its display name first.
    // TODO: the login subsystem's record (address, port, state ...).
    struct ServerRecord {
        std::string name;
        int id = 0;
    };

    static QZ_ServerList* getInstance();
    static void destroyInstance();

    virtual bool getIsGuest() const { return m_isGuest; }
    virtual void setIsGuest(bool guest) { m_isGuest = guest; }
    virtual unsigned char getIsShowCode() const { return m_isShowCode; }
    virtual void setIsShowCode(unsigned char value) { m_isShowCode = value; }

    int getNowServerID() const { return m_nowServerID; }
    // The selected server's name, or a single space when it is not known.
    std::string getNowServerName() const { return m_nowServerName.empty() ? " " : m_nowServerName; }
    // TODO: the list; until then only the current server is known (any other id has an empty name).
    ServerRecord getServerListByID(int id) const {
        ServerRecord record;
        record.id = id;
        if (id == m_nowServerID) record.name = m_nowServerName;
        return record;
    }
    void setNowServer(int id, const std::string& name) {
        m_nowServerID = id;
        m_nowServerName = name;
    }

    // The account values sent at account login: the account server's "accid" as decimal text,
    // its "valid_time", the account name and the "login_ticket".
    const std::string& getAccountId() const { return m_accountId; }
    void setAccountId(const std::string& id) { m_accountId = id; }
    int getValidTime() const { return m_validTime; }
    void setValidTime(int time) { m_validTime = time; }
    const std::string& getAccountName() const { return m_accountName; }
    void setAccountName(const std::string& name) { m_accountName = name; }
    const std::string& getLoginTicket() const { return m_loginTicket; }
    void setLoginTicket(const std::string& ticket) { m_loginTicket = ticket; }

    // The invitation code entered at role creation (empty when none).
    const std::string& getInviteCode() const { return m_inviteCode; }
    void setInviteCode(const std::string& code) { m_inviteCode = code; }

private:
    QZ_ServerList() = default;
    static QZ_ServerList* s_instance;
    int m_nowServerID = 0;
    std::string m_nowServerName;
    std::string m_accountId;
    int m_validTime = 0;
    std::string m_accountName;
    std::string m_loginTicket;
    std::string m_inviteCode;
    bool m_isGuest = false;
    unsigned char m_isShowCode = 0;
};
