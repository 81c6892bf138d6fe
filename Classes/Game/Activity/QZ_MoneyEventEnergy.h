// One energy gift window of the money events (noon, evening, night).
#pragma once

#include <cstdint>

#include "engine/Ref.h"

// TODO: stand-in; the activities subsystem fills it from its messages.
class QZ_MoneyEventEnergy : public engine::Ref {
public:
    virtual uint32_t getStartTime() const { return m_startTime; }
    virtual void setStartTime(uint32_t v) { m_startTime = v; }
    virtual uint32_t getEnTime() const { return m_enTime; }
    virtual void setEnTime(uint32_t v) { m_enTime = v; }
    virtual uint8_t getIsGet() const { return m_isGet; }
    virtual void setIsGet(uint8_t v) { m_isGet = v; }

private:
    uint32_t m_startTime = 0;
    uint32_t m_enTime = 0;
    uint8_t m_isGet = 0;
};
