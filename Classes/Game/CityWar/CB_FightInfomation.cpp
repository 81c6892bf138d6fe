/*
 * Holds one schedule's three lists from construction to destruction and refills them from a reply.
 */
#include "Game/CityWar/CB_FightInfomation.h"

#include "Game/CityWar/CB_FighterInfo.h"
#include "Game/CityWar/CB_Replay.h"
#include "Game/CityWar/CityBattleLists.h"

CB_FightInfomation::CB_FightInfomation()
    : m_attackers(CityBattleLists::newList()),
      m_defenders(CityBattleLists::newList()),
      m_replays(CityBattleLists::newList()) {}

CB_FightInfomation::~CB_FightInfomation() {
    for (engine::Array* a : {m_attackers, m_defenders, m_replays}) {
        a->removeAllObjects();
        a->release();
    }
}

bool CB_FightInfomation::query(ReplyReader& r) {
    // A reply that ends at the result leaves both times 0 but keeps the earlier server ids and
    // lists. A nonzero result still returns true, so callers must check Result too.
    m_StartTime = 0;
    m_IntervalTime = 0;
    r.u32(m_CityID);
    if (!r.u8(m_Result) || m_Result != 0) return r.ok();
    r.u32(m_StartTime);
    r.u32(m_IntervalTime);
    r.u32(m_AttackServerID);
    r.u32(m_DefenceServerID);
    CityBattleLists::read<CB_FighterInfo>(r, m_defenders, false);
    CityBattleLists::read<CB_FighterInfo>(r, m_attackers, false);
    CityBattleLists::read<CB_Replay>(r, m_replays, false);
    return r.ok();
}
