// One city of the map.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Common/ReplyReader.h"
#include "engine/Ref.h"

class CB_CityInfo : public engine::Ref {
public:
    // The fewest bytes one entry takes on the wire.
    static constexpr uint32_t kWireBytes = 23;
    static CB_CityInfo* create() { return engine::autoreleased(new CB_CityInfo()); }

    QZ_PROPERTY(uint32_t, ServerID)  // owner's server id
    QZ_PROPERTY(uint32_t, CityID)  // city id
    QZ_PROPERTY(uint32_t, OwnerGuildID)  // owner guild id (0: no owner)
    QZ_PROPERTY(uint32_t, MaxAucttionPrice)  // highest bid (rice; 0: none)
    QZ_PROPERTY(bool, IsFighting)  // is fighting
    QZ_PROPERTY(uint32_t, DefenceNum)  // defender count

public:
    const std::string& getOwnerGuildName() const { return m_ownerGuildName; }
    void setOwnerGuildName(const std::string& v) { m_ownerGuildName = v; }

    // Wire order: u32 city id, u32 owner guild id, string owner guild name, u32 highest bid, u32 owner's server
    // id, u8 is fighting, u32 defender count. True when every field was read.
    bool query(ReplyReader& r) {
        r.u32(m_CityID);
        r.u32(m_OwnerGuildID);
        r.str(m_ownerGuildName);
        r.u32(m_MaxAucttionPrice);
        r.u32(m_ServerID);
        r.flag(m_IsFighting);
        r.u32(m_DefenceNum);
        return r.ok();
    }

private:
    std::string m_ownerGuildName;
};
