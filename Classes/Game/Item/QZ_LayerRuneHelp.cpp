/*
 * Shows a static help layout as a popup whose one handled action is closing itself.
 */
#include "Game/Item/QZ_LayerRuneHelp.h"

#include "Game/UI/QZ_LayoutFile.h"

QZ_LayerRuneHelp* QZ_LayerRuneHelp::create() {
    QZ_LayerRuneHelp* help = new QZ_LayerRuneHelp();
    // The result of initHelp decides whether the caller gets the popup.
    return engine::autoreleasedIfInit(help, help->initHelp());
}

bool QZ_LayerRuneHelp::initHelp() {
    if (!QZ_LayerWindow::init()) return false;
    // The popup is both the parent and the owner of the layout, so onCloseClick is resolved on
    // this object.
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

void QZ_LayerRuneHelp::onCloseClick(engine::Ref*) { popLayer(false); }

bool QZ_LayerRuneHelp::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    return false;
}

engine::SEL_MenuHandler QZ_LayerRuneHelp::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerRuneHelp::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerRuneHelp::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    // No control events are handled, so each selector resolves to null.
    return nullptr;
}
