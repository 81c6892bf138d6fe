/*
 * Fills a window from a ccbi layout and ties it to code by name. The constructor sets the layout
 * file, the three lookup methods match widget, menu and control names to members and click
 * handlers, and onResetWnd writes data into whatever was bound. An incoming message touches no
 * widget itself; it marks the window dirty and leaves the drawing to onResetWnd.
 */
#include "QZ_LayerSample.h"

#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"

QZ_LayerSample::QZ_LayerSample() { setWndccb("ccbfiles/gui_sample.ccbi"); }

QZ_LayerSample::~QZ_LayerSample() {
    // Gives back the references held on the bound widgets. A widget the layout lacked is still
    // null from the header's initialiser.
    engine::safeRelease(m_pLabelName);
    engine::safeRelease(m_pNodeIcon);
    engine::safeRelease(m_pButtonOk);
    QZ_RELEASE_MEMBER_ARRAY(m_pStar);
}

bool QZ_LayerSample::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                               engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindowEx);
    QZ_BIND_MEMBER("m_pLabelName", engine::LabelTTF*, m_pLabelName);
    QZ_BIND_MEMBER("m_pNodeIcon", engine::Node*, m_pNodeIcon);
    QZ_BIND_MEMBER("m_pButtonOk", ButtonWithFX*, m_pButtonOk);
    QZ_BIND_MEMBER_ARRAY("star%d", engine::Sprite*, m_pStar, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerSample::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerSample::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerSample::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_CONTROL("onConfirmClicked", QZ_LayerSample::onConfirmClicked);
    return nullptr;
}

// Redraws from the managers' data; every member may be missing from an incomplete layout.
void QZ_LayerSample::onResetWnd() {
    if (m_pLabelName) m_pLabelName->setString(QZ_RoleData::getInstance()->getName());
    // The bound 8 must match the size of m_pStar in the header. Indexes 0 to 2 are shown and 3 to
    // 7 hidden.
    for (int i = 0; i < 8; ++i)
        if (m_pStar[i]) m_pStar[i]->setVisible(i < 3);
}

void QZ_LayerSample::onMessage(uint32_t, engine::Ref*) { dirty(); }

void QZ_LayerSample::onCloseClick(engine::Ref*) { popLayer(true); }

void QZ_LayerSample::onConfirmClicked(engine::Ref*, unsigned int) {
    QZ_Message::sharedQZ_Message()->showMessage("", 15);  // the reply handler calls removeALLMessage
    // XXX_Manager::getInstance()->cs_xxx(...);
}
