// One city in depth: owner, guarder, food, phase, buff and its bid, fight and worship lists.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Array.h"
#include "engine/Ref.h"

class ReplyReader;
class CB_RoleInfo;

class CB_CityDetail : public engine::Ref {
public:
    // city id, owner, name length, guarder, rice, phase, defenders, buff level, three counts, server
    static constexpr uint32_t kWireBytes = 45;
    static CB_CityDetail* create() { return engine::autoreleased(new CB_CityDetail()); }
    ~CB_CityDetail() override;

    QZ_PROPERTY(uint32_t, CityID)
    QZ_PROPERTY(uint32_t, OwnerGuildID)  // 0: no owner
    QZ_PROPERTY(uint32_t, ServerID)      // the owner's server
    QZ_PROPERTY(uint32_t, GuildRice)     // the owner guild's food
    QZ_PROPERTY(uint8_t, ActivityState)
    QZ_PROPERTY(uint32_t, DefenceNum)
    QZ_PROPERTY(uint32_t, BuffLevel)
    QZ_PROPERTY(uint32_t, BuffRemain)  // not on the wire: set from the buff reply
    QZ_PROPERTY(uint32_t, SumTimes)    // not on the wire

public:
    const std::string& getOwnerGuildName() const { return m_ownerGuildName; }
    CB_RoleInfo* getGuarder() const { return m_guarder; }
    engine::Array* getAuctionList() const { return m_auctions; }   // CB_AuctionInfo, rank order
    engine::Array* getProgressList() const { return m_progress; }  // CB_FightProgress
    engine::Array* getWorshipList() const { return m_worship; }    // CB_Worship

    // Wire order: u32 city id, u32 owner guild id, string owner guild name, the guarder
    // (CB_RoleInfo), u32 guild rice, u8 phase, u32 defender count, u32 buff level, u16 count and
    // CB_AuctionInfo bids, u16 count and CB_FightProgress, u16 count and CB_Worship, u32 the owner's
    // server id. Each list is emptied before it is read. True when every field was read.
    bool query(ReplyReader& r);

private:
    CB_CityDetail();
    std::string m_ownerGuildName;
    CB_RoleInfo* m_guarder;  // retained
    engine::Array* m_auctions;
    engine::Array* m_progress;
    engine::Array* m_worship;
};
