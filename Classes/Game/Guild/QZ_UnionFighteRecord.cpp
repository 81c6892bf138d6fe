/*
 * Builds a fight record by reading its fields in message order.
 */
#include "Game/Guild/QZ_UnionFighteRecord.h"

#include "Common/ReplyReader.h"

namespace {
// Reads into a temporary, so a failed or empty string cannot wipe the name already there, such as
// the one-blank default.
void readName(ReplyReader& r, std::string& name) {
    std::string s;
    if (r.str(s) && !s.empty()) name.swap(s);
}
}  // namespace

QZ_UnionFighteRecord* QZ_UnionFighteRecord::create(ReplyReader& reader) {
    auto* record = new QZ_UnionFighteRecord();
    record->read(reader);
    // A caller that keeps the record must retain it.
    return engine::autoreleased(record);
}

void QZ_UnionFighteRecord::read(ReplyReader& r) {
    r.readSet<uint8_t>(this, &QZ_UnionFighteRecord::setWinStar);
    r.readSet<uint8_t>(this, &QZ_UnionFighteRecord::setResult);
    readName(r, attackerName);
    readName(r, defenderName);
    readName(r, resultName);
    r.readSet<uint64_t>(this, &QZ_UnionFighteRecord::setRecordUID);
    r.readSet<uint32_t>(this, &QZ_UnionFighteRecord::setAttackRoleID);
    r.readSet<uint32_t>(this, &QZ_UnionFighteRecord::setDefenderRoleID);
}
