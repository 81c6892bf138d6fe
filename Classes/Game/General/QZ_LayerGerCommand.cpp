/*
 * Keeps one page of the generals' menu open at a time and switches between pages by number.
 * Creation, resets and the enter methods all end in openNumber, which builds the page and passes
 * it to open to replace the one held. The stored number decides what a reset reopens and which
 * button presses are ignored.
 */
#include "Game/General/QZ_LayerGerCommand.h"

#include "Game/General/LineupIds.h"
#include "Game/General/QZ_LayerGerAssistant.h"
#include "Game/General/QZ_LayerGerEquipment.h"
#include "Game/General/QZ_LayerGerTeam.h"
#include "Game/General/QZ_LayerTalentMain.h"
#include "Game/Team/QZ_TeamData.h"
#include "engine/Log.h"

using namespace lineup_ids;

QZ_LayerGerCommand* QZ_LayerGerCommand::create(int type) {
    QZ_LayerGerCommand* menu = new QZ_LayerGerCommand();
    return engine::autoreleasedIfInit(menu, menu->init(type));
}

bool QZ_LayerGerCommand::init(int type) {
    if (!QZ_LayerWindow::init()) return false;
    setZOrder(kMenuZOrder);
    m_layerGerType = type;
    // The current slot goes back to 0 before the first page opens, because the equipment page is
    // created from it.
    QZ_TeamData::getInstance()->setNowGer(0);
    onResetWnd();
    return true;
}

bool QZ_LayerGerCommand::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGerCommand::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onTeamClicked", QZ_LayerGerCommand::onTeamClicked);
    QZ_BIND_MENU("onGerEquipClicked", QZ_LayerGerCommand::onGerEquipClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGerCommand::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// A reset builds a new page from the stored number instead of refreshing the page on screen.
void QZ_LayerGerCommand::onResetWnd() { openNumber(m_layerGerType); }

void QZ_LayerGerCommand::openNumber(int type) {
    switch (type) {
        case kTeamPage: open(QZ_LayerGerTeam::create(1)); break;
        case kEquipPage: open(QZ_LayerGerEquipment::create(QZ_TeamData::getInstance()->getNowGer())); break;
        case kMajestyPage: open(QZ_LayerTalentMain::create()); break;
        case kAssisPage: open(QZ_LayerGerAssistant::create(1)); break;
        default: engine::log("init unkown sublayer type:%d", type); break;
    }
}

void QZ_LayerGerCommand::open(QZ_LayerWindow* page) {
    // A page that could not be created leaves the current one in place.
    if (!page) return;
    if (QZ_LayerWindow* held = getSubLayer()) held->replaceLayer(page, false);
    else pushLayer(page, false);
}

void QZ_LayerGerCommand::enterTeamPage() {
    m_layerGerType = kTeamPage;
    openNumber(kTeamPage);
}

void QZ_LayerGerCommand::enterGerEquip() {
    m_layerGerType = kEquipPage;
    openNumber(kEquipPage);
}

void QZ_LayerGerCommand::enterMajesty() {
    m_layerGerType = kMajestyPage;
    openNumber(kMajestyPage);
}

// Since the stored number is left alone, a later reset returns to the page that number names
// rather than to the assistants.
void QZ_LayerGerCommand::enterGerAssis() { openNumber(kAssisPage); }

// Pressing the button of the page whose number is stored does nothing, so that page is not
// rebuilt.
void QZ_LayerGerCommand::onTeamClicked(engine::Ref*) {
    if (m_layerGerType != kTeamPage) enterTeamPage();
}

void QZ_LayerGerCommand::onGerEquipClicked(engine::Ref*) {
    if (m_layerGerType != kEquipPage) enterGerEquip();
}
