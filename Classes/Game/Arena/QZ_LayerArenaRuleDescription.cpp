/*
 * Shows a static rules page whose text comes entirely from its layout, with the role-info header
 * above it for as long as it is open. Opening shows the header and closing hides it, so the two
 * calls have to stay paired.
 */
#include "Game/Arena/QZ_LayerArenaRuleDescription.h"

#include "Game/Arena/ArenaIds.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_PopupFrame.h"

QZ_LayerArenaRuleDescription* QZ_LayerArenaRuleDescription::create() {
    auto* screen = new QZ_LayerArenaRuleDescription();
    return engine::autoreleasedIfInit(screen, screen->init());
}

bool QZ_LayerArenaRuleDescription::init() {
    // The base window comes first; when it fails, neither the header nor the layout is touched.
    if (!QZ_LayerWindow::init()) return false;
    QZ_PopupFrame::showRoleInfoHeader();
    QZ_LayoutFile::readInto(this, ArenaIds::kArenaRuleLayout, this);
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerArenaRuleDescription::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                             engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    return false;
}

engine::SEL_MenuHandler QZ_LayerArenaRuleDescription::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                     const std::string& selectorName) {
    QZ_BIND_MENU("onBackClick", QZ_LayerArenaRuleDescription::onBackClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerArenaRuleDescription::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerArenaRuleDescription::onBackClick(engine::Ref*) {
    // The header is not part of this layer, so popping the layer would not take it away.
    QZ_PopupFrame::hideRoleInfoHeader();
    popLayer(true);
}
