/*
 * Fills one list row from a replay record and its fight information, and asks the server for the
 * replay when the show button is pressed. create goes through init, which keeps both records,
 * reads the layout so that the binding callbacks set the label pointers, and then writes the texts
 * through those pointers. A press registers for the reply, raises the wait mask and sends the
 * request; the reply handler undoes the first two.
 */
#include "Game/CityWar/QZ_NodeCityBattleRecord.h"

#include "Common/QZ_ReplyManager.h"
#include "Game/CityWar/CB_FightInfomation.h"
#include "Game/CityWar/CB_Replay.h"
#include "Game/CityWar/CityBattleKit.h"
#include "Game/CityWar/CityBattleMessages.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/CityWar/QZ_LayerCityBattleRecord.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

using namespace CityBattleKit;

namespace {
constexpr float kWait = 20;
}

QZ_NodeCityBattleRecord* QZ_NodeCityBattleRecord::create(CB_Replay* replay, CB_FightInfomation* info) {
    auto* row = new QZ_NodeCityBattleRecord();
    return engine::autoreleasedIfInit(row, row->init(replay, info));
}

QZ_NodeCityBattleRecord::~QZ_NodeCityBattleRecord() {
    // Replies are dropped before the members go, so the manager keeps no callback into a destroyed
    // row.
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_replay);
    engine::safeRelease(m_info);
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pAttackName, m_pDefenceName, m_pName, m_pSuccess})
        engine::safeRelease(n);
}

bool QZ_NodeCityBattleRecord::init(CB_Replay* replay, CB_FightInfomation* info) {
    if (!QZ_LayerWindow::init()) return false;
    engine::assignRetained(m_replay, replay);
    engine::assignRetained(m_info, info);
    QZ_LayoutFile::readInto(this, QZ_LayerCityBattleRecord::kRowLayout, this);
    onResetWnd();
    return true;
}

void QZ_NodeCityBattleRecord::onResetWnd() {
    // Both records are needed: the server ids come from the fight information, the names from the
    // replay.
    if (!m_replay || !m_info) return;
    std::string attacker = serverName(m_info->getAttackServerID(), m_replay->getAttackName());
    std::string defender = serverName(m_info->getDefenceServerID(), m_replay->getDefenceName());
    setText(m_pAttackName, attacker);
    setText(m_pDefenceName, defender);
    // The win flag is read from the attacker's side: true repeats the attacker's text as the
    // winner, false the defender's.
    setText(m_pName, m_replay->getIsWin() ? attacker : defender);
}

void QZ_NodeCityBattleRecord::onShowClicked(engine::Ref*, unsigned int) {
    if (!m_replay) return;
    // Registering comes before sending, so the reply cannot arrive without a listener.
    QZ_Replies::registerAll(this, {CityBattleMsg::kFightReplayReply},
                            callfuncND_selector(QZ_NodeCityBattleRecord::onServerMsgRecv));
    wait(kWait);
    QZ_CityBattleData::getInstance()->cs_family_city_fight_replay(m_replay);
}

// 15232: the manager plays it; the row only lets go.
void QZ_NodeCityBattleRecord::onServerMsgRecv(engine::Node*, void*) {
    unlisten(this, CityBattleMsg::kFightReplayReply);
    unwait();
}

bool QZ_NodeCityBattleRecord::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    // The destructor releases every pointer bound here, so a newly bound member has to be added to
    // its list as well.
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pAttackName", engine::LabelTTF*, m_pAttackName);
    QZ_BIND_MEMBER("m_pDefenceName", engine::LabelTTF*, m_pDefenceName);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pSuccess", engine::Node*, m_pSuccess);
    return false;
}

engine::SEL_MenuHandler QZ_NodeCityBattleRecord::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeCityBattleRecord::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_CONTROL("onShowClicked", QZ_NodeCityBattleRecord::onShowClicked);
    return nullptr;
}
