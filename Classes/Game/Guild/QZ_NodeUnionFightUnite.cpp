/*
 * Draws one fighter on the war map and starts the query for that fighter's history. init loads the
 * layout for the fighter's side and passes the fighter to setFighter, which stores it and redraws
 * through onResetWnd. A tap goes through the shared war manager, which holds the one fighter being
 * inspected; while that is set, taps on the slots do nothing.
 */
#include "Game/Guild/QZ_NodeUnionFightUnite.h"

#include "Common/QZ_Format.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_UnionWarDataManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

QZ_NodeUnionFightUnite* QZ_NodeUnionFightUnite::create(bool isOur, QZ_UnionFighter* fighter) {
    auto* slot = new QZ_NodeUnionFightUnite();
    return engine::autoreleasedIfInit(slot, slot->init(isOur, fighter));
}

QZ_NodeUnionFightUnite::~QZ_NodeUnionFightUnite() {
    // Gives back the reference taken in setFighter.
    engine::safeRelease(m_fighter);
    for (engine::Node* n : std::initializer_list<engine::Node*>{cellSize, roleIcon, m_pScore, m_pBeAttaked, m_pName,
                                                                m_pTagUnion, m_pTagNormal})
        engine::safeRelease(n);
    QZ_RELEASE_MEMBER_ARRAY(m_pFight);
}

bool QZ_NodeUnionFightUnite::init(bool isOur, QZ_UnionFighter* fighter) {
    if (!QZ_LayerWindow::init()) return false;
    m_isOur = isOur;
    QZ_LayoutFile::readInto(this, isOur ? kOwnLayout : kEnemyLayout, this);
    // onResetWnd leaves early when there is no fighter, so the tag is hidden here for a slot that
    // starts empty. With a fighter, the redraw decides it again.
    GuildScreenKit::show(m_pTagUnion, false);
    // Comes after the layout is read, because the redraw writes into the nodes bound by it.
    setFighter(fighter);
    return true;
}

bool QZ_NodeUnionFightUnite::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("cellSize", engine::Node*, cellSize);
    QZ_BIND_MEMBER("roleIcon", engine::Node*, roleIcon);
    QZ_BIND_MEMBER("m_pScore", engine::LabelTTF*, m_pScore);
    QZ_BIND_MEMBER("m_pBeAttaked", engine::LabelTTF*, m_pBeAttaked);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pTagUnion", engine::Sprite*, m_pTagUnion);
    QZ_BIND_MEMBER("m_pTagNormal", engine::Sprite*, m_pTagNormal);
    // The layout numbers these from 1, so "m_pFight1" lands in m_pFight[0].
    QZ_BIND_MEMBER_ARRAY("m_pFight%d", engine::Sprite*, m_pFight, 1);
    return false;
}

engine::SEL_MenuHandler QZ_NodeUnionFightUnite::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_MENU("onFighterClick", QZ_NodeUnionFightUnite::onFighterClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeUnionFightUnite::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_NodeUnionFightUnite::getNodeSize() const {
    return cellSize ? cellSize->getContentSize() : engine::Size();
}

void QZ_NodeUnionFightUnite::setFighter(QZ_UnionFighter* fighter) {
    // Retain comes before release: when the same fighter is set again, releasing first could
    // destroy it while it is still needed.
    engine::safeRetain(fighter);
    engine::safeRelease(m_fighter);
    m_fighter = fighter;
    // The id is kept apart from the pointer because the tap searches by it; 0 stands for no
    // fighter.
    m_roleId = fighter ? fighter->getRoleId() : 0;
    onResetWnd();
}

void QZ_NodeUnionFightUnite::onResetWnd() {
    if (!m_fighter) return;
    GuildScreenKit::setText(m_pName, m_fighter->getRoleName());
    // Two attack times show sprites 0 and 1 and hide 2; zero hides all three.
    for (int k = 0; k < 3; ++k) GuildScreenKit::show(m_pFight[k], k < m_fighter->getAttackTimes());
    GuildScreenKit::setText(m_pBeAttaked, QZ_Format::fill("%d", m_fighter->getDefineTimes()));
    GuildScreenKit::setText(m_pScore, QZ_Format::fillKey("50000008", m_fighter->getRoleStar()));
    GuildScreenKit::show(m_pTagUnion, m_fighter->getFamilyTitle() != 0);
    GuildScreenKit::show(m_pTagNormal, m_fighter->getFamilyTitle() == 0);
}

// Asks for the fighter's history unless another is being inspected; a fighter gone from its
// side's list ends the inspection.
void QZ_NodeUnionFightUnite::onFighterClick(engine::Ref*) {
    QZ_UnionWarDataManager* war = QZ_UnionWarDataManager::getInstance();
    if (war->getNowCheckFighter()) return;
    // The side decides which list is searched, so m_isOur must match the list the fighter came
    // from.
    QZ_FightUnionData* side = m_isOur ? war->getUinionLeft() : war->getUinionRight();
    QZ_UnionFighter* fighter = side ? side->findFighter(m_roleId) : nullptr;
    if (!fighter) {
        war->setNowCheckFighter(nullptr);
        return;
    }
    GuildPrompts::wait(15);
    // The side, the fighter and the name are stored in the manager before the request goes out, so
    // they are in place when the answer comes.
    war->setCheckIsOur(m_isOur);
    war->setNowCheckFighter(fighter);
    war->checkFighterName = fighter->getRoleName();
    war->cs_familyfighte_get_fighter_history(m_roleId);
}
