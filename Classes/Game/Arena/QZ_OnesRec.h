// One match of the cross-server contest: two players and the fights between them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"

class QZ_OnesRole;
class QZ_OnesReplayUint;
class ReplyReader;
namespace engine {
class Array;
}

// Role one attacks in fights 0, 2, 4, ...; the fights and both roles are owned by the record.
class QZ_OnesRec : public engine::Ref {
public:
    // A match read from the reader's position (autoreleased); what a cut record did not carry
    // reads 0 (names " ").
    static QZ_OnesRec* create(ReplyReader& reader);
    // An empty match: two byes, no fights.
    static QZ_OnesRec* create();
    ~QZ_OnesRec() override;

    virtual uint8_t getRound() const { return m_round; }
    virtual void setRound(uint8_t round) { m_round = round; }
    virtual bool getIsNew() const { return m_isNew; }
    virtual void setIsNew(bool isNew) { m_isNew = isNew; }
    virtual bool getIsLeft() const { return m_isLeft; }
    virtual void setIsLeft(bool isLeft) { m_isLeft = isLeft; }

    QZ_OnesRole* getRoleOne() const { return m_roleOne; }
    QZ_OnesRole* getRoleTwo() const { return m_roleTwo; }
    // The fights (QZ_OnesReplayUint) in fight order.
    engine::Array* getFights() const { return m_fights; }
    QZ_OnesReplayUint* fightAt(unsigned i) const;

    // Counts fight i for role one when its result byte is 1 and i is even, or 0 and i is odd
    // (the attacker won, or lost as role two); every other byte counts for role two.
    void setResults(const uint8_t* bytes, unsigned count);
    // Role two when role one is a bye, role one when role two is; none on equal wins; else the
    // role with more wins.
    QZ_OnesRole* getWinner() const;
    // The role with more wins, role two on equal wins (the champion and the winner text).
    QZ_OnesRole* getLeader() const;

    // Appends the record to the list; a round header (type 2) goes before it unless the list
    // ended with a match of the same round.
    static void addDescribe(engine::Array* list, QZ_OnesRec* record);
    // The header text of a round: "30000557" the final, "30000558" the semi-finals, else
    // "30000559" with 2^round and 2^(round - 1).
    static std::string roundHeader(uint8_t round);

    // Smallest match record on the wire: two empty names, no fights, no result bytes.
    static constexpr uint32_t kMinBytes = 2 + 2 + 2 + 8 + 16 + 1 + 2 + 2 + 4 + 2;

private:
    QZ_OnesRec();
    engine::Array* m_fights;
    QZ_OnesRole* m_roleOne;
    QZ_OnesRole* m_roleTwo;
    uint8_t m_round = 0;
    bool m_isNew = true;
    bool m_isLeft = false;
};
