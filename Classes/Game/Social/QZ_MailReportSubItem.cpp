/*
 * Gives a fight report cell everything of the mail cell but its layout, which the constructor
 * names before init runs.
 */
#include "Game/Social/QZ_MailReportSubItem.h"

#include "Game/Social/MailIds.h"

QZ_MailReportSubItem* QZ_MailReportSubItem::create() {
    auto* cell = new QZ_MailReportSubItem();
    return engine::autoreleasedIfInit(cell, cell->init());
}

QZ_MailReportSubItem::QZ_MailReportSubItem() { setWndccb(MailIds::kReportCellLayout); }
