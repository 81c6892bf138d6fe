/*
 * Fills a member cell whose labels and face sprite are bound from the layout during init().
 * setInfo() then writes the values and picks the name's colour from the role id and side. It keeps
 * none of its arguments, so a change in the data needs another call.
 */
#include "Game/RedCliff/QZ_NodeMemberInfo.h"

#include "Common/QZ_Format.h"
#include "Game/CityWar/CityBattleKit.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

using GuildScreenKit::setText;

QZ_NodeMemberInfo* QZ_NodeMemberInfo::create() {
    auto* cell = new QZ_NodeMemberInfo();
    return engine::autoreleasedIfInit(cell, cell->init());
}

QZ_NodeMemberInfo::~QZ_NodeMemberInfo() {
    engine::safeRelease(m_pHead);
    // The list holds the addresses of the members, so safeRelease works on the members themselves
    // and not on copies of the pointers.
    for (engine::LabelTTF** l : {&m_pFighterPower, &m_pLevel, &m_pName}) engine::safeRelease(*l);
}

bool QZ_NodeMemberInfo::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

bool QZ_NodeMemberInfo::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pHead", engine::Sprite*, m_pHead);
    QZ_BIND_MEMBER("m_pFighterPower", engine::LabelTTF*, m_pFighterPower);
    QZ_BIND_MEMBER("m_pLevel", engine::LabelTTF*, m_pLevel);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    if (target == this && memberName == "nodeSize") return true;  // the screens measure the cell with it
    return false;
}

engine::SEL_MenuHandler QZ_NodeMemberInfo::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
engine::SEL_ControlHandler QZ_NodeMemberInfo::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeMemberInfo::setInfo(const std::string& name, bool isMale, uint8_t title, uint64_t fightPower,
                                uint16_t level, uint32_t roleId, bool ownSide) {
    setText(m_pName, name);
    setText(m_pLevel, QZ_Format::fill("%d", level));
    // uint64_t is unsigned long on some platforms, so the cast gives %llu exactly the type it
    // expects.
    setText(m_pFighterPower, QZ_Format::fill("%llu", static_cast<unsigned long long>(fightPower)));
    CityBattleKit::setFace(m_pHead, title, isMale);
    // Only the name's colour is left to set, and setColor is called directly on the label, so a
    // layout without it ends here.
    if (!m_pName) return;
    // The player test comes before the side test. The player is also on the own side, so with
    // ownSide true the name would otherwise turn green and not orange.
    bool player = roleId == static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
    if (player) m_pName->setColor(engine::Color3B(255, 150, 0));
    else m_pName->setColor(ownSide ? engine::Color3B(0, 255, 0) : engine::Color3B(255, 0, 0));
}
