/*
 * Supplies the member rows for the shared rank screen: setUp() gets the two layouts and the reply
 * number, and the base class works through the overrides. Each override reads the manager's list
 * directly, so no copy has to be kept in step.
 */
#include "Game/CityWar/QZ_LayerQZWarTeamRank.h"

#include "Game/CityWar/QZWarMessages.h"
#include "Game/CityWar/QZ_NodeQZWarTeamRank.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Role/QZ_RoleData.h"

namespace {
const std::vector<p_member_local>& members() { return QZ_QZWarData::getInstance()->getMemberRanks(); }
}  // namespace

QZ_LayerQZWarTeamRank* QZ_LayerQZWarTeamRank::create() {
    auto* screen = new QZ_LayerQZWarTeamRank();
    return engine::autoreleasedIfInit(screen, screen->init());
}

bool QZ_LayerQZWarTeamRank::init() {
    return setUp(kLayout, QZ_NodeQZWarTeamRank::kLayout, QZWarMsg::kMemberLocalReply);
}

unsigned QZ_LayerQZWarTeamRank::rowCount() const { return static_cast<unsigned>(members().size()); }

// The index must be below rowCount(); it is not checked. The pointer leads into the manager's
// vector and holds only until that list changes.
engine::Node* QZ_LayerQZWarTeamRank::makeRow(unsigned index) const {
    return QZ_NodeQZWarTeamRank::create(&members()[index]);
}

engine::Node* QZ_LayerQZWarTeamRank::makeOwnRow() const {
    uint32_t me = static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
    for (const p_member_local& m : members())
        if (m.role_id == me) return QZ_NodeQZWarTeamRank::create(&m);
    return nullptr;
}

// The middle of the own-row node: a size of 600 by 80 gives (300, 40).
engine::Point QZ_LayerQZWarTeamRank::ownRowPosition() const {
    engine::Size s = m_pNodeSelf ? m_pNodeSelf->getContentSize() : engine::Size();
    return engine::Point(s.width / 2, s.height / 2);
}

void QZ_LayerQZWarTeamRank::request() const { QZ_QZWarData::getInstance()->cs_alliance_member_local(); }
