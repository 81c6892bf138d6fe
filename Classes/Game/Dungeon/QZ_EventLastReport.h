// The report of a world boss's last round: its length, the final damage ranking and the lucky
// players, kept by the boss record and in the local report file.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Array.h"

// Not reference-counted: owned by its QZ_EventData. The two lists are retained arrays of
// QZ_EventHarm (the ranking, best first) and engine::String (lucky players' names).
class QZ_EventLastReport {
public:
    QZ_EventLastReport();
    virtual ~QZ_EventLastReport();
    QZ_EventLastReport(const QZ_EventLastReport&) = delete;
    QZ_EventLastReport& operator=(const QZ_EventLastReport&) = delete;

    virtual int16_t getBossLevel() const { return m_BossLevel; }
    virtual void setBossLevel(int16_t v) { m_BossLevel = v; }
    virtual int32_t getInterValSec() const { return m_InterValSec; }
    virtual void setInterValSec(int32_t v) { m_InterValSec = v; }
    virtual uint64_t getBossMaxHp() const { return m_BossMaxHp; }
    virtual void setBossMaxHp(uint64_t v) { m_BossMaxHp = v; }

    engine::Array* getHuaInfoList() const { return m_ranking; }
    engine::Array* getLuckyRoleList() const { return m_lucky; }
    // Appends one ranking entry and one lucky name.
    void addHarm(const std::string& name, uint64_t harm);
    void addLucky(const std::string& name);

private:
    int16_t m_BossLevel = 0;
    int32_t m_InterValSec = 0;
    uint64_t m_BossMaxHp = 0;
    engine::Array* m_ranking;  // retained
    engine::Array* m_lucky;    // retained
};
