// The state of one attack on a city.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Common/ReplyReader.h"
#include "engine/Ref.h"

class CB_FightProgress : public engine::Ref {
public:
    // The fewest bytes one entry takes on the wire.
    static constexpr uint32_t kWireBytes = 25;
    static CB_FightProgress* create() { return engine::autoreleased(new CB_FightProgress()); }

    QZ_PROPERTY(uint8_t, Type)  // type (not 0: the own guild takes part)
    QZ_PROPERTY(uint32_t, AttackNum)  // attacker count
    QZ_PROPERTY(uint32_t, DefenceNum)  // defender count
    QZ_PROPERTY(uint8_t, AttackIsMale)  // attacker is male
    QZ_PROPERTY(uint8_t, AttackTitle)  // attacker title
    QZ_PROPERTY(uint8_t, DefenceIsMale)  // defender is male
    QZ_PROPERTY(uint8_t, DefenceTitle)  // defender title
    QZ_PROPERTY(uint32_t, AttackServerID)  // attacker server id
    QZ_PROPERTY(uint32_t, DefenceServerID)  // defender server id

public:
    const std::string& getAttackName() const { return m_attackName; }
    void setAttackName(const std::string& v) { m_attackName = v; }
    const std::string& getDefenceName() const { return m_defenceName; }
    void setDefenceName(const std::string& v) { m_defenceName = v; }

    // Wire order: u8 type, string attacker name, u32 attacker count, string defender name, u32 defender count,
    // u8 attacker is male, u8 attacker title, u8 defender is male, u8 defender title, u32 attacker server id,
    // u32 defender server id. True when every field was read.
    bool query(ReplyReader& r) {
        r.u8(m_Type);
        r.str(m_attackName);
        r.u32(m_AttackNum);
        r.str(m_defenceName);
        r.u32(m_DefenceNum);
        r.u8(m_AttackIsMale);
        r.u8(m_AttackTitle);
        r.u8(m_DefenceIsMale);
        r.u8(m_DefenceTitle);
        r.u32(m_AttackServerID);
        r.u32(m_DefenceServerID);
        return r.ok();
    }

private:
    std::string m_attackName;
    std::string m_defenceName;
};
