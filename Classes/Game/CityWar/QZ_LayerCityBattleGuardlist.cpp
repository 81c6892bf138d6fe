/*
 * Shows the guards handed in as rows of the shared list frame: init keeps the array and makeRow
 * builds one row from the entry at the index asked for.
 */
#include "Game/CityWar/QZ_LayerCityBattleGuardlist.h"

#include "Game/CityWar/CB_FighterInfo.h"
#include "Game/CityWar/QZ_NodeCityBattleGuard.h"

QZ_LayerCityBattleGuardlist* QZ_LayerCityBattleGuardlist::create(engine::Array* guards) {
    auto* screen = new QZ_LayerCityBattleGuardlist();
    return engine::autoreleasedIfInit(screen, screen->init(guards));
}

QZ_LayerCityBattleGuardlist::~QZ_LayerCityBattleGuardlist() { engine::safeRelease(m_guards); }

bool QZ_LayerCityBattleGuardlist::init(engine::Array* guards) {
    if (!QZ_LayerWindow::init()) return false;
    // A null list becomes an empty one. It is set before initFrame, whose table may call makeRow
    // at once.
    m_guards = guards ? guards : engine::Array::create();
    m_guards->retain();
    return initFrame(kRowLayout, m_guards->count(), "30000782");
}

void QZ_LayerCityBattleGuardlist::onCloseClick(engine::Ref*) { popLayer(true); }

engine::Node* QZ_LayerCityBattleGuardlist::makeRow(unsigned idx) {
    if (!m_guards || idx >= m_guards->count()) return nullptr;
    return QZ_NodeCityBattleGuard::create(static_cast<CB_FighterInfo*>(m_guards->objectAtIndex(idx)));
}
