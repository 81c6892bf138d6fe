// The emperor sign-in record of the money events.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"

// TODO: stand-in; the activities subsystem fills the record from 11946. Here only the time of the
// last information request (seconds since the epoch, 0 when never asked) and the current emperor's
// name (empty when there is none), set by callers.
class QZ_MoneySignEmperor : public engine::Ref {
public:
    virtual int64_t getLastRequestTime() const { return m_lastRequestTime; }
    virtual void setLastRequestTime(int64_t v) { m_lastRequestTime = v; }

    const std::string& getEmperorName() const { return m_emperorName; }
    void setEmperorName(const std::string& name) { m_emperorName = name; }

private:
    int64_t m_lastRequestTime = 0;
    std::string m_emperorName;
};
