// One world boss of the event dungeons: its state, the player's state in the running round, the
// current damage ranking and the report of the last round.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Game/Dungeon/QZ_EventLastReport.h"
#include "engine/Array.h"
#include "engine/Ref.h"

// Records 0 (event id 1) and 2 (event id 2) of the event manager's list. The last-fight report
// lives in a local file per server and boss (saveRank / loadRank): on disk only as its enciphered
// ".xb" twin.
class QZ_EventData : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QZ_EventData)
    QZ_EventData();
    ~QZ_EventData() override;
    bool init() { return true; }

    QZ_PROPERTY(uint8_t, EventID)
    // The boss fight runs now.
    QZ_PROPERTY(bool, IsOpen)
    QZ_PROPERTY(uint64_t, MaxHp)
    QZ_PROPERTY(uint16_t, bossLevel)
    QZ_PROPERTY(bool, IsBuffed)
    // Damage bonus in percent.
    QZ_PROPERTY(uint16_t, BuffNum)
    // Reinforcement bonus in percent: 100 while offline play is on, else 0.
    QZ_PROPERTY(uint16_t, BuffNumYuanJun)
    QZ_PROPERTY(uint64_t, CurHp)
    QZ_PROPERTY(uint64_t, CurHarm)
    // The player's damage rank, as wide as the wire's u32.
    QZ_PROPERTY(uint32_t, CurRank)
    // Server time from which the player may fight again; 0 or less when alive.
    QZ_PROPERTY(int32_t, RebornTime)
    // Id of the locally held report, sent with the last-fight request.
    QZ_PROPERTY(int32_t, CurSaveInfoID)
    QZ_PROPERTY(int32_t, BeginTime)

public:
    const std::string& getEventName() const { return m_eventName; }
    void setEventName(const std::string& name) { m_eventName = name; }
    // The current damage ranking (QZ_EventHarm), best first.
    engine::Array* getHarmList() const { return m_harmList; }
    QZ_EventLastReport* getEventLastReport() { return &m_report; }
    bool getIsOfflinePlay() const { return m_offlinePlay; }
    // Also sets BuffNumYuanJun: 100 when on, 0 when off.
    void setIsOfflinePlay(bool on);

    // "%s%dservereventrank%d.xml" of the writable folder, the current server and the event id.
    std::string rankFileName() const;
    // Writes the report file (see QZ_EventData.cpp); false when nothing new reached the disk.
    bool saveRank();
    // Reads the report file, enciphered twin first; nothing happens when it cannot be read.
    void loadRank();

private:
    std::string m_eventName;
    engine::Array* m_harmList;  // retained
    QZ_EventLastReport m_report;
    bool m_offlinePlay = false;
};
