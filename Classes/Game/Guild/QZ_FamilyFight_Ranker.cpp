/*
 * Builds one ranking record from a reply, reading the fields strictly in wire order.
 */
#include "Game/Guild/QZ_FamilyFight_Ranker.h"

#include "Common/ReplyReader.h"

QZ_FamilyFight_Ranker* QZ_FamilyFight_Ranker::create(SerBuffer* buffer) {
    if (!buffer) return nullptr;
    ReplyReader reader(buffer);
    // The reader lives only for this call, since the record copies what it needs.
    return create(reader);
}

QZ_FamilyFight_Ranker* QZ_FamilyFight_Ranker::create(ReplyReader& r) {
    auto* ranker = new QZ_FamilyFight_Ranker();
    r.readSet<uint32_t>(ranker, &QZ_FamilyFight_Ranker::setFamilyID);
    r.readSet<uint16_t>(ranker, &QZ_FamilyFight_Ranker::setServerID);
    r.readSet<uint16_t>(ranker, &QZ_FamilyFight_Ranker::setLevel);
    r.readSet<uint32_t>(ranker, &QZ_FamilyFight_Ranker::setRank);
    r.str(ranker->m_name);
    r.str(ranker->m_leader);
    r.readSet<uint64_t>(ranker, &QZ_FamilyFight_Ranker::setFightPower);
    r.readSet<uint32_t>(ranker, &QZ_FamilyFight_Ranker::setScore);
    // The caller gets no reference of its own and must retain the record to keep it beyond the
    // current autorelease pool.
    return engine::autoreleased(ranker);
}
