// The duel schedule of one city fight: when the duels start, how far apart, and who fights them.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "engine/Array.h"
#include "engine/Ref.h"

class ReplyReader;

class CB_FightInfomation : public engine::Ref {
public:
    static CB_FightInfomation* create() { return engine::autoreleased(new CB_FightInfomation()); }
    ~CB_FightInfomation() override;

    QZ_PROPERTY(uint8_t, Result)
    QZ_PROPERTY(uint32_t, CityID)
    QZ_PROPERTY(uint32_t, StartTime)     // server time of the first duel
    QZ_PROPERTY(uint32_t, IntervalTime)  // seconds between two duels
    QZ_PROPERTY(uint32_t, AttackServerID)
    QZ_PROPERTY(uint32_t, DefenceServerID)

public:
    engine::Array* getAttackList() const { return m_attackers; }   // CB_FighterInfo
    engine::Array* getDefenceList() const { return m_defenders; }  // CB_FighterInfo
    engine::Array* getReplayList() const { return m_replays; }     // CB_Replay, fight order

    // Start time and interval are set to 0 first. Wire order: u32 city id, u8 result (anything but
    // 0 ends the record), u32 start time, u32 interval, u32 attacker server id, u32 defender server
    // id, u16 count and CB_FighterInfo defenders, u16 count and CB_FighterInfo attackers, u16 count
    // and CB_Replay duels. Each list is emptied and refilled only when its count is present.
    // True when every field was read.
    bool query(ReplyReader& r);

private:
    CB_FightInfomation();
    engine::Array* m_attackers;
    engine::Array* m_defenders;
    engine::Array* m_replays;
};
