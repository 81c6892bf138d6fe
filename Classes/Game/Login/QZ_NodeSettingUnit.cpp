#include "Game/Login/QZ_NodeSettingUnit.h"

#include "Game/Login/QZ_LayerSettingMain.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/ControlButton.h"
#include "engine/NodeSearch.h"

QZ_NodeSettingUnit::~QZ_NodeSettingUnit() { engine::safeRelease(m_pSize); }

bool QZ_NodeSettingUnit::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, m_layout, this);
    return true;
}

bool QZ_NodeSettingUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("size", engine::Node*, m_pSize);
    return false;
}

engine::SEL_MenuHandler QZ_NodeSettingUnit::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

QZ_LayerSettingMain* QZ_NodeSettingUnit::getSettingMain() const {
    return engine::findAncestor<QZ_LayerSettingMain>(this);
}

void QZ_NodeSettingUnit::showPair(engine::ControlButton* switchOn, engine::ControlButton* switchOff, bool on) {
    if (switchOn) switchOn->setVisible(!on);
    if (switchOff) switchOff->setVisible(on);
}
