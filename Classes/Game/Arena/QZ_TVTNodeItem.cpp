/*
 * Builds one squad member's unit from a layout and fills it once from the member record. create
 * runs init, which reads the layout; the binding callbacks fill the node pointers during that
 * read, and the texts, face and beaten mark are set after it. onResetWnd is empty, so a changed
 * member needs a new unit. Of the record only the role id is kept, for the compare click.
 */
#include "Game/Arena/QZ_TVTNodeItem.h"

#include "Common/Util.h"
#include "Game/Arena/ArenaFightRecords.h"
#include "Game/Arena/ArenaText.h"
#include "Game/Arena/TVTIds.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

using ArenaText::setText;

QZ_TVTNodeItem* QZ_TVTNodeItem::create(const p_team_member& member, uint8_t enemyLayout, bool beaten) {
    auto* unit = new QZ_TVTNodeItem();
    return engine::autoreleasedIfInit(unit, unit->init(member, enemyLayout, beaten));
}

QZ_TVTNodeItem::~QZ_TVTNodeItem() {
    engine::LabelTTF** labels[] = {&m_pRoleName, &m_pRoleLevel, &m_pRolePower};
    // The array holds the addresses of the members, so safeRelease works on the members themselves
    // and not on copies.
    for (engine::LabelTTF** l : labels) engine::safeRelease(*l);
    engine::safeRelease(m_pIconFrame);
    engine::safeRelease(m_pItemIcon);
    engine::safeRelease(m_pNodeIsDead);
}

bool QZ_TVTNodeItem::init(const p_team_member& member, uint8_t enemyLayout, bool beaten) {
    if (!QZ_LayerWindow::init()) return false;
    // Any non-zero flag picks the enemy layout. It is not the side number of
    // QZ_TVTManager::getTeam, where 1 means the own squad.
    QZ_LayoutFile::readInto(this, enemyLayout ? TVTIds::kEnemyUnitLayout : TVTIds::kOwnUnitLayout, this);
    m_roleID = member.roleID;
    setText(m_pRoleName, member.name);
    setText(m_pRoleLevel, engine::formatString("%d", static_cast<int>(member.level)));
    setText(m_pRolePower, "战斗力：" + Util::getShortDesc(member.fightPower));
    ArenaText::showTitleFace(m_pItemIcon, member.title, member.sex);
    // The pointer stays null when the layout names no such node.
    if (m_pNodeIsDead) m_pNodeIsDead->setVisible(beaten);
    return true;
}

bool QZ_TVTNodeItem::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pIconFrame", engine::Sprite*, m_pIconFrame);
    QZ_BIND_MEMBER("m_pItemIcon", engine::Sprite*, m_pItemIcon);
    QZ_BIND_MEMBER("m_pRoleName", engine::LabelTTF*, m_pRoleName);
    QZ_BIND_MEMBER("m_pRoleLevel", engine::LabelTTF*, m_pRoleLevel);
    QZ_BIND_MEMBER("m_pRolePower", engine::LabelTTF*, m_pRolePower);
    QZ_BIND_MEMBER("m_pNodeIsDead", engine::Node*, m_pNodeIsDead);
    // Touches on the unit's buttons also reach the screen, which drags the unit.
    if (target == this && memberName == "m_pMenu") {
        if (auto* menu = dynamic_cast<engine::Menu*>(node)) menu->setSwallowsTouches(false);
        // The name counts as handled even when the node is not a menu.
        return true;
    }
    return false;
}

engine::SEL_MenuHandler QZ_TVTNodeItem::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                     const std::string& selectorName) {
    QZ_BIND_MENU("onCompareClick", QZ_TVTNodeItem::onCompareClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_TVTNodeItem::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_TVTNodeItem::onCompareClick(engine::Ref*) {
    // The own id is narrowed to 32 bits to match the type of m_roleID before the two are compared.
    if (m_roleID != static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID()))
        QZ_TeamData::getInstance()->cs_ger_view_other(m_roleID, 0);
}
