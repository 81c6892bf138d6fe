// One duel of a city fight: the key of its fight record and who fought it.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Common/ReplyReader.h"
#include "engine/Ref.h"

class CB_Replay : public engine::Ref {
public:
    static constexpr uint32_t kWireBytes = 21;
    static CB_Replay* create() { return engine::autoreleased(new CB_Replay()); }

    QZ_PROPERTY(uint64_t, RecordUID)  // the fight record's key on the server
    QZ_PROPERTY(uint32_t, AttackRoleID)
    QZ_PROPERTY(uint32_t, DefenceRoleID)
    QZ_PROPERTY(bool, IsWin)  // the attacker won

public:
    const std::string& getAttackName() const { return m_attackName; }
    void setAttackName(const std::string& v) { m_attackName = v; }
    const std::string& getDefenceName() const { return m_defenceName; }
    void setDefenceName(const std::string& v) { m_defenceName = v; }

    // Wire order: u64 record id, u32 attacker role id, string attacker name, u32 defender role id,
    // string defender name, u8 attacker won. True when every field was read.
    bool query(ReplyReader& r) {
        r.u64(m_RecordUID);
        r.u32(m_AttackRoleID);
        r.str(m_attackName);
        r.u32(m_DefenceRoleID);
        r.str(m_defenceName);
        r.flag(m_IsWin);
        return r.ok();
    }

private:
    std::string m_attackName;
    std::string m_defenceName;
};
