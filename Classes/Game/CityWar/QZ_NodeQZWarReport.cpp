/*
 * Shows one fight as two mirrored sides and asks for its replay on a click. Everything is filled
 * once in init from the fight record; only the replay id is kept, for the click handler. Both
 * sides go through the same showSide, each with its own Side struct of bound nodes.
 */
#include "Game/CityWar/QZ_NodeQZWarReport.h"

#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/CityWar/QZWarKit.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

using GuildScreenKit::setText;
using GuildScreenKit::show;

QZ_NodeQZWarReport* QZ_NodeQZWarReport::create(const p_alliance_fight_record* fight) {
    auto* row = new QZ_NodeQZWarReport();
    return engine::autoreleasedIfInit(row, row->init(fight));
}

// Releases the bound nodes of one side. The references from std::ref let the loop work on the
// struct's own pointers and not on copies.
void QZ_NodeQZWarReport::releaseSide(Side& s) {
    for (engine::Node*& n : {std::ref(s.ger), std::ref(s.head), std::ref(s.maskDead), std::ref(s.textDead)})
        engine::safeRelease(n);
    engine::safeRelease(s.name);
    engine::safeRelease(s.power);
}

// m_root is left out, since it is readInto's return value and not a node bound by name.
QZ_NodeQZWarReport::~QZ_NodeQZWarReport() {
    releaseSide(m_atk);
    releaseSide(m_def);
    engine::safeRelease(m_pNodeSize);
    engine::safeRelease(m_pReplayMenu);
    engine::safeRelease(m_pReplayText);
}

bool QZ_NodeQZWarReport::init(const p_alliance_fight_record* fight) {
    if (!QZ_LayerWindow::init()) return false;
    m_root = QZ_LayoutFile::readInto(this, kLayout, this);
    // No fight is not a failure: the content is hidden and init still succeeds, so create returns
    // a usable, empty row.
    if (!fight) {
        show(m_root, false);
        return true;
    }
    show(m_root, true);
    // Id 0 means there is no replay, and the replay menu and its text are then both hidden.
    m_replayId = fight->replay_id;
    show(m_pReplayMenu, m_replayId != 0);
    show(m_pReplayText, m_replayId != 0);
    showSide(m_atk, fight->atk_role_id, fight->atk_ger_type_id, fight->atk_ger_quality, fight->winner == 1,
             fight->atk_name, fight->atk_power);
    showSide(m_def, fight->def_role_id, fight->def_ger_type_id, fight->def_ger_quality, fight->winner == 2,
             fight->def_name, fight->def_power);
    return true;
}

// Fills one side. A role id of 0 means nobody fought there: the general's node is hidden and the
// rest of the side is left as the layout made it.
void QZ_NodeQZWarReport::showSide(Side& s, uint32_t roleId, uint16_t gerType, uint8_t quality, bool dead,
                                  const std::string& name, uint64_t power) {
    show(s.ger, roleId != 0);
    if (roleId == 0) return;
    QZWarKit::putCard(s.head, gerType, quality);
    show(s.maskDead, dead);
    show(s.textDead, dead);
    setText(s.name, name);
    setText(s.power, std::to_string(power));
}

bool QZ_NodeQZWarReport::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pReplayMenu", engine::Node*, m_pReplayMenu);
    QZ_BIND_MEMBER("m_pReplayText", engine::Node*, m_pReplayText);
    // The plain names belong to the attacker and those ending in "Other" to the defender. Swapping
    // a pair would show a general's data on the wrong side.
    QZ_BIND_MEMBER("m_pNodeGer", engine::Node*, m_atk.ger);
    QZ_BIND_MEMBER("m_pHead", engine::Node*, m_atk.head);
    QZ_BIND_MEMBER("m_pMaskDead", engine::Node*, m_atk.maskDead);
    QZ_BIND_MEMBER("m_pTextDead", engine::Node*, m_atk.textDead);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_atk.name);
    QZ_BIND_MEMBER("m_pFightNum", engine::LabelTTF*, m_atk.power);
    QZ_BIND_MEMBER("m_pNodeGerOther", engine::Node*, m_def.ger);
    QZ_BIND_MEMBER("m_pHeadOther", engine::Node*, m_def.head);
    QZ_BIND_MEMBER("m_pMaskDeadOther", engine::Node*, m_def.maskDead);
    QZ_BIND_MEMBER("m_pTextDeadOther", engine::Node*, m_def.textDead);
    QZ_BIND_MEMBER("m_pNameOther", engine::LabelTTF*, m_def.name);
    QZ_BIND_MEMBER("m_pFightNumOther", engine::LabelTTF*, m_def.power);
    return false;
}

engine::SEL_MenuHandler QZ_NodeQZWarReport::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onReplayClick", QZ_NodeQZWarReport::onReplayClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeQZWarReport::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The index is set to -1 before the request goes out, so keep this order. The handler does not
// check the id; it relies on init hiding the menu when the id is 0.
void QZ_NodeQZWarReport::onReplayClick(engine::Ref*) {
    QZ_QZWarData* war = QZ_QZWarData::getInstance();
    war->setCurReplayIndex(-1);
    war->cs_alliance_view_replay(m_replayId);
}
