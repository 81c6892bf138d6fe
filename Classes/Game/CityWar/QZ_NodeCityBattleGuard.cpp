/*
 * Shows one guard of a city as a face, a name and a fight power. init retains the guard, reads the
 * layout, which binds the nodes through onAssignCCBMemberVariable, and only then refreshes, since
 * the refresh writes to the bound nodes. The row reacts to no buttons.
 */
#include "Game/CityWar/QZ_NodeCityBattleGuard.h"

#include "Game/CityWar/CB_FighterInfo.h"
#include "Game/CityWar/CityBattleKit.h"
#include "Game/CityWar/QZ_LayerCityBattleGuardlist.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

QZ_NodeCityBattleGuard* QZ_NodeCityBattleGuard::create(CB_FighterInfo* guard) {
    auto* row = new QZ_NodeCityBattleGuard();
    return engine::autoreleasedIfInit(row, row->init(guard));
}

QZ_NodeCityBattleGuard::~QZ_NodeCityBattleGuard() {
    engine::safeRelease(m_guard);
    engine::safeRelease(m_pName);
    engine::safeRelease(m_pFighterPower);
    engine::safeRelease(m_pHead);
}

bool QZ_NodeCityBattleGuard::init(CB_FighterInfo* guard) {
    if (!QZ_LayerWindow::init()) return false;
    // Retained until the destructor, so a later refresh can read the guard even if its list has
    // dropped it.
    engine::assignRetained(m_guard, guard);
    QZ_LayoutFile::readInto(this, QZ_LayerCityBattleGuardlist::kRowLayout, this);
    onResetWnd();
    return true;
}

void QZ_NodeCityBattleGuard::onResetWnd() {
    // A row made without a guard keeps the layout's own texts.
    if (!m_guard) return;
    CityBattleKit::addFace(m_pHead, m_guard->getTitle(), m_guard->getIsMale());
    // A label the layout does not bind stays null, so each is checked before it is written.
    if (m_pFighterPower) m_pFighterPower->setString(std::to_string(m_guard->getFightPower()));
    if (m_pName) m_pName->setString(m_guard->getName());
}

bool QZ_NodeCityBattleGuard::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pFighterPower", engine::LabelTTF*, m_pFighterPower);
    QZ_BIND_MEMBER("m_pHead", engine::Node*, m_pHead);
    return false;
}

engine::SEL_MenuHandler QZ_NodeCityBattleGuard::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeCityBattleGuard::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
