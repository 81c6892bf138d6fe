// The server list store: the servers of the account and the one the player is logged in to.
#pragma once

#include <string>

#include "engine/Ref.h"

// TODO: stand-in of the server list store; the login subsystem replaces it with the list, its
// window and the invitation code. Only the current server's id and name and the guest flag are here.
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
    // TODO: the invitation code entered before the role was created (empty when none); the login
    // screens fill it.
    const std::string& getInviteCode() const { return m_inviteCode; }
    void setInviteCode(const std::string& code) { m_inviteCode = code; }

    // Whether the logged-in account is a guest account.
    bool getIsGuest() const { return m_isGuest; }
    // TODO: set by the account login; until then by callers.
    void setIsGuest(bool guest) { m_isGuest = guest; }

private:
    QZ_ServerList() = default;
    static QZ_ServerList* s_instance;
    int m_nowServerID = 0;
    std::string m_nowServerName;
    std::string m_inviteCode;
    bool m_isGuest = false;
};
