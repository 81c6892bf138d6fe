/*
 * Fills one fighter's row in a duel schedule and works out whether to show the lost mark. create
 * passes a new row to init, which retains both records, reads the layout so that the binding
 * callback can set the label and node pointers, and then refreshes. The refresh asks hasLost,
 * which replays the duels fought so far and compares each result with the fighter's role id. The
 * row offers no click handlers.
 */
#include "Game/CityWar/QZ_NodeCityBattleFightInfomation.h"

#include <algorithm>

#include "Common/QZ_Format.h"
#include "Game/CityWar/CB_FightInfomation.h"
#include "Game/CityWar/CB_FighterInfo.h"
#include "Game/CityWar/CB_Replay.h"
#include "Game/CityWar/CityBattleKit.h"
#include "Game/CityWar/CityBattleLists.h"
#include "Game/CityWar/QZ_LayerCityBattleFightInfomation.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

using namespace CityBattleKit;

QZ_NodeCityBattleFightInfomation* QZ_NodeCityBattleFightInfomation::create(CB_FighterInfo* fighter,
                                                                           CB_FightInfomation* info) {
    auto* row = new QZ_NodeCityBattleFightInfomation();
    return engine::autoreleasedIfInit(row, row->init(fighter, info));
}

QZ_NodeCityBattleFightInfomation::~QZ_NodeCityBattleFightInfomation() {
    engine::safeRelease(m_fighter);
    engine::safeRelease(m_info);
    // The element type is spelled out because the list mixes LabelTTF and Node pointers, from
    // which a bare braced list cannot deduce one type.
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pFighterPower, m_pName, m_pNodeHead, m_pNodeFailed})
        engine::safeRelease(n);
}

bool QZ_NodeCityBattleFightInfomation::init(CB_FighterInfo* fighter, CB_FightInfomation* info) {
    if (!QZ_LayerWindow::init()) return false;
    engine::assignRetained(m_fighter, fighter);
    engine::assignRetained(m_info, info);
    QZ_LayoutFile::readInto(this, QZ_LayerCityBattleFightInfomation::kRowLayout, this);
    onResetWnd();
    return true;
}

bool QZ_NodeCityBattleFightInfomation::hasLost() const {
    if (!m_fighter || !m_info) return false;
    engine::Array* duels = m_info->getReplayList();
    // Capping by the list length keeps the index valid once the schedule has run out: if
    // currentDuel gives 5 and 3 duels are listed, only 0 to 2 are read.
    uint32_t fought = std::min<uint32_t>(currentDuel(m_info->getStartTime(), m_info->getIntervalTime()), duels->count());
    uint32_t role = m_fighter->getRoleID();
    bool lost = false;
    for (uint32_t i = 0; i < fought; ++i) {
        auto* d = CityBattleLists::at<CB_Replay>(duels, i);
        engine::log("AttackID is %d , DefenceID is %d , RoleID is %d , isWin is %d ", static_cast<int>(d->getAttackRoleID()),
                    static_cast<int>(d->getDefenceRoleID()), static_cast<int>(role), d->getIsWin() ? 1 : 0);
        // The win flag is the attacker's. For role 7, attacking with the flag 0 or defending with
        // it 1 is a loss; duels between other roles change nothing.
        if ((d->getAttackRoleID() == role && !d->getIsWin()) || (d->getDefenceRoleID() == role && d->getIsWin())) {
            engine::log("::::::true ");
            // The mark sticks, so a later win does not clear it. The loop still runs on, which
            // logs each fought duel.
            lost = true;
        }
    }
    engine::log("::::::%d ", lost ? 1 : 0);
    return lost;
}

void QZ_NodeCityBattleFightInfomation::onResetWnd() {
    // Hidden before the early return, so a row without a fighter shows no mark.
    show(m_pNodeFailed, false);
    if (!m_fighter) return;
    if (hasLost()) show(m_pNodeFailed, true);
    setText(m_pName, m_fighter->getName());
    setText(m_pFighterPower, QZ_Format::fill("%d", m_fighter->getFightPower()));
    addFace(m_pNodeHead, m_fighter->getTitle(), m_fighter->getIsMale());
}

bool QZ_NodeCityBattleFightInfomation::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pFighterPower", engine::LabelTTF*, m_pFighterPower);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pNodeHead", engine::Node*, m_pNodeHead);
    QZ_BIND_MEMBER("m_pNodeFailed", engine::Node*, m_pNodeFailed);
    return false;
}

engine::SEL_MenuHandler QZ_NodeCityBattleFightInfomation::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeCityBattleFightInfomation::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                          const std::string&) {
    return nullptr;
}
