// One guild of the city ranking.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Common/ReplyReader.h"
#include "engine/Ref.h"

class CB_RankInfo : public engine::Ref {
public:
    // The fewest bytes one entry takes on the wire.
    static constexpr uint32_t kWireBytes = 24;
    static CB_RankInfo* create() { return engine::autoreleased(new CB_RankInfo()); }

    QZ_PROPERTY(uint32_t, Rank)  // rank
    QZ_PROPERTY(uint32_t, FamilyID)  // guild id
    QZ_PROPERTY(uint32_t, FamilyLevel)  // guild level
    QZ_PROPERTY(uint32_t, ServerID)  // server id
    QZ_PROPERTY(uint32_t, CityNum)  // city count

public:
    const std::string& getFamilyName() const { return m_familyName; }
    void setFamilyName(const std::string& v) { m_familyName = v; }
    const std::string& getOwnerName() const { return m_ownerName; }
    void setOwnerName(const std::string& v) { m_ownerName = v; }

    // Wire order: u32 rank, u32 guild id, string guild name, u32 guild level, u32 server id, string owner name,
    // u32 city count. True when every field was read.
    bool query(ReplyReader& r) {
        r.u32(m_Rank);
        r.u32(m_FamilyID);
        r.str(m_familyName);
        r.u32(m_FamilyLevel);
        r.u32(m_ServerID);
        r.str(m_ownerName);
        r.u32(m_CityNum);
        return r.ok();
    }

private:
    std::string m_familyName;
    std::string m_ownerName;
};
