/*
 * Loads the header layout of an activity page and writes the texts it is given into the labels.
 * Nothing here counts time or formats: setTimeLeft() expects finished text, so the owner has to
 * call it again for each change. A label the layout did not bind is skipped.
 */
#include "Game/Activity/QZ_NodeActivityDescribe.h"

#include "Game/Activity/GiftMoneyIds.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

QZ_NodeActivityDescribe* QZ_NodeActivityDescribe::create() {
    auto* node = new QZ_NodeActivityDescribe();
    return engine::autoreleasedIfInit(node, node->init());
}

QZ_NodeActivityDescribe::~QZ_NodeActivityDescribe() {
    engine::safeRelease(m_pTimeCount);
    engine::safeRelease(m_pDiscription);
    engine::safeRelease(m_pDetail);
    engine::safeRelease(size);
}

bool QZ_NodeActivityDescribe::init() {
    if (!QZ_LayerWindow::init()) return false;
    // The labels are null until this read binds them, so text set earlier would be lost.
    QZ_LayoutFile::readInto(this, GiftMoneyIds::kDescribeLayout, this);
    return true;
}

bool QZ_NodeActivityDescribe::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pTimeCount", engine::LabelTTF*, m_pTimeCount);
    QZ_BIND_MEMBER("m_pDiscription", engine::LabelTTF*, m_pDiscription);
    QZ_BIND_MEMBER("m_pDetail", engine::LabelTTF*, m_pDetail);
    QZ_BIND_MEMBER("size", engine::Node*, size);
    return false;
}

engine::SEL_MenuHandler QZ_NodeActivityDescribe::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeActivityDescribe::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeActivityDescribe::setDiscribe(const std::string& text) {
    if (m_pDiscription) m_pDiscription->setString(text);
}

void QZ_NodeActivityDescribe::setTimeLeft(const std::string& text) {
    if (m_pTimeCount) m_pTimeCount->setString(text);
}

// Unlike the other two setters, this one also makes its label visible, even for an empty text, and
// no method here hides it again.
void QZ_NodeActivityDescribe::setDetail(const std::string& text) {
    if (!m_pDetail) return;
    m_pDetail->setString(text);
    m_pDetail->setVisible(true);
}

// Without the "size" node the result is zero, so a caller stacking blocks by this height would
// reserve no room.
engine::Size QZ_NodeActivityDescribe::getNodeSize() const { return size ? size->getContentSize() : engine::Size(); }
