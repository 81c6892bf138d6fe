#include "Game/Social/QZ_MailData.h"

#include "Common/SendRequest.h"

// TODO: read 11421.
QZ_MailData::QZ_MailData() : QZ_ManagerSingleton("QZ_MailData", {11421}) {}

void QZ_MailData::cs_mail_unread_num() { sendEmptyRequest(11420); }
