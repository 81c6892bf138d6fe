/*
 * Builds the closing cell of a list, whose button asks the mail store for more records of the tab
 * set through setCurrentTable. The tab must be set before a refresh or a click, because both read
 * it.
 */
#include "Game/Social/QZ_MailSelectMore.h"

#include "Game/Social/MailIds.h"
#include "Game/Social/QZ_MailData.h"
#include "engine/ControlButton.h"

QZ_MailSelectMore* QZ_MailSelectMore::create() {
    auto* cell = new QZ_MailSelectMore();
    return engine::autoreleasedIfInit(cell, cell->init());
}

QZ_MailSelectMore::QZ_MailSelectMore() { setWndccb(MailIds::kMoreLayout); }

QZ_MailSelectMore::~QZ_MailSelectMore() { engine::safeRelease(m_pMore); }

bool QZ_MailSelectMore::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_MEMBER("More", engine::ControlButton*, m_pMore);
    return false;
}

engine::SEL_MenuHandler QZ_MailSelectMore::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_MailSelectMore::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_CONTROL("OnClickMore", QZ_MailSelectMore::OnClickMore);
    return nullptr;
}

void QZ_MailSelectMore::onResetWnd() {
    // The layout may lack the button, and then a refresh has nothing to do.
    if (!m_pMore) return;
    m_pMore->setScale(1.0f);
    m_pMore->setVisible(!QZ_MailData::getInstance()->getMails(m_table).empty());
}

void QZ_MailSelectMore::OnClickMore(engine::Ref*, unsigned int) {
    QZ_MailData* mail = QZ_MailData::getInstance();
    // The two report tabs are paged by the history request, any other tab by the mail request;
    // both carry the tab number.
    if (m_table == MailIds::kTabPvpReports || m_table == MailIds::kTabPlunderReports) mail->cs_hist_more(m_table);
    else mail->cs_mail_more(m_table);
}
