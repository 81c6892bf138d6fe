/*
 * Shows a help layout over a touch-blocking backdrop and closes itself on one menu selector. While
 * init() reads the layout, the reader comes back to this object, its owner, for member bindings
 * and selectors.
 */
#include "Game/General/QZ_LayerGerAidHelp.h"

#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_MessageBox3.h"

namespace {
constexpr const char* kLayout = "ccbfiles/gui_ger_helpinfo.ccbi";
}

// The parent stays as the window base leaves it (the caller decides whether it hides).
QZ_LayerGerAidHelp* QZ_LayerGerAidHelp::create(bool) {
    auto* help = new QZ_LayerGerAidHelp();
    return engine::autoreleasedIfInit(help, help->init());
}

bool QZ_LayerGerAidHelp::init() {
    if (!QZ_LayerWindow::init()) return false;
    // The backdrop goes in before the layout so that, at equal z-order, the layout's nodes draw
    // above it.
    QZ_MessageBox3::addBackdrop(this, kBlockerPriority);
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

bool QZ_LayerGerAidHelp::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGerAidHelp::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerGerAidHelp::onCloseClicked);
    return nullptr;
}

// Resolves no control selector, so a control button added to the layout would need an entry here.
engine::SEL_ControlHandler QZ_LayerGerAidHelp::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerGerAidHelp::onCloseClicked(engine::Ref*) { popLayer(false); }
