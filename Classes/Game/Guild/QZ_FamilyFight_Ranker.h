// One guild of the cross-server guild-fight ranking.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class ReplyReader;
class SerBuffer;

class QZ_FamilyFight_Ranker : public engine::Ref {
public:
    // Autoreleased, from a ranker block at the buffer's read position: u32 guild id, u16 server
    // id, u16 level, u32 rank, string guild name, string leader name, u64 fight power, u32 score.
    // A cut block leaves the fields it did not reach at 0 or empty.
    static QZ_FamilyFight_Ranker* create(SerBuffer* buffer);
    static QZ_FamilyFight_Ranker* create(ReplyReader& reader);

    QZ_PROPERTY(uint32_t, FamilyID)
    QZ_PROPERTY(uint16_t, ServerID)
    QZ_PROPERTY(uint16_t, Level)
    QZ_PROPERTY(uint32_t, Rank)
    QZ_PROPERTY(uint64_t, FightPower)
    QZ_PROPERTY(uint32_t, Score)

public:
    const std::string& getFamilyName() const { return m_name; }
    void setFamilyName(const std::string& v) { m_name = v; }
    const std::string& getLeaderName() const { return m_leader; }
    void setLeaderName(const std::string& v) { m_leader = v; }

private:
    std::string m_name;
    std::string m_leader;
};
