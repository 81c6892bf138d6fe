/*
 * Fills a city's details from a reply and owns the guarder and the three lists it reads into. The
 * same object can be queried again, since its members are reused.
 */
#include "Game/CityWar/CB_CityDetail.h"

#include "Game/CityWar/CB_AuctionInfo.h"
#include "Game/CityWar/CB_FightProgress.h"
#include "Game/CityWar/CB_RoleInfo.h"
#include "Game/CityWar/CB_Worship.h"
#include "Game/CityWar/CityBattleLists.h"

CB_CityDetail::CB_CityDetail()
    : m_guarder(CB_RoleInfo::create()),
      m_auctions(CityBattleLists::newList()),
      m_progress(CityBattleLists::newList()),
      m_worship(CityBattleLists::newList()) {
    // create returns an autoreleased guarder, hence the retain that the destructor balances.
    m_guarder->retain();
}

CB_CityDetail::~CB_CityDetail() {
    m_guarder->release();
    for (engine::Array* a : {m_auctions, m_progress, m_worship}) {
        a->removeAllObjects();
        a->release();
    }
}

bool CB_CityDetail::query(ReplyReader& r) {
    // The reads must keep this order, since each starts where the previous one ended.
    r.u32(m_CityID);
    r.u32(m_OwnerGuildID);
    r.str(m_ownerGuildName);
    m_guarder->query(r);
    r.u32(m_GuildRice);
    r.u8(m_ActivityState);
    r.u32(m_DefenceNum);
    r.u32(m_BuffLevel);
    CityBattleLists::read<CB_AuctionInfo>(r, m_auctions, true);
    CityBattleLists::read<CB_FightProgress>(r, m_progress, true);
    CityBattleLists::read<CB_Worship>(r, m_worship, true);
    r.u32(m_ServerID);
    return r.ok();
}
