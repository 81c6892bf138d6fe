/*
 * Asks the player to confirm one offered general and passes a yes back to the screen that opened
 * the popup. create() runs init(), which keeps the button number and the screen, then reads the
 * layout with the popup itself as resolver, so the two control names below get tied to their
 * handlers.
 */
#include "Game/Login/QZ_LayerGerBuyConfirm.h"

#include <string>

#include "Game/Login/QZ_SceneInitGer.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"

QZ_LayerGerBuyConfirm* QZ_LayerGerBuyConfirm::create(int button, QZ_SceneInitGer* screen) {
    auto* popup = new QZ_LayerGerBuyConfirm();
    return engine::autoreleasedIfInit(popup, popup->init(button, screen));
}

bool QZ_LayerGerBuyConfirm::init(int button, QZ_SceneInitGer* screen) {
    if (!QZ_LayerWindow::init()) return false;
    m_button = button;
    m_screen = screen;
    // The file name is built from the button: button 2 reads "ccbfiles/gui_chooseger_unit02.ccbi".
    QZ_LayoutFile::readInto(this, "ccbfiles/gui_chooseger_unit0" + std::to_string(button) + ".ccbi", this);
    return true;
}

bool QZ_LayerGerBuyConfirm::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGerBuyConfirm::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGerBuyConfirm::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_CONTROL("onGerBuyClick", QZ_LayerGerBuyConfirm::onGerBuyClick);
    QZ_BIND_CONTROL("onGerBuyCancle", QZ_LayerGerBuyConfirm::onGerBuyCancle);
    return nullptr;
}

void QZ_LayerGerBuyConfirm::onGerBuyClick(engine::Ref*, unsigned int) {
    QZ_Message::sharedQZ_Message()->showMessage("", 999.0f);
    // Buttons count from 1 and the choice from 0, so button 3 passes 2. If the screen is already
    // gone, the popup only closes.
    if (QZ_SceneInitGer* screen = m_screen.get()) screen->chooseGerback(m_button - 1);
    popLayer(false);
}

void QZ_LayerGerBuyConfirm::onGerBuyCancle(engine::Ref*, unsigned int) { popLayer(false); }
