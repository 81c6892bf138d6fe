/*
 * Draws a mail icon whose number and effect show while unread mail waits. It keeps no count of its
 * own: a message only marks it dirty, and the redraw asks QZ_MailData again. A tap opens the mail
 * window through the main layer found among the icon's ancestors.
 */
#include "Game/Social/QZ_MailEnter.h"

#include "Game/Main/QZ_LayerMain.h"
#include "Game/Social/MailIds.h"
#include "Game/Social/QZ_MailData.h"
#include "Game/Social/QZ_MailMainView.h"
#include "Game/UI/LabelFX.h"
#include "engine/NodeSearch.h"

QZ_MailEnter* QZ_MailEnter::create() {
    auto* icon = new QZ_MailEnter();
    return engine::autoreleasedIfInit(icon, icon->init());
}

QZ_MailEnter::QZ_MailEnter() { setWndccb(MailIds::kEnterLayout); }

QZ_MailEnter::~QZ_MailEnter() {
    engine::safeRelease(m_pMailNum);
    engine::safeRelease(m_pNodeNum);
    engine::safeRelease(m_pNodeEffect);
}

bool QZ_MailEnter::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_MEMBER("MailNum", LabelFX*, m_pMailNum);
    QZ_BIND_MEMBER("m_pNodeNum", engine::Node*, m_pNodeNum);
    QZ_BIND_MEMBER("m_pNodeEffect", engine::Node*, m_pNodeEffect);
    return false;
}

engine::SEL_MenuHandler QZ_MailEnter::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                     const std::string& selectorName) {
    QZ_BIND_MENU("OnClickOpenMail", QZ_MailEnter::OnClickOpenMail);
    return nullptr;
}

engine::SEL_ControlHandler QZ_MailEnter::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

int QZ_MailEnter::unreadMail() {
    // Starts from the total and takes the two report tabs off: 9 unread in all, with 2 arena and 3
    // robbery reports, gives 4.
    QZ_MailData* data = QZ_MailData::getInstance();
    return data->queryMailTotalUnRead() - data->queryMailUnRead(MailIds::kTabPvpReports) -
           data->queryMailUnRead(MailIds::kTabPlunderReports);
}

void QZ_MailEnter::onResetWnd() {
    int n = unreadMail();
    if (m_pNodeNum) m_pNodeNum->setVisible(n > 0);
    if (m_pNodeEffect) m_pNodeEffect->setVisible(n > 0);
    // At zero the label keeps its old number, and hiding m_pNodeNum is what removes it from view.
    if (n > 0 && m_pMailNum) m_pMailNum->setString(std::to_string(n));
}

void QZ_MailEnter::onMessage(uint32_t, engine::Ref*) { dirty(); }

void QZ_MailEnter::OnClickOpenMail(engine::Ref*) {
    // An icon outside a main layer ignores the tap, since there is nothing to push the window on.
    if (auto* main = engine::findAncestor<QZ_LayerMain>(this)) {
        if (QZ_MailMainView* window = QZ_MailMainView::create()) main->pushLayer(window, true);
    }
}
