// The mail store: five tabs of mail and fight reports fetched page by page, their unread counts,
// the requests of blocks 114 and 115 and the rich text of a mail.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/QZ_ReplyManager.h"
#include "Game/Social/QZ_MailsOperator.h"
#include "Game/Social/sNewMail.h"

class ReplyReader;

class QZ_MailData : public QZ_ManagerSingleton<QZ_MailData> {
public:
    static QZ_MailData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // --- queries (tabs 1 to 5; another tab reads as empty)
    int queryMailUnRead(uint8_t tab) const;
    int queryMailTotalUnRead() const;
    // The tab's records, newest first; an empty list for another tab.
    const QZ_MailsOperator::Mails& getMails(uint8_t tab) const;
    QZ_MailsOperator* getTab(uint8_t tab) const;
    sMailCell* queryMail(uint64_t id) const;
    // The tab that holds the id; 2 when none does.
    uint8_t queryMailTabel(uint64_t id) const;
    void removeMail(uint64_t id);
    bool wasRequested(uint8_t tab) const { return validTab(tab) && m_requested[tab - 1]; }
    uint64_t getPendingMail() const { return m_pendingMail; }
    const std::vector<uint64_t>& getPendingBatch() const { return m_pendingBatch; }

    // The mail's text for the rich-text box; "" for an id no tab holds.
    std::string queryMailRbfContent(uint64_t id) const;
    // "{" and "}" to "<" and ">".
    static std::string convertToRbfString(const std::string& text);

    // --- requests
    void cs_mail_info(uint8_t tab);
    void cs_mail_more(uint8_t tab);
    void cs_mail_draw_reward(uint64_t id);
    void cs_mail_delete(uint64_t id);
    void cs_mail_delete_all(const std::vector<uint64_t>& ids, uint8_t batchType);
    void cs_mail_new(const sNewMail& mail);
    void cs_mail_agree_friend(uint64_t id);
    void cs_mail_unread_num();
    void cs_hist_get_list(uint8_t tab);
    void cs_hist_more(uint8_t tab);
    void cs_hist_replay(uint8_t tab, uint64_t id);

    static bool validTab(uint8_t tab) { return tab >= 1 && tab <= 5; }

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_MailData>;
    QZ_MailData();
    ~QZ_MailData() override;

    void sc_mail_info(ReplyReader& r);
    void sc_mail_draw_reward(ReplyReader& r);
    void sc_mail_delete(ReplyReader& r);
    void sc_mail_new(ReplyReader& r);
    void sc_mail_unread_num(ReplyReader& r);
    void sc_mail_more(ReplyReader& r);
    void sc_mail_agree_friend(ReplyReader& r);
    void sc_mail_delete_all(ReplyReader& r);
    void sc_hist_get_list(ReplyReader& r);
    void sc_hist_more(ReplyReader& r);
    void sc_hist_replay(ReplyReader& r);
    void sc_hist_unreadNum(ReplyReader& r);

    // u16 n, min(n, 5) x u8: the unread counts of tabs 1, 2, ...
    void readUnreadCounts(ReplyReader& r);
    // The tab byte of a reply checked: logs "table error！！！" when outside 1 to 5.
    QZ_MailsOperator* checkedTab(uint8_t tab) const;
    bool gate(uint8_t tab);
    void sendWithTabAndId(uint16_t number, uint8_t tab, uint64_t id, bool idFirst);
    void sendId(uint16_t number, uint64_t id);

    QZ_MailsOperator* m_tabs[5] = {};
    bool m_requested[5] = {};
    uint64_t m_pendingMail = 0;
    std::vector<uint64_t> m_pendingBatch;
    uint64_t m_replayID = 0;
    uint8_t m_replayTab = 0;
};
