/*
 * Shows one fighter in a row and passes the wish to move him on to the compare screen that
 * contains the row. create keeps the fighter, reads the layout and fills the labels, the head and
 * the change button. The list the row stands in is not known to init: it is set afterwards through
 * setIsInDefenceList and is read only when the change button is pressed.
 */
#include "Game/CityWar/QZ_NodeCityBattleResultCompare.h"

#include "Common/QZ_Format.h"
#include "Game/CityWar/CB_FighterInfo.h"
#include "Game/CityWar/CityBattleKit.h"
#include "Game/CityWar/QZ_LayerCityBattleResultCompare.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

using namespace CityBattleKit;

QZ_NodeCityBattleResultCompare* QZ_NodeCityBattleResultCompare::create(CB_FighterInfo* fighter) {
    auto* row = new QZ_NodeCityBattleResultCompare();
    return engine::autoreleasedIfInit(row, row->init(fighter));
}

QZ_NodeCityBattleResultCompare::~QZ_NodeCityBattleResultCompare() {
    // The members start as null, so a row whose init failed early can be destroyed through the
    // same path.
    engine::safeRelease(m_fighter);
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pFighterPower, m_pName, m_pLevel, m_pHead, m_pButtonChangePos})
        engine::safeRelease(n);
}

bool QZ_NodeCityBattleResultCompare::init(CB_FighterInfo* fighter) {
    if (!QZ_LayerWindow::init()) return false;
    engine::assignRetained(m_fighter, fighter);
    // The layout must be read before onResetWnd, which writes through the pointers bound here. Its
    // path belongs to the compare screen, not to this class.
    QZ_LayoutFile::readInto(this, QZ_LayerCityBattleResultCompare::kRowLayout, this);
    onResetWnd();
    return true;
}

void QZ_NodeCityBattleResultCompare::onResetWnd() {
    if (!m_fighter) return;
    setText(m_pName, m_fighter->getName());
    setText(m_pFighterPower, QZ_Format::fill("%d", m_fighter->getFightPower()));
    setText(m_pLevel, QZ_Format::fill("%d", m_fighter->getLevel()));
    setFace(m_pHead, m_fighter->getTitle(), m_fighter->getIsMale());
    // Ownership is checked only while the row is being filled, so a change of guild owner shows
    // after the next onResetWnd.
    bool owner = static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID()) ==
                 QZ_GuildDataManager::getInstance()->getGuildOwerRoleID();
    show(m_pButtonChangePos, owner && m_fighter->getDefineType() == 0);
}

void QZ_NodeCityBattleResultCompare::onChangePosClick(engine::Ref*, unsigned int) {
    if (!m_fighter) return;
    // The screen is looked up through the row's ancestors at the time of the press; a row outside
    // a compare screen does nothing. A row marked as in the defence list sends 1, any other sends
    // 2. The mark starts as false, so the builder of the list has to set it on defenders before
    // they can be pressed.
    if (auto* compare = ancestor<QZ_LayerCityBattleResultCompare>(this))
        compare->onChangeFighterPos(m_inDefence ? 1 : 2, m_fighter->getRoleID());
}

void QZ_NodeCityBattleResultCompare::onCloseClicked(engine::Ref*) { popLayer(false); }

bool QZ_NodeCityBattleResultCompare::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                               engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pFighterPower", engine::LabelTTF*, m_pFighterPower);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pLevel", engine::LabelTTF*, m_pLevel);
    QZ_BIND_MEMBER("m_pHead", engine::Node*, m_pHead);
    QZ_BIND_MEMBER("m_pButtonChangePos", engine::Node*, m_pButtonChangePos);
    return false;
}

engine::SEL_MenuHandler QZ_NodeCityBattleResultCompare::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                       const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_NodeCityBattleResultCompare::onCloseClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeCityBattleResultCompare::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                        const std::string& selectorName) {
    QZ_BIND_CONTROL("onChangePosClick", QZ_NodeCityBattleResultCompare::onChangePosClick);
    return nullptr;
}
