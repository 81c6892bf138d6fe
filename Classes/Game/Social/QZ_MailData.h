// The mail box's data.
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_MailData : public QZ_ManagerSingleton<QZ_MailData> {
public:
    static QZ_MailData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 11420, no fields (reply 11421).
    void cs_mail_unread_num();

    // Request 11520: a mail report's replay (reply 11521).
    void cs_hist_replay(uint8_t table, uint64_t replayId);

private:
    friend class QZ_ManagerSingleton<QZ_MailData>;
    QZ_MailData();
};
