/*
 * Opens a screen that is nothing but a layout with a close button. Reading the layout in init
 * calls the resolvers below on this object, so they must work before init has finished.
 */
#include "Game/Arena/QZ_LayerExtremeHelp.h"

#include "Game/Arena/ExtremeIds.h"
#include "Game/UI/QZ_LayoutFile.h"

QZ_LayerExtremeHelp* QZ_LayerExtremeHelp::create() {
    auto* screen = new QZ_LayerExtremeHelp();
    return engine::autoreleasedIfInit(screen, screen->init());
}

bool QZ_LayerExtremeHelp::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, ExtremeIds::kHelpLayout, this);
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerExtremeHelp::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    // The base class gets the first go at each name; false then reports that this screen has no
    // member for it.
    QZ_BIND_BASE(QZ_LayerWindow);
    return false;
}

engine::SEL_MenuHandler QZ_LayerExtremeHelp::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    // The string must match the selector name in the layout, or the button does nothing.
    QZ_BIND_MENU("onCloseClick", QZ_LayerExtremeHelp::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerExtremeHelp::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerExtremeHelp::onCloseClick(engine::Ref*) { popLayer(false); }
