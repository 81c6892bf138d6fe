/*
 * Reads mails and fight reports from server replies into one list of owned records, kept unique by
 * id and sorted by id, highest first. Both readers build a record completely, hand it to store,
 * and sort once at the end. Because the records are held by pointer, sorting moves none of them in
 * memory.
 */
#include "Game/Social/QZ_MailsOperator.h"

#include <algorithm>

#include "Common/ReplyReader.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Social/MailIds.h"
#include "engine/Log.h"

namespace {
// u64 id, u8 type, u32 role, two empty strings, u32 time, u16 template, u16 parameter count, u16 flag.
constexpr uint32_t kMailBytes = 8 + 1 + 4 + 2 + 2 + 4 + 2 + 2 + 2;
// u64 id, u8 flags, empty name, u32 role, u32 time, u16 value.
constexpr uint32_t kReportBytes = 8 + 1 + 2 + 4 + 4 + 2;
// u16 type id, u32 number.
constexpr uint32_t kPairBytes = 2 + 4;

// A list of pairs into the map; the first of an id stays.
void readPairs(ReplyReader& r, std::map<uint32_t, uint32_t>& into) {
    uint16_t count = 0;
    r.u16(count);
    for (uint32_t i : r.entries(count, kPairBytes)) {
        (void)i;
        uint16_t id = 0;
        uint32_t number = 0;
        if (r.u16(id) && r.u32(number)) into.emplace(id, number);
    }
}
}  // namespace

QZ_MailsOperator* QZ_MailsOperator::create() { return engine::autoreleased(new QZ_MailsOperator()); }

// A record whose id is already held is logged and then replaced by the new one. Pointers that
// query gave out for the old record are invalid afterwards.
void QZ_MailsOperator::store(std::unique_ptr<sMailCell> mail) {
    if (containsMail(mail->mailID))
        engine::log("Assert failed: %s", QZ_TextMgr::getText(MailIds::kHeldTwice).c_str());
    remove(mail->mailID);
    m_mails.push_back(std::move(mail));
}

void QZ_MailsOperator::insert(ReplyReader& r) {
    uint16_t count = 0;
    r.u16(count);
    for (uint32_t i : r.entries(count, kMailBytes)) {
        (void)i;
        auto mail = std::make_unique<sMailCell>();
        r.u64(mail->mailID);
        r.readAs<uint8_t>(mail->type);
        r.u32(mail->roleID);
        r.str(mail->name);
        r.str(mail->content);
        r.u32(mail->time);
        r.u16(mail->templateID);
        // The parameter list is parsed straight from the reader's buffer, so its failure has to be
        // passed back to the reader for the check below to see it.
        if (r.ok() && !mail->params.parseParamList(r.buffer())) r.fail();
        uint16_t rewardFlag = 0;
        r.u16(rewardFlag);
        // A nonzero flag means two lists follow, items first and then generals.
        if (rewardFlag != 0) {
            readPairs(r, mail->reward.items);
            readPairs(r, mail->reward.generals);
        }
        // A record cut short is dropped and ends the loop, since the position of the next one is
        // unknown; those stored before it stay and are still sorted.
        if (r.failed()) break;
        store(std::move(mail));
    }
    sort();
}

void QZ_MailsOperator::insertHist(ReplyReader& r) {
    uint16_t count = 0;
    r.u16(count);
    for (uint32_t i : r.entries(count, kReportBytes)) {
        (void)i;
        auto mail = std::make_unique<sMailCell>();
        r.u64(mail->mailID);
        uint8_t flags = 0;
        if (r.u8(flags)) {
            mail->reportFlags = flags;
            // The one flags byte serves three fields: it is kept whole, doubles as the template
            // id, and its PVP bit picks the type.
            mail->templateID = flags;
            mail->type = (flags & MailIds::kFlagPvp) ? MailIds::kTypePvpReport : MailIds::kTypePlunderReport;
        }
        r.str(mail->name);
        r.u32(mail->roleID);
        r.u32(mail->time);
        r.u16(mail->reportValue);
        if (r.failed()) break;
        store(std::move(mail));
    }
    sort();
}

void QZ_MailsOperator::remove(uint64_t id) {
    m_mails.erase(std::remove_if(m_mails.begin(), m_mails.end(),
                                 [id](const std::unique_ptr<sMailCell>& m) { return m->mailID == id; }),
                  m_mails.end());
}

// The operator keeps ownership; the result is null for an unknown id and otherwise valid until
// that mail is removed or replaced.
sMailCell* QZ_MailsOperator::query(uint64_t id) const {
    for (const auto& m : m_mails)
        if (m->mailID == id) return m.get();
    return nullptr;
}

void QZ_MailsOperator::sort() { std::stable_sort(m_mails.begin(), m_mails.end(), lowerByTime); }

// Compares ids, not the time field: the larger upper half goes first, then the larger lower half.
// Id 0x200000001 therefore comes before 0x100000005.
bool QZ_MailsOperator::lowerByTime(const std::unique_ptr<sMailCell>& a, const std::unique_ptr<sMailCell>& b) {
    uint32_t ah = static_cast<uint32_t>(a->mailID >> 32), bh = static_cast<uint32_t>(b->mailID >> 32);
    if (ah != bh) return ah > bh;
    return static_cast<uint32_t>(a->mailID) > static_cast<uint32_t>(b->mailID);
}
