/*
 * Holds one match between two players: its fights, both roles and the round. create(ReplyReader&)
 * fills the roles and the fights in wire order, then setResults() marks each fight's outcome and
 * counts the wins that getWinner() and getLeader() compare. addDescribe() builds a display list
 * out of such records, with a header wherever the round changes.
 */
#include "Game/Arena/QZ_OnesRec.h"

#include <vector>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Arena/OnesIds.h"
#include "Game/Arena/QZ_KingFightUnit.h"
#include "Game/Arena/QZ_KingFightUnitDescrible.h"
#include "Game/Arena/QZ_OnesReplayUint.h"
#include "Game/Arena/QZ_OnesRole.h"
#include "engine/Array.h"

using namespace OnesIds;

QZ_OnesRec::QZ_OnesRec() : m_fights(engine::Array::create()), m_roleOne(QZ_OnesRole::create()), m_roleTwo(QZ_OnesRole::create()) {
    m_fights->retain();
    m_roleOne->retain();
    m_roleTwo->retain();
}

QZ_OnesRec::~QZ_OnesRec() {
    engine::safeRelease(m_fights);
    engine::safeRelease(m_roleOne);
    engine::safeRelease(m_roleTwo);
}

QZ_OnesRec* QZ_OnesRec::create() { return engine::autoreleased(new QZ_OnesRec()); }

QZ_OnesReplayUint* QZ_OnesRec::fightAt(unsigned i) const {
    return i < m_fights->count() ? static_cast<QZ_OnesReplayUint*>(m_fights->objectAtIndex(i)) : nullptr;
}

// string role one's name, string role two's name, u16 n + n x u64 replay id, u32 x 2 role ids,
// u64 x 2 fight powers, u8 round, u8 x 2 male (1), u8 x 2 title, u16 x 2 server ids, u16 m + m x u8
// result byte. The result bytes are bounded by the bytes left; byte i goes to fight i below
// min(m, n), extras are dropped and a fight without one reads 0.
QZ_OnesRec* QZ_OnesRec::create(ReplyReader& r) {
    QZ_OnesRec* rec = create();
    std::string one = " ", two = " ";
    r.str(one);
    r.str(two);
    // An empty name is stored as a single space, the same value a name that cannot be read starts
    // from.
    rec->m_roleOne->setName(one.empty() ? " " : one);
    rec->m_roleTwo->setName(two.empty() ? " " : two);
    uint16_t n = r.get<uint16_t>();
    for (auto list = r.entries(n, 8); list.next();) {
        uint64_t id = 0;
        if (!r.u64(id)) break;
        QZ_OnesReplayUint* fight = QZ_OnesReplayUint::create();
        fight->setRelayID(id);
        rec->m_fights->addObject(fight);
    }
    rec->m_roleOne->setRoleID(r.get<uint32_t>());
    rec->m_roleTwo->setRoleID(r.get<uint32_t>());
    rec->m_roleOne->setFightPower(r.get<uint64_t>());
    rec->m_roleTwo->setFightPower(r.get<uint64_t>());
    rec->m_round = r.get<uint8_t>();
    rec->m_roleOne->setIsMale(r.get<uint8_t>());
    rec->m_roleTwo->setIsMale(r.get<uint8_t>());
    rec->m_roleOne->setTitle(r.get<uint8_t>());
    rec->m_roleTwo->setTitle(r.get<uint8_t>());
    rec->m_roleOne->setServerID(r.get<uint16_t>());
    rec->m_roleTwo->setServerID(r.get<uint16_t>());
    uint16_t m = r.get<uint16_t>();
    std::vector<uint8_t> bytes;
    for (auto list = r.entries(m, 1); list.next();) {
        uint8_t b = 0;
        if (!r.u8(b)) break;
        bytes.push_back(b);
    }
    // Runs last because it needs the complete fight list. It is called even without result bytes,
    // so the win counts are set in that case too.
    rec->setResults(bytes.data(), static_cast<unsigned>(bytes.size()));
    return rec;
}

void QZ_OnesRec::setResults(const uint8_t* bytes, unsigned count) {
    unsigned ones = 0, twos = 0;
    for (unsigned i = 0; i < m_fights->count(); ++i) {
        uint8_t b = i < count ? bytes[i] : 0;
        bool even = i % 2 == 0;
        // The meaning of the byte alternates: 1 is a win for role one in even fights and for role
        // two in odd ones. Bytes 1, 1, 0 give fight 0 to role one and fights 1 and 2 to role two,
        // so the count is 1 to 2.
        bool forOne = (b == 1 && even) || (b == 0 && !even);
        fightAt(i)->setIsAtkWin(forOne ? 1 : 0);
        (forOne ? ones : twos) += 1;
    }
    // Held at 255, because a plain cast would turn 256 wins into 0.
    m_roleOne->setWinCount(static_cast<uint8_t>(ones > 255 ? 255 : ones));
    m_roleTwo->setWinCount(static_cast<uint8_t>(twos > 255 ? 255 : twos));
}

// A role id of 0 means an empty side, so the other role wins whatever the counts say. Equal counts
// give null, which callers have to handle.
QZ_OnesRole* QZ_OnesRec::getWinner() const {
    if (m_roleOne->getRoleID() == 0) return m_roleTwo;
    if (m_roleTwo->getRoleID() == 0) return m_roleOne;
    if (m_roleOne->getWinCount() == m_roleTwo->getWinCount()) return nullptr;
    return m_roleOne->getWinCount() > m_roleTwo->getWinCount() ? m_roleOne : m_roleTwo;
}

// Unlike getWinner() it ignores the role ids and never returns null; a tie goes to role two.
QZ_OnesRole* QZ_OnesRec::getLeader() const {
    return m_roleOne->getWinCount() > m_roleTwo->getWinCount() ? m_roleOne : m_roleTwo;
}

std::string QZ_OnesRec::roundHeader(uint8_t round) {
    if (round == kRoundFinal) return QZ_TextMgr::getText("30000557");
    if (round == kRoundSemi) return QZ_TextMgr::getText("30000558");
    return QZ_Format::fillKey("30000559", QZ_KingFightUnit::twoToThe(round), QZ_KingFightUnit::twoToThe(round - 1));
}

void QZ_OnesRec::addDescribe(engine::Array* list, QZ_OnesRec* record) {
    if (!list || !record) return;
    // Read before the append, as afterwards the last object would be the record itself. Anything
    // but a QZ_OnesRec gives null and leads to a new header.
    auto* last = dynamic_cast<QZ_OnesRec*>(list->lastObject());
    list->addObject(record);
    if (last && last->getRound() == record->getRound()) return;
    QZ_KingFightUnitDescrible* d = QZ_KingFightUnitDescrible::create();
    d->setType(kSeparatorHeader);
    d->setDescrible(roundHeader(record->getRound()).c_str());
    // Inserting at count - 1 puts the header just before the new record: [A] becomes [A, B], then
    // [A, header, B]. The record stays last, ready for the next call's comparison.
    list->insertObject(d, list->count() - 1);
}
