/*
 * Builds a mission list cell from its layout file and reports the cell's size to whoever places
 * it. Binding during the layout read supplies the one node that the size comes from.
 */
#include "Game/Activity/QZ_NodeServerMissionUnit.h"

#include "Game/Activity/ServerMissionIds.h"
#include "Game/UI/QZ_LayoutFile.h"

QZ_NodeServerMissionUnit::~QZ_NodeServerMissionUnit() { engine::safeRelease(m_pNodeSize); }

bool QZ_NodeServerMissionUnit::init() {
    if (!QZ_LayerWindow::init()) return false;
    // The layout is read once the base window is ready. It fills m_pNodeSize through
    // onAssignCCBMemberVariable, so getCellSize gives zero until this call has run.
    QZ_LayoutFile::readInto(this, ServerMissionIds::kCellLayout, this);
    return true;
}

bool QZ_NodeServerMissionUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    return false;
}

engine::SEL_MenuHandler QZ_NodeServerMissionUnit::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                  const std::string& selectorName) {
    // The name must match the selector written in the layout, or the button finds no handler.
    QZ_BIND_MENU("onDetailClick", QZ_NodeServerMissionUnit::onDetailClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeServerMissionUnit::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_NodeServerMissionUnit::getCellSize() const {
    return m_pNodeSize ? m_pNodeSize->getContentSize() : engine::Size();
}

void QZ_NodeServerMissionUnit::onDetailClick(engine::Ref*) {}
