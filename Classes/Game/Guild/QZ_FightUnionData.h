// One guild of the guild war with its fighters.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Game/Guild/QZ_UnionFighter.h"
#include "engine/Array.h"
#include "engine/Ref.h"

class ReplyReader;

// Owns (retains) its fighters in their war order: a title-1 member at the front, a title-2
// member right behind a title-1 front (else at the front), every other member appended.
class QZ_FightUnionData : public engine::Ref {
public:
    QZ_FightUnionData();
    ~QZ_FightUnionData() override;

    QZ_PROPERTY(uint32_t, Star)
    QZ_PROPERTY(uint32_t, ServerId)
    QZ_PROPERTY(uint32_t, FamilyId)
    QZ_PROPERTY(uint32_t, WorldRank)

public:
    const std::string& getUnionName() const { return m_name; }
    void setUnionName(const std::string& v) { m_name = v; }
    engine::Array* getFighters() const { return m_fighters; }  // QZ_UnionFighter

    // One guild block: u32 familyId; u32 server id (replaced by serverOverride when that is
    // given); string name; u32 star; u32 worldRank; u16 n, n members (u32 roleId, string name,
    // u8 familyTitle, u8 isJoinWar, u8 attackTimes, u8 defineTimes, u8 roleStar). The block's
    // fields overwrite the guild's; its members join the list in war order. A cut block changes
    // only what it reached; a cut member is not added.
    void readBlock(ReplyReader& reader, const uint32_t* serverOverride);
    // Places a fighter by its title.
    void insertFighter(QZ_UnionFighter* fighter);
    // The first fighter with that role id, or none.
    QZ_UnionFighter* findFighter(uint32_t roleId) const;
    // The star update: the walk over the fighters stops at the first whose id is the attacker's
    // (his stars and the guild's rise) or the defender's (his defence falls, to 0 at most).
    void applyStars(uint32_t attackerId, uint32_t defenderId, uint16_t stars);

private:
    std::string m_name;
    engine::Array* m_fighters;
};
