/*
 * Fills a reward window from its layout and reacts to its two buttons. Reading the layout in init
 * calls back into the binding methods, which keep the named nodes in members and hand out the menu
 * handlers. One handler goes to the charge page through the role data, the other pops the window.
 */
#include "Game/Shop/QZ_LayerFirstRecharge.h"

#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

QZ_LayerFirstRecharge::~QZ_LayerFirstRecharge() {
    // The bound nodes are held by reference, so each one needs its release here.
    engine::safeRelease(m_pTitle);
    QZ_RELEASE_MEMBER_ARRAY(m_pItemIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pIconFrame);
    QZ_RELEASE_MEMBER_ARRAY(m_pItemName);
}

bool QZ_LayerFirstRecharge::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

bool QZ_LayerFirstRecharge::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pTitle", engine::LabelTTF*, m_pTitle);
    // The last argument is the number of the first name: "m_pItemIcon1" lands in element 0 and
    // "m_pItemIcon4" in element 3.
    QZ_BIND_MEMBER_ARRAY("m_pItemIcon%d", engine::Node*, m_pItemIcon, 1);
    QZ_BIND_MEMBER_ARRAY("m_pIconFrame%d", engine::Node*, m_pIconFrame, 1);
    QZ_BIND_MEMBER_ARRAY("m_pItemName%d", engine::LabelTTF*, m_pItemName, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerFirstRecharge::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("OnClickRecharge", QZ_LayerFirstRecharge::OnClickRecharge);
    QZ_BIND_MENU("onCloseClick", QZ_LayerFirstRecharge::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerFirstRecharge::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerFirstRecharge::OnClickRecharge(engine::Ref*) { QZ_RoleData::getInstance()->goCharge(); }

void QZ_LayerFirstRecharge::onCloseClick(engine::Ref*) { popLayer(true); }
