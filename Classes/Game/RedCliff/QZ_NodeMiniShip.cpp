/*
 * Marks a ship as friend or foe by comparing its camp with that of the player's own ship. init()
 * binds the layout and hides both marks; setInfo() then shows one of them and colours the name to
 * match. The side is worked out only during that call, so a later change of the own ship needs a
 * new call.
 */
#include "Game/RedCliff/QZ_NodeMiniShip.h"

#include "Game/Guild/GuildScreenKit.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/ServerShipInfo.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

using GuildScreenKit::show;

QZ_NodeMiniShip* QZ_NodeMiniShip::create() {
    auto* dot = new QZ_NodeMiniShip();
    return engine::autoreleasedIfInit(dot, dot->init());
}

QZ_NodeMiniShip::~QZ_NodeMiniShip() {
    engine::safeRelease(m_pLabelName);
    engine::safeRelease(m_pSpriteEnemy);
    engine::safeRelease(m_pSpriteTeam);
}

bool QZ_NodeMiniShip::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Neither side is known before setInfo(), so both marks start hidden whatever the layout
    // shows.
    show(m_pSpriteEnemy, false);
    show(m_pSpriteTeam, false);
    return true;
}

bool QZ_NodeMiniShip::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelName", engine::LabelTTF*, m_pLabelName);
    QZ_BIND_MEMBER("m_pSpriteEnemy", engine::Sprite*, m_pSpriteEnemy);
    QZ_BIND_MEMBER("m_pSpriteTeam", engine::Sprite*, m_pSpriteTeam);
    return false;
}

engine::SEL_MenuHandler QZ_NodeMiniShip::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) { return nullptr; }
engine::SEL_ControlHandler QZ_NodeMiniShip::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) { return nullptr; }

void QZ_NodeMiniShip::setInfo(uint8_t camp, const std::string& name) {
    // The manager is asked for the own ship only once its data is ready; until then own is null.
    ServerShipInfo* own = QZ_DataRedCliff::isReady() ? QZ_DataRedCliff::getInstance()->getOwnShip() : nullptr;
    // The null test comes first, so without an own ship team is false and every camp counts as an
    // enemy.
    bool team = own && own->getRoleCamp() == camp;
    // The two calls use opposite values, so exactly one mark is chosen each time, also when
    // setInfo() is called again with another camp.
    show(m_pSpriteTeam, team);
    show(m_pSpriteEnemy, !team);
    if (m_pLabelName) {
        m_pLabelName->setColor(team ? engine::Color3B(0, 255, 0) : engine::Color3B(255, 0, 0));
        m_pLabelName->setString(name);
    }
}
