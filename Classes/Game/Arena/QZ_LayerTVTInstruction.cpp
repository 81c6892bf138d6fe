/*
 * Shows a fixed rules page that needs no data: init only reads the layout, and the single handler
 * pops the layer.
 */
#include "Game/Arena/QZ_LayerTVTInstruction.h"

#include "Game/Arena/TVTIds.h"
#include "Game/UI/QZ_LayoutFile.h"

QZ_LayerTVTInstruction* QZ_LayerTVTInstruction::create() {
    auto* popup = new QZ_LayerTVTInstruction();
    return engine::autoreleasedIfInit(popup, popup->init());
}

bool QZ_LayerTVTInstruction::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, TVTIds::kInstructionLayout, this);
    return true;
}

bool QZ_LayerTVTInstruction::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    // The layout has no members that this class uses, so names are offered to the base window
    // alone.
    QZ_BIND_BASE(QZ_LayerWindow);
    return false;
}

engine::SEL_MenuHandler QZ_LayerTVTInstruction::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    // The button is resolved as a menu item, so its handler takes just the sender; a control
    // handler would need the event argument as well.
    QZ_BIND_MENU("onBackClick", QZ_LayerTVTInstruction::onBackClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerTVTInstruction::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerTVTInstruction::onBackClick(engine::Ref*) { popLayer(false); }
