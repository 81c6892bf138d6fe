/*
 * Tells the player that the identification succeeded; init() reads the layout with the popup as
 * resolver, which ties its confirm control to popLayer().
 */
#include "Game/Login/QZ_LayerIdentifySuccess.h"

#include "Game/UI/QZ_LayoutFile.h"

bool QZ_LayerIdentifySuccess::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

bool QZ_LayerIdentifySuccess::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    // The popup has no members of its own to bind, so only the base class is asked.
    QZ_BIND_BASE(QZ_LayerWindow);
    return false;
}

engine::SEL_MenuHandler QZ_LayerIdentifySuccess::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerIdentifySuccess::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const std::string& selectorName) {
    // This text must match the selector name in the layout, or the button gets no handler.
    QZ_BIND_CONTROL("onConfirmClick", QZ_LayerIdentifySuccess::onConfirmClick);
    return nullptr;
}

void QZ_LayerIdentifySuccess::onConfirmClick(engine::Ref*, unsigned int) { popLayer(false); }
