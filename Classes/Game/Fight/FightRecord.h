// The fight record the game server sends for every fighting mode, as the parser builds it: plain
// heap records linked through next pointers, owned by the fight scene that plays them.
#pragma once

#include <cstdint>

class QZ_Action;

// Most targets one action keeps, and most dice one arena action keeps; the arrays hold one more
// entry so the lists always end with a 0.
constexpr int kFightMaxTargets = 7;
constexpr int kFightMaxDice = 4;
// Characters of the boss mask: one per second-side card position 1 to 6.
constexpr int kFightBossFlags = 6;

// One fighter card. Positions: 1..6 first-side cards, 7..9 first-side assistants, -1..-9 the
// second side's; the card index is the absolute value minus 1.
struct p_fighter {
    uint64_t gerID = 0;
    uint16_t gerTypeID = 0;
    int8_t gerPos = 0;
    int64_t gerHp = 0;
    int64_t gerHpMax = 0;
    int32_t gerSp = 0;
    uint8_t gerRank = 0;
    p_fighter* next = nullptr;
};

// One action in play order. The arena fields (actType, diceList, curTurn) are used by arena
// records only, selectType by normal ones.
struct p_action {
    int8_t gerPos = 0;
    QZ_Action* action = nullptr;  // the template of the wire's action id; null when unknown
    uint8_t actionID = 0;         // the wire's action id (kept for logs when the template is missing)
    int8_t targetPos[kFightMaxTargets + 1] = {};
    int8_t addSp = 0;
    int64_t addHp = 0;
    uint8_t state = 0;
    uint8_t selectType = 0;
    uint8_t actType = 0;
    int8_t diceList[kFightMaxDice + 1] = {};
    uint8_t curTurn = 0;
    p_action* next = nullptr;
};

// Bits of p_action::state.
enum : uint8_t {
    kFightStatePlay8 = 0x04,
    kFightStatePlay7 = 0x08,
    kFightStateDeath = 0x10,
    kFightStateStun = 0x20,
    kFightStateCrit = 0x40,
};

struct p_ger_add_exp {
    uint8_t gerPos = 0;
    int32_t addExp = 0;
    uint8_t levelUp = 0;
    p_ger_add_exp* next = nullptr;
};

// An item (num = its count, the wire's whole u16) or a general (num = -1) won.
struct p_reward_unit {
    uint16_t typeID = 0;
    uint16_t level = 0;
    uint16_t rank = 0;
    int32_t num = 0;
    p_reward_unit* next = nullptr;
};

// The reward block of campaign-style fights and the role's values from before the fight.
struct p_reward {
    uint32_t coin = 0;
    uint32_t roleExp = 0;
    p_ger_add_exp* gerExpList = nullptr;
    uint32_t thirdAmount = 0;
    p_reward_unit* rewardList = nullptr;
    uint8_t starScore = 0;
    int16_t preLevel = 0;
    int64_t preExp = 0;
    int32_t preEnergy = 0;
    int32_t preDiscovery = 0;
    int32_t preBestScore = 0;
    // The pre* values were taken from the role (a challenge-god fight sets it). Nothing reads it yet.
    bool hasPreValues = false;
    // Which mode's fight made the reward: 0 as a rule, 3 a Changban fight. Nothing reads it yet.
    uint8_t mode = 0;
};

// One of a run of challenge-god fights: the outcome (1 won) and its reward.
struct p_challenge_result {
    uint8_t outcome = 0;
    p_reward reward;
};

// The fight record.
struct sc_fight {
    p_fighter* fighterList = nullptr;
    p_action* actionList = nullptr;
    char bossFlags[kFightBossFlags] = {'0', '0', '0', '0', '0', '0'};
    int8_t fightResult = 0;
    int32_t fightType = 0;
    uint32_t myPeriID = 0;
    uint32_t enemyPeriID = 0;
};

// Frees a record with its fighter and action lists (null is fine).
void deleteFightRecord(sc_fight* fight);
// Frees a reward with its two lists (null is fine).
void deleteFightReward(p_reward* reward);
// Frees an array of count rewards made with new[], with their lists (null is fine).
void deleteFightRewards(p_reward* rewards, unsigned count);
// Frees an array of count challenge results made with new[], with their lists (null is fine).
void deleteChallengeResults(p_challenge_result* results, unsigned count);
// Number of entries of a list.
int countFighters(const p_fighter* list);
int countActions(const p_action* list);
