/*
 * Serializes fights into the server's byte layout with SerBuffer. A FightRecordBuilder gathers
 * fighters and actions through chained calls and writes them when body or arenaBody is asked for,
 * so one builder can be changed and written again. FightRewardBuilder does the same for the reward
 * block, and the reply functions place both inside a reply. The remaining helpers cut, join and
 * load such bytes, and unplayableRecords uses them to make records a scene must refuse.
 */
#include "support/FightRecordBuilder.h"

#include "engine/FileUtils.h"

namespace testsupport {

namespace {
// A two-byte count, then one byte a value. Negative positions keep their bit pattern, so the list
// {-1} becomes count 1 and byte 255.
void writeList(SerBuffer& b, const std::vector<int8_t>& values) {
    b.WriteUINT16(static_cast<uint16_t>(values.size()));
    for (int8_t v : values) b.WriteUINT8(static_cast<uint8_t>(v));
}

std::vector<uint8_t> bytesOf(const SerBuffer& b) { return b.Bytes(); }

// The bytes as they are (SerBuffer::Write would put a length before them).
void appendRaw(SerBuffer& b, const std::vector<uint8_t>& bytes) {
    for (uint8_t v : bytes) b.WriteUINT8(v);
}
}  // namespace

FightRecordBuilder& FightRecordBuilder::fighter(uint64_t id, uint16_t typeID, int8_t pos, int64_t hp, int64_t hpMax,
                                                int32_t sp, uint8_t rank) {
    return fighter(FightFighter{id, typeID, pos, hp, hpMax, sp, rank});
}

FightRecordBuilder& FightRecordBuilder::fighter(const FightFighter& f) {
    m_fighters.push_back(f);
    return *this;
}

FightRecordBuilder& FightRecordBuilder::action(int8_t pos, uint8_t id, std::vector<int8_t> targets, int8_t addSp,
                                               int64_t addHp, uint8_t state, uint8_t selectType) {
    // Filled field by field, leaving turn, actType and dice at their defaults, as body does not
    // write them.
    FightActionSpec a;
    a.pos = pos;
    a.id = id;
    a.targets = std::move(targets);
    a.addSp = addSp;
    a.addHp = addHp;
    a.state = state;
    a.selectType = selectType;
    return action(a);
}

FightRecordBuilder& FightRecordBuilder::arenaAction(uint8_t turn, uint8_t actType, int8_t pos, uint8_t id,
                                                    std::vector<int8_t> targets, int8_t addSp, int64_t addHp,
                                                    uint8_t state, std::vector<int8_t> dice) {
    FightActionSpec a;
    a.turn = turn;
    a.actType = actType;
    a.pos = pos;
    a.id = id;
    a.targets = std::move(targets);
    a.addSp = addSp;
    a.addHp = addHp;
    a.state = state;
    a.dice = std::move(dice);
    return action(a);
}

FightRecordBuilder& FightRecordBuilder::action(const FightActionSpec& a) {
    m_actions.push_back(a);
    return *this;
}

FightRecordBuilder& FightRecordBuilder::result(int8_t result) {
    m_result = result;
    return *this;
}

FightRecordBuilder& FightRecordBuilder::peris(uint32_t mine, uint32_t enemy) {
    m_myPeri = mine;
    m_enemyPeri = enemy;
    return *this;
}

// Forcing a count changes the number written and nothing else: fighterCount(5) on two fighters
// writes 5 and then two fighters. The member is an int, so -1 can mean not forced while 0 remains
// a count that can be forced.
FightRecordBuilder& FightRecordBuilder::fighterCount(uint16_t n) {
    m_fighterCount = n;
    return *this;
}

FightRecordBuilder& FightRecordBuilder::actionCount(uint16_t n) {
    m_actionCount = n;
    return *this;
}

// After the count, 32 bytes a fighter. Signed fields are cast to the unsigned type of the same
// width, which keeps their bits, so a reader gets a negative value back by casting the other way.
void FightRecordBuilder::writeFighters(SerBuffer& b) const {
    b.WriteUINT16(static_cast<uint16_t>(m_fighterCount >= 0 ? m_fighterCount : static_cast<int>(m_fighters.size())));
    for (const FightFighter& f : m_fighters) {
        b.WriteUINT64(f.id);
        b.WriteUINT16(f.typeID);
        b.WriteUINT8(static_cast<uint8_t>(f.pos));
        b.WriteUINT64(static_cast<uint64_t>(f.hp));
        b.WriteUINT64(static_cast<uint64_t>(f.hpMax));
        b.WriteUINT32(static_cast<uint32_t>(f.sp));
        b.WriteUINT8(f.rank);
    }
}

// The fields both bodies share: position, id, targets, rage, hit points and state.
void FightRecordBuilder::writeActionCore(SerBuffer& b, const FightActionSpec& a) {
    b.WriteUINT8(static_cast<uint8_t>(a.pos));
    b.WriteUINT8(a.id);
    writeList(b, a.targets);
    b.WriteUINT8(static_cast<uint8_t>(a.addSp));
    b.WriteUINT64(static_cast<uint64_t>(a.addHp));
    b.WriteUINT8(a.state);
}

// Normal order: fighters, actions each ending in selectType, result, then the two peri values.
// smallFight gives 130 bytes for the fighters, 2 for the action count, 15 and 16 for the actions
// and 9 for the ending, 172 in all.
std::vector<uint8_t> FightRecordBuilder::body() const {
    SerBuffer b;
    writeFighters(b);
    b.WriteUINT16(static_cast<uint16_t>(m_actionCount >= 0 ? m_actionCount : static_cast<int>(m_actions.size())));
    for (const FightActionSpec& a : m_actions) {
        writeActionCore(b, a);
        b.WriteUINT8(a.selectType);
    }
    b.WriteUINT8(static_cast<uint8_t>(m_result));
    b.WriteUINT32(m_myPeri);
    b.WriteUINT32(m_enemyPeri);
    return bytesOf(b);
}

// Differs from body in three places: turn and actType come before each action's core, the dice
// list replaces selectType, and nothing follows the result.
std::vector<uint8_t> FightRecordBuilder::arenaBody() const {
    SerBuffer b;
    writeFighters(b);
    b.WriteUINT16(static_cast<uint16_t>(m_actionCount >= 0 ? m_actionCount : static_cast<int>(m_actions.size())));
    for (const FightActionSpec& a : m_actions) {
        b.WriteUINT8(a.turn);
        b.WriteUINT8(a.actType);
        writeActionCore(b, a);
        writeList(b, a.dice);
    }
    b.WriteUINT8(static_cast<uint8_t>(m_result));
    return bytesOf(b);
}

bool FightRecordBuilder::writeFile(const std::string& path, bool arena, const std::vector<uint8_t>& reward) const {
    std::vector<uint8_t> bytes = joinBytes(arena ? arenaBody() : body(), reward);
    return engine::FileUtils::writeFileAtomically(path, std::string(bytes.begin(), bytes.end()));
}

FightRewardBuilder& FightRewardBuilder::blocks(uint16_t n) {
    m_blocks = n;
    return *this;
}
FightRewardBuilder& FightRewardBuilder::coin(uint32_t v) {
    m_coin = v;
    return *this;
}
FightRewardBuilder& FightRewardBuilder::roleExp(uint32_t v) {
    m_exp = v;
    return *this;
}
FightRewardBuilder& FightRewardBuilder::gerExp(uint8_t pos, uint32_t exp, uint8_t levelUp) {
    m_gerExp.push_back({pos, exp, levelUp});
    return *this;
}
FightRewardBuilder& FightRewardBuilder::third(uint32_t v) {
    m_third = v;
    return *this;
}
FightRewardBuilder& FightRewardBuilder::item(uint16_t typeID, uint8_t level, uint8_t rank, uint16_t count) {
    // Here a and b hold the type id and the count, while general puts rank, level and type id in
    // a, b and c. bytes knows which list it is writing and orders the fields to suit.
    m_items.push_back({typeID, count, 0, level, rank});
    return *this;
}
FightRewardBuilder& FightRewardBuilder::general(uint16_t rank, uint16_t level, uint16_t typeID) {
    m_generals.push_back({rank, level, typeID, 0, 0});
    return *this;
}

// A block count of 0 ends the block after two bytes and drops whatever else was set. A higher
// count is just written: 2 still gives a single block's fields. With its lists empty a block takes
// 20 bytes.
std::vector<uint8_t> FightRewardBuilder::bytes() const {
    SerBuffer b;
    b.WriteUINT16(m_blocks);
    if (m_blocks == 0) return bytesOf(b);
    b.WriteUINT32(m_coin);
    b.WriteUINT32(m_exp);
    b.WriteUINT16(static_cast<uint16_t>(m_gerExp.size()));
    for (const Exp& e : m_gerExp) {
        b.WriteUINT8(e.pos);
        b.WriteUINT32(e.exp);
        b.WriteUINT8(e.up);
    }
    b.WriteUINT32(m_third);
    b.WriteUINT16(static_cast<uint16_t>(m_items.size()));
    for (const Unit& u : m_items) {
        b.WriteUINT16(u.a);
        b.WriteUINT8(u.level);
        b.WriteUINT8(u.rank);
        b.WriteUINT16(u.b);
    }
    b.WriteUINT16(static_cast<uint16_t>(m_generals.size()));
    for (const Unit& u : m_generals) {
        b.WriteUINT16(u.a);
        b.WriteUINT16(u.b);
        b.WriteUINT16(u.c);
    }
    return bytesOf(b);
}

std::vector<uint8_t> battleChallengeReply(uint8_t result, const std::vector<uint8_t>& fight,
                                          const std::vector<uint8_t>& reward, uint8_t stars, uint32_t extraExp) {
    SerBuffer b;
    b.WriteUINT8(result);
    b.WriteUINT16(0);
    // For any other result the reply ends here, after three bytes.
    if (result == 1) {
        appendRaw(b, fight);
        appendRaw(b, reward);
        b.WriteUINT8(stars);
        b.WriteUINT32(extraExp);
    }
    return bytesOf(b);
}

std::vector<uint8_t> encounterReply(uint8_t result, const std::vector<uint8_t>& fight, const std::vector<uint8_t>& reward,
                                    uint8_t stars, uint8_t state) {
    SerBuffer b;
    b.WriteUINT8(result);
    b.WriteUINT16(0);
    if (result == 1) {
        appendRaw(b, fight);
        appendRaw(b, reward);
        b.WriteUINT8(stars);
    }
    // Written for every result, unlike the stars, so a result other than 1 gives four bytes.
    b.WriteUINT8(state);
    return bytesOf(b);
}

std::vector<uint8_t> cutBytes(std::vector<uint8_t> bytes, size_t n) {
    if (n < bytes.size()) bytes.resize(n);
    return bytes;
}

// The first vector is a copy, so joining a vector to itself works.
std::vector<uint8_t> joinBytes(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void fillBuffer(SerBuffer& buffer, const std::vector<uint8_t>& bytes) {
    buffer.Clear();
    appendRaw(buffer, bytes);
    buffer.SetReadPos(0);
}

FightRecordBuilder smallFight() {
    // Positions above 0 are side a, those below 0 side b. The damage action's -300 takes b1 from
    // 900 to 600.
    FightRecordBuilder b;
    b.fighter(1001, 101, 1, 1000, 1000, 50, 12)
        .fighter(1002, 102, 2, 800, 800, 0, 3)
        .fighter(2001, 201, -1, 900, 900, 0, 0)
        .fighter(2002, 202, -2, 700, 700, 0, 0);
    // Played in reverse of the wire order: a1 attacks b1, then b1 takes the damage.
    b.action(-1, 20, {}, 10, -300).action(1, 2, {-1}, 25, 0, 0, 1);
    return b;
}

std::vector<UnplayableRecord> unplayableRecords(const FightRecordBuilder& whole, bool arena) {
    std::vector<uint8_t> bytes = arena ? whole.arenaBody() : whole.body();
    FightRecordBuilder none;
    none.result(1);
    const std::string cut = "a cut fight record";
    // The fighters must not be empty in whole. Nine bytes hold the fighter count and seven of the
    // first id's eight, so reading stops inside the first fighter. Dropping the final byte breaks
    // the enemy peri in the normal body and takes the result from the arena one. The last record
    // is whole, hence its false flag, which makes thenRest append the rest of the reply.
    return {{"nothing where the record goes", {}, cut},
            {"cut in the fighters", cutBytes(bytes, 9), cut},
            {"cut in its last field", cutBytes(bytes, bytes.size() - 1), cut},
            {"no fighters", arena ? none.arenaBody() : none.body(), "a fight record without fighters", false}};
}

}  // namespace testsupport
