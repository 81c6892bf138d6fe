// The emperor sign-in record of the money events.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"

// TODO: stand-in; the activities subsystem fills the record from 11946 (u8 is-signed, u8 sign day,
// u8 box taken, u8 is-emperor, string emperor name). Here the time of the last information
// request (seconds since the epoch, 0 when never asked) and the emperor's name, which the guild's
// member rows and the ladder rows compare with their names.
class QZ_MoneySignEmperor : public engine::Ref {
public:
    virtual int64_t getLastRequestTime() const { return m_lastRequestTime; }
    virtual void setLastRequestTime(int64_t v) { m_lastRequestTime = v; }
    const std::string& getEmperorName() const { return m_emperorName; }
    void setEmperorName(const std::string& v) { m_emperorName = v; }

private:
    int64_t m_lastRequestTime = 0;
    std::string m_emperorName;
};
