// One player in a guard or fight list.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Common/ReplyReader.h"
#include "engine/Ref.h"

class CB_FighterInfo : public engine::Ref {
public:
    // The fewest bytes one entry takes on the wire.
    static constexpr uint32_t kWireBytes = 17;
    static CB_FighterInfo* create() { return engine::autoreleased(new CB_FighterInfo()); }

    QZ_PROPERTY(uint32_t, RoleID)  // role id
    QZ_PROPERTY(uint32_t, FightPower)  // fight power
    QZ_PROPERTY(bool, IsMale)  // is male
    QZ_PROPERTY(uint8_t, Title)  // title
    QZ_PROPERTY(uint8_t, DefineType)  // define type
    QZ_PROPERTY(uint32_t, Level)  // level

public:
    const std::string& getName() const { return m_name; }
    void setName(const std::string& v) { m_name = v; }

    // Wire order: u8 define type, u32 role id, string name, u32 fight power, u8 is male, u8 title, u32 level.
    // True when every field was read.
    bool query(ReplyReader& r) {
        r.u8(m_DefineType);
        r.u32(m_RoleID);
        r.str(m_name);
        r.u32(m_FightPower);
        r.flag(m_IsMale);
        r.u8(m_Title);
        r.u32(m_Level);
        return r.ok();
    }

private:
    std::string m_name;
};
