// One fight report of a report list: the mail cell on the report layout.
#pragma once

#include "Game/Social/QZ_MailSubItem.h"

// Layout "obj_battlemail_type_1"; members missing from it are logged and left empty.
class QZ_MailReportSubItem : public QZ_MailSubItem {
public:
    static QZ_MailReportSubItem* create();

protected:
    QZ_MailReportSubItem();
};
