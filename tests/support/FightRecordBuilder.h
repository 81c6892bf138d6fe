// Builds fight records and campaign fight replies as the game server sends them, for tests, the
// fuzzer's seeds and the runner's sample fights: fighters, actions, dice, reward blocks, the
// dungeon (10207) and encounter (10508) replies, counts that lie and cut bodies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/SerBuffer.h"

namespace testsupport {

struct FightFighter {
    uint64_t id = 0;
    uint16_t typeID = 0;
    int8_t pos = 0;
    int64_t hp = 0;
    int64_t hpMax = 0;
    int32_t sp = 0;
    uint8_t rank = 0;
};

// One action of either body; the arena fields (turn, actType, dice) are written by arena bodies
// only, selectType by normal ones.
struct FightActionSpec {
    int8_t pos = 0;
    uint8_t id = 0;
    std::vector<int8_t> targets;
    int8_t addSp = 0;
    int64_t addHp = 0;
    uint8_t state = 0;
    uint8_t selectType = 0;
    uint8_t turn = 0;
    uint8_t actType = 0;
    std::vector<int8_t> dice;
};

// Fighters and actions in wire order (actions as the server lists them: the last one written is
// played first). Counts may be forced to lie.
class FightRecordBuilder {
public:
    FightRecordBuilder& fighter(uint64_t id, uint16_t typeID, int8_t pos, int64_t hp, int64_t hpMax, int32_t sp = 0,
                                uint8_t rank = 0);
    FightRecordBuilder& fighter(const FightFighter& f);
    // A normal action.
    FightRecordBuilder& action(int8_t pos, uint8_t id, std::vector<int8_t> targets = {}, int8_t addSp = 0,
                               int64_t addHp = 0, uint8_t state = 0, uint8_t selectType = 0);
    // An arena action.
    FightRecordBuilder& arenaAction(uint8_t turn, uint8_t actType, int8_t pos, uint8_t id, std::vector<int8_t> targets,
                                    int8_t addSp, int64_t addHp, uint8_t state, std::vector<int8_t> dice);
    FightRecordBuilder& action(const FightActionSpec& a);
    FightRecordBuilder& result(int8_t result);
    FightRecordBuilder& peris(uint32_t mine, uint32_t enemy);
    // Counts written instead of the real ones (for over-long lists).
    FightRecordBuilder& fighterCount(uint16_t n);
    FightRecordBuilder& actionCount(uint16_t n);

    std::vector<uint8_t> body() const;       // the normal body
    std::vector<uint8_t> arenaBody() const;  // the arena body
    // A fight file: one body as the wire carries it, optionally followed by a reward block.
    bool writeFile(const std::string& path, bool arena, const std::vector<uint8_t>& reward = {}) const;

    const std::vector<FightFighter>& fighters() const { return m_fighters; }
    const std::vector<FightActionSpec>& actions() const { return m_actions; }

private:
    void writeFighters(SerBuffer& b) const;
    static void writeActionCore(SerBuffer& b, const FightActionSpec& a);
    std::vector<FightFighter> m_fighters;
    std::vector<FightActionSpec> m_actions;
    int8_t m_result = 1;
    uint32_t m_myPeri = 0;
    uint32_t m_enemyPeri = 0;
    int m_fighterCount = -1;
    int m_actionCount = -1;
};

// A reward block: block count (1 unless set), coin, experience, the generals' experience, the third
// amount, items (type id, level, rank, count) and generals (rank, level, type id).
class FightRewardBuilder {
public:
    FightRewardBuilder& blocks(uint16_t n);
    FightRewardBuilder& coin(uint32_t v);
    FightRewardBuilder& roleExp(uint32_t v);
    FightRewardBuilder& gerExp(uint8_t pos, uint32_t exp, uint8_t levelUp);
    FightRewardBuilder& third(uint32_t v);
    FightRewardBuilder& item(uint16_t typeID, uint8_t level, uint8_t rank, uint16_t count);
    FightRewardBuilder& general(uint16_t rank, uint16_t level, uint16_t typeID);
    std::vector<uint8_t> bytes() const;

private:
    struct Exp {
        uint8_t pos;
        uint32_t exp;
        uint8_t up;
    };
    struct Unit {
        uint16_t a, b, c;
        uint8_t level, rank;
    };
    uint16_t m_blocks = 1;
    uint32_t m_coin = 0, m_exp = 0, m_third = 0;
    std::vector<Exp> m_gerExp;
    std::vector<Unit> m_items, m_generals;
};

// The body of a dungeon fight reply 10207 after its number: result, uint16, and for result 1 the
// fight body, the reward block, the stars and the extra experience.
std::vector<uint8_t> battleChallengeReply(uint8_t result, const std::vector<uint8_t>& fight = {},
                                          const std::vector<uint8_t>& reward = {}, uint8_t stars = 0,
                                          uint32_t extraExp = 0);
// The body of an encounter reply 10508: result, uint16, and for result 1 the fight body, the
// reward block, the stars and the encounter state.
std::vector<uint8_t> encounterReply(uint8_t result, const std::vector<uint8_t>& fight = {},
                                    const std::vector<uint8_t>& reward = {}, uint8_t stars = 0, uint8_t state = 0);
// The first n bytes.
std::vector<uint8_t> cutBytes(std::vector<uint8_t> bytes, size_t n);
// Concatenation.
std::vector<uint8_t> joinBytes(std::vector<uint8_t> a, const std::vector<uint8_t>& b);
// A buffer holding the bytes, read position 0.
void fillBuffer(SerBuffer& buffer, const std::vector<uint8_t>& bytes);
// A small fight: a1 and a2 against b1 and b2; a1 attacks b1, which loses 300 hit points.
FightRecordBuilder smallFight();

// A record no fight scene may play: what it is, its bytes (the reply ends with them when cut),
// and the fault its log line names.
struct UnplayableRecord {
    std::string name;
    std::vector<uint8_t> bytes;
    std::string fault;
    bool cut = true;
    // What the reply carries from the record on: a cut record ends it, a whole one has the rest.
    std::vector<uint8_t> thenRest(const std::vector<uint8_t>& rest) const {
        return cut ? bytes : joinBytes(bytes, rest);
    }
};
// The whole record cut where it starts, inside its fighters and in its last field, and a whole
// record without fighters, as the normal or the arena body.
std::vector<UnplayableRecord> unplayableRecords(const FightRecordBuilder& whole, bool arena = false);

}  // namespace testsupport
