/*
 * Shows the help layout over a backdrop and takes itself off the screen when the layout's close
 * control fires. The resolver methods run while init reads the layout, so names must be matched
 * there for the control to reach its handler.
 */
#include "Game/Activity/QZ_LayerLimitTimeGodHelp.h"

#include "Game/Activity/LimitTimeGodIds.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_MessageBox3.h"

bool QZ_LayerLimitTimeGodHelp::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_MessageBox3::addBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, LimitTimeGodIds::kHelpLayout, this);
    return true;
}

bool QZ_LayerLimitTimeGodHelp::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    return false;
}

engine::SEL_MenuHandler QZ_LayerLimitTimeGodHelp::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerLimitTimeGodHelp::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const std::string& selectorName) {
    // The string has to equal the selector name in the layout; a name that is not bound here gets
    // a null handler.
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerLimitTimeGodHelp::onCloseClick);
    return nullptr;
}

void QZ_LayerLimitTimeGodHelp::onCloseClick(engine::Ref*, unsigned) { removeFromParentAndCleanup(true); }
