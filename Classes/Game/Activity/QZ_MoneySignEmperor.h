// The emperor sign-in record of the money events.
#pragma once

#include <cstdint>

#include "engine/Ref.h"

// TODO: stand-in; the activities subsystem fills the record from 11946. Here only the time of the
// last information request (seconds since the epoch, 0 when never asked).
class QZ_MoneySignEmperor : public engine::Ref {
public:
    virtual int64_t getLastRequestTime() const { return m_lastRequestTime; }
    virtual void setLastRequestTime(int64_t v) { m_lastRequestTime = v; }

private:
    int64_t m_lastRequestTime = 0;
};
