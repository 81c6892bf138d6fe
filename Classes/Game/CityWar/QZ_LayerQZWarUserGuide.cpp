/*
 * Opens a window whose whole content comes from its layout, with a close button as the only
 * action.
 */
#include "Game/CityWar/QZ_LayerQZWarUserGuide.h"

#include "Game/UI/QZ_LayoutFile.h"

QZ_LayerQZWarUserGuide* QZ_LayerQZWarUserGuide::create() {
    auto* guide = new QZ_LayerQZWarUserGuide();
    return engine::autoreleasedIfInit(guide, guide->init());
}

bool QZ_LayerQZWarUserGuide::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

// There are no members of its own to bind, so only the base window's names are tried. A node that
// code should reach needs a binding here.
bool QZ_LayerQZWarUserGuide::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    return false;
}

engine::SEL_MenuHandler QZ_LayerQZWarUserGuide::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerQZWarUserGuide::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerQZWarUserGuide::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Pops this layer only, unlike the sign-up screen, whose close button switches to the home screen.
void QZ_LayerQZWarUserGuide::onCloseClick(engine::Ref*) { popLayer(false); }
