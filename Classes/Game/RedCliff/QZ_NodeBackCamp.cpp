/*
 * Fills a one-label popup with the cost of leaving, taken from the red cliff data, and handles its
 * two buttons. The request and the closing happen in the same tap, so the server's answer is not
 * handled here.
 */
#include "Game/RedCliff/QZ_NodeBackCamp.h"

#include "Common/QZ_Format.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/RedCliffPopupListener.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

QZ_NodeBackCamp* QZ_NodeBackCamp::create() {
    auto* popup = new QZ_NodeBackCamp();
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_NodeBackCamp::~QZ_NodeBackCamp() { engine::safeRelease(m_pLabelMessage); }

bool QZ_NodeBackCamp::init() {
    if (!QZ_LayerWindow::init()) return false;
    // Must precede `onResetWnd`, which writes to the label bound here.
    QZ_LayoutFile::readInto(this, kLayout, this);
    onResetWnd();
    return true;
}

bool QZ_NodeBackCamp::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelMessage", engine::LabelTTF*, m_pLabelMessage);
    return false;
}

engine::SEL_MenuHandler QZ_NodeBackCamp::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) { return nullptr; }

engine::SEL_ControlHandler QZ_NodeBackCamp::onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_NodeBackCamp::onCloseClick);
    QZ_BIND_CONTROL("onSureClick", QZ_NodeBackCamp::onSureClick);
    return nullptr;
}

void QZ_NodeBackCamp::onResetWnd() {
    setIntro(QZ_Format::fillKey("60000196", QZ_DataRedCliff::getInstance()->getLeaveNeedResource()));
}

void QZ_NodeBackCamp::setIntro(const std::string& text) {
    if (m_pLabelMessage) m_pLabelMessage->setString(text);
}

void QZ_NodeBackCamp::tellGone() {
    // The cast gives null for a missing parent as well as for an opener that is not a listener; in
    // both cases the popup simply closes without telling anyone.
    if (auto* listener = dynamic_cast<RedCliffPopupListener*>(getLogicParent())) listener->removeBackMes();
}

void QZ_NodeBackCamp::onCloseClick(engine::Ref*, unsigned int) {
    // The opener is looked up through this window's logic parent, so it is told while the window
    // is still in place.
    tellGone();
    popLayer(false);
}

// The panel's flag is cleared too: a refused leave would otherwise leave its ships untappable.
void QZ_NodeBackCamp::onSureClick(engine::Ref*, unsigned int) {
    QZ_DataRedCliff::getInstance()->cs_familyShip_leaveFort();
    tellGone();
    popLayer(false);
}
