// One tab of the mail store: its records, newest first, and its unread count.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Social/sMailCell.h"
#include "engine/Ref.h"

class ReplyReader;

class QZ_MailsOperator : public engine::Ref {
public:
    using Mails = std::vector<std::unique_ptr<sMailCell>>;

    static QZ_MailsOperator* create();

    // A mail list (11402, 11431): u16 count, count x (u64 id, u8 type, u32 role id, string name,
    // string content, u32 time, u16 template id, parameter list, u16 reward flag; non-zero: u16 item
    // count, count x (u16 item type id, u32 number), u16 general count, count x (u16 general type id,
    // u32 number)). A held id is replaced (logged "30000752"); a mail cut short is not stored. The
    // tab is sorted after the list.
    void insert(ReplyReader& reader);
    // A report list (11502, 11511): u16 count, count x (u64 id, u8 flags (also the template id;
    // type 7 with bit 4, else 8), string name, u32 role id, u32 time, u16 value). Sorted after.
    void insertHist(ReplyReader& reader);

    void remove(uint64_t id);
    void removeAll() { m_mails.clear(); }
    sMailCell* query(uint64_t id) const;
    bool containsMail(uint64_t id) const { return query(id) != nullptr; }
    const Mails& getMails() const { return m_mails; }
    int32_t getUnReadCount() const { return m_unReadCount; }
    void setUnReadCout(int32_t count) { m_unReadCount = count; }
    void sort();
    // Newer first: the upper 32 bits of the ids, then the lower, unsigned.
    static bool lowerByTime(const std::unique_ptr<sMailCell>& a, const std::unique_ptr<sMailCell>& b);

private:
    QZ_MailsOperator() = default;
    void store(std::unique_ptr<sMailCell> mail);

    Mails m_mails;
    int32_t m_unReadCount = 0;
};
