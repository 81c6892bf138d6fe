/*
 * Shows a static popup read from its layout, whose one handled event is the close button.
 */
#include "Game/Activity/QZ_LayerFireCrackerRuleDetail.h"

#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayoutFile.h"

QZ_LayerFireCrackerRuleDetail* QZ_LayerFireCrackerRuleDetail::create() {
    auto* popup = new QZ_LayerFireCrackerRuleDetail();
    return engine::autoreleasedIfInit(popup, popup->init());
}

bool QZ_LayerFireCrackerRuleDetail::init() {
    // The layout is read only after the base window is set up, since its nodes are put into this
    // object.
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

engine::SEL_MenuHandler QZ_LayerFireCrackerRuleDetail::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                      const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerFireCrackerRuleDetail::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerFireCrackerRuleDetail::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The popup is a plain child of whoever opened it, so leaving the parent is what closes it.
void QZ_LayerFireCrackerRuleDetail::onCloseClick(engine::Ref*) { removeFromParent(); }
