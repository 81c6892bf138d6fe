// A player inside a cross-server contest match.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"

// roleID 0 is no player (a bye); the name reads " " until the match record sets it.
class QZ_OnesRole : public engine::Ref {
public:
    // The role comes back autoreleased, so a holder that keeps it must retain it; the private
    // constructor keeps other code from making one directly.
    static QZ_OnesRole* create() { return engine::autoreleased(new QZ_OnesRole()); }

    virtual uint32_t getRoleID() const { return m_roleID; }
    virtual void setRoleID(uint32_t id) { m_roleID = id; }
    virtual uint8_t getTitle() const { return m_title; }
    virtual void setTitle(uint8_t title) { m_title = title; }
    virtual uint64_t getFightPower() const { return m_fightPower; }
    virtual void setFightPower(uint64_t power) { m_fightPower = power; }
    // Eight bits wide: 255 is the highest count it holds, and 256 would be stored as 0.
    virtual uint8_t getWinCount() const { return m_winCount; }
    virtual void setWinCount(uint8_t count) { m_winCount = count; }
    // Hands back the raw byte, where QZ_OnesSupport reduces its own to a bool; a 2 set here reads
    // back as 2.
    virtual uint8_t getIsMale() const { return m_isMale; }
    virtual void setIsMale(uint8_t male) { m_isMale = male; }
    virtual uint16_t getServerID() const { return m_serverID; }
    virtual void setServerID(uint16_t id) { m_serverID = id; }

    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

private:
    QZ_OnesRole() = default;
    // One space is not an empty string, so empty() is false even before a name is set.
    std::string m_name = " ";
    uint32_t m_roleID = 0;
    uint8_t m_title = 0;
    uint64_t m_fightPower = 0;
    uint8_t m_winCount = 0;
    uint8_t m_isMale = 0;
    uint16_t m_serverID = 0;
};
