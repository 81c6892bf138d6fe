// The mail box's data.
#pragma once

#include <cstdint>
#include <map>

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_MailData : public QZ_ManagerSingleton<QZ_MailData> {
public:
    static QZ_MailData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 11420, no fields (reply 11421).
    void cs_mail_unread_num();

    // Request 11501: u8 table, u64 id of the table's first record (0 when empty) (reply 11502).
    // TODO: the table's records and the gate come with the mail subsystem; until then the id is 0.
    void cs_hist_get_list(uint8_t table);
    // The unread mails of a table (4: the PvP reports, 5: the plunder reports). TODO: counted from
    // the mail lists; until then set by callers.
    int queryMailUnRead(uint8_t table) const;
    void setMailUnRead(uint8_t table, int count) { m_unread[table] = count; }

    // Request 11520: a mail report's replay (reply 11521).
    void cs_hist_replay(uint8_t table, uint64_t replayId);

private:
    friend class QZ_ManagerSingleton<QZ_MailData>;
    QZ_MailData();
    std::map<uint8_t, int> m_unread;
};
