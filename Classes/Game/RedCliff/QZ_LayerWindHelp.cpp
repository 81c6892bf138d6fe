/*
 * Shows a fixed page read from its layout, where the one handler bound by this class pops the page
 * again.
 */
#include "Game/RedCliff/QZ_LayerWindHelp.h"

#include "Game/UI/QZ_LayoutFile.h"

QZ_LayerWindHelp* QZ_LayerWindHelp::create() {
    auto* page = new QZ_LayerWindHelp();
    return engine::autoreleasedIfInit(page, page->init());
}

bool QZ_LayerWindHelp::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

bool QZ_LayerWindHelp::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    // The page has no bound nodes of its own, so only the base window's names are tried and any
    // other name returns false.
    QZ_BIND_BASE(QZ_LayerWindow);
    return false;
}

engine::SEL_MenuHandler QZ_LayerWindHelp::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerWindHelp::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerWindHelp::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) { return nullptr; }

void QZ_LayerWindHelp::onCloseClick(engine::Ref*) { popLayer(false); }
