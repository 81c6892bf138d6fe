/*
 * Shows a message over the red cliff screens and reports its closing to whoever opened it. The
 * layout supplies the labels and the button; the opener then sets the text and the mode before
 * pushing the popup. The mode stays unused until closing, where it picks which listener call is
 * made.
 */
#include "Game/RedCliff/QZ_NodeFightWarn.h"

#include "Game/Guild/GuildScreenKit.h"
#include "Game/RedCliff/RedCliffKit.h"
#include "Game/RedCliff/RedCliffPopupListener.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"

using GuildScreenKit::show;

namespace {
constexpr int kButtonPriority = -129;
}

QZ_NodeFightWarn* QZ_NodeFightWarn::create() {
    auto* popup = new QZ_NodeFightWarn();
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_NodeFightWarn::~QZ_NodeFightWarn() {
    for (engine::LabelTTF** l : {&m_pLabelMessage, &m_pLabelIntro1, &m_pLabelIntro2, &m_pLabelTitle}) engine::safeRelease(*l);
    engine::safeRelease(m_pButton);
}

bool QZ_NodeFightWarn::init() {
    if (!QZ_LayerWindow::init()) return false;
    // The layout must be read before onResetWnd, which skips an unbound button, so its touch
    // priority would stay unset.
    QZ_LayoutFile::readInto(this, kLayout, this);
    onResetWnd();
    return true;
}

bool QZ_NodeFightWarn::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelMessage", engine::LabelTTF*, m_pLabelMessage);
    QZ_BIND_MEMBER("m_pLabelIntro1", engine::LabelTTF*, m_pLabelIntro1);
    QZ_BIND_MEMBER("m_pLabelIntro2", engine::LabelTTF*, m_pLabelIntro2);
    QZ_BIND_MEMBER("m_pLabelTitle", engine::LabelTTF*, m_pLabelTitle);
    QZ_BIND_MEMBER("m_pButton", engine::ControlButton*, m_pButton);
    return false;
}

engine::SEL_MenuHandler QZ_NodeFightWarn::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) { return nullptr; }

engine::SEL_ControlHandler QZ_NodeFightWarn::onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_NodeFightWarn::onCloseClick);
    return nullptr;
}

void QZ_NodeFightWarn::onResetWnd() {
    if (m_pButton) m_pButton->setTouchPriority(kButtonPriority);
}

void QZ_NodeFightWarn::setIntro(const std::string& text) {
    if (m_pLabelMessage) m_pLabelMessage->setString(text);
}

// Call this before setIsReadCliff when both are used: setIsReadCliff(false) shows the second intro
// label that is hidden here.
void QZ_NodeFightWarn::setIsEnd(bool end) {
    m_isEnd = end;
    show(m_pLabelTitle, false);
    show(m_pLabelIntro1, false);
    show(m_pLabelIntro2, false);
}

void QZ_NodeFightWarn::setIsReadCliff(bool redCliff) { show(m_pLabelIntro2, !redCliff); }

void QZ_NodeFightWarn::onCloseClick(engine::Ref*, unsigned int) {
    // The cast gives null when there is no logic parent or it is no listener; the popup then
    // closes without telling anyone. The listener is called first, while the popup is still up.
    if (auto* listener = dynamic_cast<RedCliffPopupListener*>(getLogicParent())) {
        if (m_isEnd) listener->onEndSureClick();
        else listener->removeFightMes();
    }
    popLayer(false);
}
