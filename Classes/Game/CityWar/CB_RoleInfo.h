// The leader of a city's defence (the guarder).
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Common/ReplyReader.h"
#include "engine/Ref.h"

class CB_RoleInfo : public engine::Ref {
public:
    // The fewest bytes one entry takes on the wire.
    static constexpr uint32_t kWireBytes = 12;
    static CB_RoleInfo* create() { return engine::autoreleased(new CB_RoleInfo()); }

    QZ_PROPERTY(uint32_t, RoleID)  // role id
    QZ_PROPERTY(uint32_t, FightPower)  // fight power
    QZ_PROPERTY(bool, IsMale)  // is male
    QZ_PROPERTY(uint8_t, Title)  // title id (the head picture)

public:
    const std::string& getName() const { return m_name; }
    void setName(const std::string& v) { m_name = v; }

    // Wire order: u32 role id, string name, u32 fight power, u8 is male, u8 title id. True when every field was
    // read.
    bool query(ReplyReader& r) {
        r.u32(m_RoleID);
        r.str(m_name);
        r.u32(m_FightPower);
        r.flag(m_IsMale);
        r.u8(m_Title);
        return r.ok();
    }

private:
    std::string m_name;
};
