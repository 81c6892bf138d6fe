#include "Game/Fight/QZ_NetStructFight.h"

#include <algorithm>
#include <cstring>

#include "Common/ReplyReader.h"
#include "Game/Fight/FightRewardReader.h"
#include "Game/Fight/QZ_ActionData.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Log.h"

namespace {
// Smallest wire size of one entry of each list, for bounding their counts.
constexpr uint32_t kFighterBytes = 8 + 2 + 1 + 8 + 8 + 4 + 1;
constexpr uint32_t kActionBytes = 1 + 1 + 2 + 1 + 8 + 1 + 1;
constexpr uint32_t kArenaActionBytes = 1 + 1 + 1 + 1 + 2 + 1 + 8 + 1 + 2;
// Longest boss mask kept.
constexpr size_t kMaxBossMask = 7;

// A list of int8 values behind a uint16 count: the first `capacity` are kept (the array's rest
// stays 0, so the list ends with a 0), the others skipped on the wire. Returns the wire count.
uint16_t readSmallList(ReplyReader& r, int8_t* out, uint32_t capacity) {
    uint16_t count = 0;
    r.read(count);
    uint32_t n = r.bounded(count, 1);
    uint32_t kept = std::min(n, capacity);
    for (uint32_t i = 0; i < kept; ++i) r.read(out[i]);
    if (n > kept) r.skip(n - kept);
    return count;
}

QZ_Action* templateOf(uint8_t id) { return QZ_ActionData::getInstance()->getActionByID(id); }
}  // namespace

QZ_NetStructFight::QZ_NetStructFight() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    m_preLevel = role->getLevel();
    m_preExp = static_cast<int64_t>(role->getEXP());
}

QZ_NetStructFight::QZ_NetStructFight(int32_t level, int64_t exp, const char* bossMask, int32_t energy,
                                     int32_t discovery, int32_t bestScore, uint16_t dungeonNum)
    : m_preLevel(level),
      m_preExp(exp),
      m_preEnergy(energy),
      m_preDiscovery(discovery),
      m_preBestScore(bestScore),
      m_dungeonNum(dungeonNum) {
    if (bossMask) {
        m_hasBossMask = true;
        m_bossMask.assign(bossMask, strnlen(bossMask, kMaxBossMask));
    }
}

// A zeroed record whose boss flags are the mask's first six characters, '0' where the mask is
// shorter (or absent), so no card is taken for a boss by reading past the mask.
sc_fight* QZ_NetStructFight::newFight() const {
    sc_fight* fight = new sc_fight();
    std::memset(fight->bossFlags, '0', sizeof fight->bossFlags);
    if (m_hasBossMask) std::memcpy(fight->bossFlags, m_bossMask.data(), std::min<size_t>(m_bossMask.size(), kFightBossFlags));
    return fight;
}

sc_fight* QZ_NetStructFight::sc_fight_request(SerBuffer* buffer) {
    sc_fight* fight = newFight();
    if (buffer) structDatas(buffer, fight);
    return fight;
}

sc_fight* QZ_NetStructFight::sc_fight_request(ReplyReader& r) {
    sc_fight* fight = newFight();
    structDatas(r, fight);
    return fight;
}

sc_fight* QZ_NetStructFight::sc_arena_fight(SerBuffer* buffer) {
    sc_fight* fight = newFight();
    if (buffer) structDatasArena(buffer, fight);
    return fight;
}

sc_fight* QZ_NetStructFight::sc_arena_fight(ReplyReader& r) {
    sc_fight* fight = newFight();
    structDatasArena(r, fight);
    return fight;
}

// A cut record's zeros would play as an empty fight and leave the player on a scene with
// nothing to show; the reply's screen stays as it was instead.
bool QZ_NetStructFight::isPlayable(const sc_fight* fight, bool whole, const char* reply) {
    const char* fault = nullptr;
    if (!whole) fault = "a cut fight record";
    else if (!fight) fault = "no fight record";
    else if (!fight->fighterList) fault = "a fight record without fighters";
    if (!fault) return true;
    engine::log("%s: %s, nothing is played", reply ? reply : "fight", fault);
    return false;
}

sc_fight* QZ_NetStructFight::readPlayable(sc_fight* (QZ_NetStructFight::*body)(ReplyReader&), ReplyReader& r,
                                          const char* reply) {
    bool whole = r.ok();
    sc_fight* fight = (this->*body)(r);
    if (isPlayable(fight, whole && r.ok(), reply)) return fight;
    deleteFightRecord(fight);
    return nullptr;
}

sc_fight* QZ_NetStructFight::sc_fight_playable(ReplyReader& r, const char* reply) {
    return readPlayable(&QZ_NetStructFight::sc_fight_request, r, reply);
}

sc_fight* QZ_NetStructFight::sc_arena_fight_playable(ReplyReader& r, const char* reply) {
    return readPlayable(&QZ_NetStructFight::sc_arena_fight, r, reply);
}

// Fighters, in wire order: uint16 count, then per fighter uint64 gerID, uint16 gerTypeID,
// int8 gerPos, int64 gerHp, int64 gerHpMax, int32 gerSp, uint8 gerRank.
void QZ_NetStructFight::readFighters(ReplyReader& r, sc_fight* fight) {
    uint16_t count = 0;
    r.read(count);
    p_fighter** tail = &fight->fighterList;
    for (auto each = r.entries(count, kFighterBytes); each.next();) {
        p_fighter* f = new p_fighter();
        r.read(f->gerID);
        r.read(f->gerTypeID);
        r.read(f->gerPos);
        r.read(f->gerHp);
        r.read(f->gerHpMax);
        r.read(f->gerSp);
        r.read(f->gerRank);
        *tail = f;
        tail = &f->next;
    }
}

// The normal body: the fighters; uint16 action count, then per action int8 gerPos, uint8 action
// id, uint16 target count and that many int8 targets (the first seven kept), int8 addSp, int64
// addHp, uint8 state, uint8 selectType; then int8 fightResult, uint32 myPeriID, uint32 enemyPeriID.
// Each action read points at the one read before it, so actionList (the last read) gives the
// order of play.
void QZ_NetStructFight::structDatas(SerBuffer* b, sc_fight* fight) {
    ReplyReader r(b);
    structDatas(r, fight);
}

void QZ_NetStructFight::structDatas(ReplyReader& r, sc_fight* fight) {
    readFighters(r, fight);
    uint16_t count = 0;
    r.read(count);
    p_action* last = nullptr;
    for (auto each = r.entries(count, kActionBytes); each.next();) {
        p_action* a = new p_action();
        r.read(a->gerPos);
        r.read(a->actionID);
        a->action = templateOf(a->actionID);
        readSmallList(r, a->targetPos, kFightMaxTargets);
        r.read(a->addSp);
        r.read(a->addHp);
        r.read(a->state);
        r.read(a->selectType);
        a->next = last;
        last = a;
    }
    fight->actionList = last;
    r.read(fight->fightResult);
    r.read(fight->myPeriID);
    r.read(fight->enemyPeriID);
}

// The arena body: the fighters; uint16 action count, then per action uint8 curTurn, uint8
// actType, int8 gerPos, uint8 action id, uint16 target count and the targets, int8 addSp, int64
// addHp, uint8 state, uint16 dice count and that many int8 dice (the first four kept); then int8
// fightResult. Linked as the normal body.
void QZ_NetStructFight::structDatasArena(SerBuffer* b, sc_fight* fight) {
    ReplyReader r(b);
    structDatasArena(r, fight);
}

void QZ_NetStructFight::structDatasArena(ReplyReader& r, sc_fight* fight) {
    readFighters(r, fight);
    uint16_t count = 0;
    r.read(count);
    p_action* last = nullptr;
    for (auto each = r.entries(count, kArenaActionBytes); each.next();) {
        p_action* a = new p_action();
        r.read(a->curTurn);
        r.read(a->actType);
        r.read(a->gerPos);
        r.read(a->actionID);
        engine::log("QZ_NetStructFight::structDatasArena get actionId=%d", a->actionID);
        a->action = templateOf(a->actionID);
        readSmallList(r, a->targetPos, kFightMaxTargets);
        r.read(a->addSp);
        r.read(a->addHp);
        r.read(a->state);
        uint16_t diceCount = readSmallList(r, a->diceList, kFightMaxDice);
        engine::log("[ curTurn=%d, actType=%d, gerPos=%d, actionId=%d targetPos0=%d, addSp=%d, addHp=%lld, state=%d "
                    "dice_num=%d dicelist=(%d, %d, %d, %d) ]",
                    a->curTurn, a->actType, a->gerPos, a->actionID, a->targetPos[0], a->addSp,
                    static_cast<long long>(a->addHp), a->state, diceCount, a->diceList[0], a->diceList[1],
                    a->diceList[2], a->diceList[3]);
        a->next = last;
        last = a;
    }
    fight->actionList = last;
    r.read(fight->fightResult);
}

// The reward block: uint16 block count (0: nothing follows); uint32 coin, uint32 roleExp; uint16
// count, then per general uint8 gerPos, uint32 addExp, uint8 levelUp; uint32 thirdAmount; uint16
// item count, then per item uint16 type id, uint8 level, uint8 rank, uint16 count; uint16 general
// count, then per general uint16 rank, uint16 level, uint16 type id (num -1, after the items).
p_reward* QZ_NetStructFight::sc_fight_reward(SerBuffer* b) {
    if (!b) return new p_reward();
    ReplyReader r(b);
    return sc_fight_reward(r);
}

p_reward* QZ_NetStructFight::sc_fight_reward(ReplyReader& r) {
    p_reward* reward = new p_reward();
    uint16_t blocks = 0;
    if (!r.read(blocks) || blocks == 0) return reward;
    FightRewardReader::read(r, reward);
    return reward;
}

p_reward* QZ_NetStructFight::sc_fight_sore(SerBuffer* buffer, p_reward* reward) {
    if (!buffer) return reward;
    ReplyReader r(buffer);
    return sc_fight_sore(r, reward);
}

p_reward* QZ_NetStructFight::sc_fight_sore(ReplyReader& r, p_reward* reward) {
    if (reward) r.read(reward->starScore);
    return reward;
}

uint8_t QZ_NetStructFight::sc_explore_challenge_state(SerBuffer* buffer) {
    if (!buffer) return 0;
    ReplyReader r(buffer);
    return sc_explore_challenge_state(r);
}

uint8_t QZ_NetStructFight::sc_explore_challenge_state(ReplyReader& r) {
    uint8_t state = 0;
    r.read(state);
    return state;
}

void QZ_NetStructFight::fillBeforeValues(const sc_fight* fight, p_reward* reward) const {
    reward->preBestScore = m_preBestScore;
    reward->preExp = m_preExp;
    if (fight->fightResult == 1) {
        reward->preLevel = static_cast<int16_t>(m_preLevel);
        reward->preEnergy = m_preEnergy;
        reward->preDiscovery = m_preDiscovery;
    } else {
        reward->preLevel = -1;
        reward->preEnergy = 0;
        reward->preDiscovery = 0;
    }
}
