// One bid for a city.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Common/ReplyReader.h"
#include "engine/Ref.h"

class CB_AuctionInfo : public engine::Ref {
public:
    // The fewest bytes one entry takes on the wire.
    static constexpr uint32_t kWireBytes = 17;
    static CB_AuctionInfo* create() { return engine::autoreleased(new CB_AuctionInfo()); }

    QZ_PROPERTY(uint32_t, GuildID)  // guild id
    QZ_PROPERTY(uint32_t, AuctionPrice)  // bid price (rice)
    QZ_PROPERTY(uint32_t, ServerID)  // server id
    QZ_PROPERTY(uint8_t, GuildLevel)  // guild level

public:
    const std::string& getName() const { return m_name; }
    void setName(const std::string& v) { m_name = v; }
    const std::string& getGuildName() const { return m_guildName; }
    void setGuildName(const std::string& v) { m_guildName = v; }

    // Wire order: u32 guild id, string name, u8 guild level, u32 bid price, string guild name, u32 server id.
    // True when every field was read.
    bool query(ReplyReader& r) {
        r.u32(m_GuildID);
        r.str(m_name);
        r.u8(m_GuildLevel);
        r.u32(m_AuctionPrice);
        r.str(m_guildName);
        r.u32(m_ServerID);
        return r.ok();
    }

private:
    std::string m_name;
    std::string m_guildName;
};
