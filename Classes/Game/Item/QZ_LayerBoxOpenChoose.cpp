/*
 * Lets the player pick how many boxes or pills to use, then hands the number to the bag row that
 * opened it. create() caps the owned number and init() starts the count at that maximum. The four
 * step handlers move the count within its range and mark the layer dirty, leaving the label texts
 * to onResetWnd(). Confirm passes the count to the row if it still exists, and both confirm and
 * cancel close the layer.
 */
#include "Game/Item/QZ_LayerBoxOpenChoose.h"

#include <algorithm>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Item/QZ_NodeItemUnit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

QZ_LayerBoxOpenChoose* QZ_LayerBoxOpenChoose::create(QZ_NodeItemUnit* row, int owned) {
    QZ_LayerBoxOpenChoose* chooser = new QZ_LayerBoxOpenChoose();
    return engine::autoreleasedIfInit(chooser, chooser->init(row, std::min(owned, ItemView::kChooseMax)));
}

QZ_LayerBoxOpenChoose::~QZ_LayerBoxOpenChoose() {
    engine::safeRelease(m_pOpenCount);
    engine::safeRelease(m_pOpenText);
}

bool QZ_LayerBoxOpenChoose::init(QZ_NodeItemUnit* row, int number) {
    if (!QZ_LayerWindow::init()) return false;
    // A negative number becomes 0, which leaves a range of just 0. Owning 350 with a cap of 200
    // starts at 200, so confirming at once uses as many as allowed.
    m_maxCount = m_openCount = std::max(0, number);
    // The row may be destroyed while the chooser is open, so it is held weakly and looked up again
    // on confirm.
    m_row = engine::WeakRef<QZ_NodeItemUnit>(row);
    QZ_PopupFrame::addModalBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, kLayout, this);
    onResetWnd();
    return true;
}

void QZ_LayerBoxOpenChoose::onResetWnd() {
    if (m_pOpenText) m_pOpenText->setString(QZ_Format::fill("开启%d个", m_openCount));
    if (m_pOpenCount) m_pOpenCount->setString(QZ_Format::fill("%d", m_openCount));
}

void QZ_LayerBoxOpenChoose::onDec1(engine::Ref*) {
    engine::log("onDec1");
    // Both 1 and 0 lead to 0, so the count cannot go negative.
    m_openCount = m_openCount < 2 ? 0 : m_openCount - 1;
    dirty();
}

void QZ_LayerBoxOpenChoose::onDec10(engine::Ref*) {
    engine::log("onDec10");
    // 11 goes to 1, while 10 and anything lower goes to 0.
    m_openCount = m_openCount < 11 ? 0 : m_openCount - 10;
    dirty();
}

void QZ_LayerBoxOpenChoose::onInc1(engine::Ref*) {
    engine::log("onInc1");
    // The message appears only on a press made when the count is already at the maximum, not on
    // the step that reaches it.
    if (m_openCount < m_maxCount) ++m_openCount;
    else if (m_openCount == m_maxCount) QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("70000016").c_str());
    else m_openCount = m_maxCount;
    dirty();
}

void QZ_LayerBoxOpenChoose::onInc10(engine::Ref*) {
    engine::log("onInc10");
    // The test means that a full step of 10 still fits. With a maximum of 25, 15 passes (24 < 25)
    // and becomes 25; 16 fails (25 < 25) and is set to 25 by the last branch.
    if (m_openCount + 9 < m_maxCount) m_openCount += 10;
    else if (m_openCount == m_maxCount) QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("70000016").c_str());
    else m_openCount = m_maxCount;
    dirty();
}

// A count of 0 sends nothing; the chooser closes either way, without marking the bag dirty.
void QZ_LayerBoxOpenChoose::onConfirmOpen(engine::Ref*) {
    engine::log("onConfirmOpen");
    QZ_NodeItemUnit* row = m_row.get();
    if (m_openCount > 0 && row) {
        // The flag is false by default, so the opener must call setIsRebornPill(true) before the
        // player confirms, or the row is asked to open boxes.
        if (m_isRebornPill) row->useRebornPill(m_openCount);
        else row->onOpenManyBox(m_openCount);
    }
    popLayer(false);
}

void QZ_LayerBoxOpenChoose::onCancleOpen(engine::Ref*) {
    engine::log("onCancleOpen");
    popLayer(false);
}

bool QZ_LayerBoxOpenChoose::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pOpenCount", engine::LabelTTF*, m_pOpenCount);
    QZ_BIND_MEMBER("m_pOpenText", engine::LabelTTF*, m_pOpenText);
    return false;
}

engine::SEL_MenuHandler QZ_LayerBoxOpenChoose::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onCancleOpen", QZ_LayerBoxOpenChoose::onCancleOpen);
    QZ_BIND_MENU("onConfirmOpen", QZ_LayerBoxOpenChoose::onConfirmOpen);
    QZ_BIND_MENU("onDec10", QZ_LayerBoxOpenChoose::onDec10);
    QZ_BIND_MENU("onInc10", QZ_LayerBoxOpenChoose::onInc10);
    QZ_BIND_MENU("onInc1", QZ_LayerBoxOpenChoose::onInc1);
    QZ_BIND_MENU("onDec1", QZ_LayerBoxOpenChoose::onDec1);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerBoxOpenChoose::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
