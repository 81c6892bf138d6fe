/*
 * Shows one guild member who can be hired and passes the click on to the screen around the row.
 * The row keeps only a role id and looks the member up in the guild data at each refresh, so it
 * has no record to retain. init stores the id and reads the layout before refreshing, because the
 * refresh needs both the id and the bound labels. A click reaches onHireClick through the selector
 * resolver.
 */
#include "Game/CityWar/QZ_NodeCityBattleFreedomHire.h"

#include "Common/QZ_Format.h"
#include "Game/CityWar/CityBattleKit.h"
#include "Game/CityWar/QZ_LayerCityBattleResultBuild.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"

using namespace CityBattleKit;

QZ_NodeCityBattleFreedomHire* QZ_NodeCityBattleFreedomHire::create(uint32_t roleID) {
    auto* row = new QZ_NodeCityBattleFreedomHire();
    return engine::autoreleasedIfInit(row, row->init(roleID));
}

QZ_NodeCityBattleFreedomHire::~QZ_NodeCityBattleFreedomHire() {
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pNodeSize, m_pName, m_pFightPower, m_pMenuHire})
        engine::safeRelease(n);
}

bool QZ_NodeCityBattleFreedomHire::init(uint32_t roleID) {
    if (!QZ_LayerWindow::init()) return false;
    m_roleID = roleID;
    QZ_LayoutFile::readInto(this, QZ_LayerCityBattleResultBuild::kRowLayout, this);
    // Must follow the layout read, which sets the pointer. The member is bound as a plain Node, so
    // the cast checks for a Layer; a null or other node is skipped.
    if (auto* menu = dynamic_cast<engine::Layer*>(m_pMenuHire)) menu->setTouchPriority(QZ_LayerCityBattleResultBuild::kButtonPriority);
    onResetWnd();
    return true;
}

void QZ_NodeCityBattleFreedomHire::onResetWnd() {
    QZ_GuildMemberTemplete* member = QZ_GuildDataManager::getInstance()->getMemberInfoByRoleID(m_roleID);
    // A role id that is not found leaves the labels as they were.
    if (!member) return;
    setText(m_pName, member->getMemberName());
    // The cast makes the argument match %lld whatever integer type the getter returns.
    setText(m_pFightPower, QZ_Format::fill("%lld", static_cast<long long>(member->getMemberPower())));
}

void QZ_NodeCityBattleFreedomHire::onHireClick(engine::Ref*) {
    // Without such a screen above the row the click does nothing.
    if (auto* screen = ancestor<QZ_LayerCityBattleResultBuild>(this)) screen->onFreeHire(m_roleID);
}

bool QZ_NodeCityBattleFreedomHire::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                             engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pFightPower", engine::LabelTTF*, m_pFightPower);
    QZ_BIND_MEMBER("m_pMenuHire", engine::Node*, m_pMenuHire);
    return false;
}

engine::SEL_MenuHandler QZ_NodeCityBattleFreedomHire::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                     const std::string& selectorName) {
    QZ_BIND_MENU("onHireClick", QZ_NodeCityBattleFreedomHire::onHireClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeCityBattleFreedomHire::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
