// The parser of fight records: every fighting mode's reply handler builds one on the stack and
// parses its reply into an sc_fight that the fight scene then owns.
#pragma once

#include <cstdint>
#include <string>

#include "Game/Fight/FightRecord.h"

class ReplyReader;
class SerBuffer;

// Reads tolerate: every record starts at zero, so a cut reply yields zeros, and every count read
// from the wire is bounded by the bytes left. A mode whose reply carries more than the fight reads
// it with one ReplyReader through the reader overloads, so a cut part ends the whole reply. The campaign replies (10207, 10508) also handle
// their result codes, show the failure prompts and push the fight scene themselves.
class QZ_NetStructFight {
public:
    // Level and experience from QZ_RoleData, no boss mask.
    QZ_NetStructFight();
    // The role's values captured by the fight popup before the request went out; the boss mask is
    // copied (at most 7 characters; null for none).
    QZ_NetStructFight(int32_t level, int64_t exp, const char* bossMask, int32_t energy, int32_t discovery,
                      int32_t bestScore, uint16_t dungeonNum);
    ~QZ_NetStructFight() = default;

    // A new record from the normal fight body; bossFlags from the mask (padded with '0') or all '0'.
    sc_fight* sc_fight_request(SerBuffer* buffer);
    sc_fight* sc_fight_request(ReplyReader& reader);
    // The same with the arena fight body.
    sc_fight* sc_arena_fight(SerBuffer* buffer);
    sc_fight* sc_arena_fight(ReplyReader& reader);
    // A record to play, or null: a body cut short (the reader fails inside it, or had failed
    // before it) or one without fighters is logged under `reply` and freed, so it is never played.
    sc_fight* sc_fight_playable(ReplyReader& reader, const char* reply);
    sc_fight* sc_arena_fight_playable(ReplyReader& reader, const char* reply);
    // Whether a record read whole may be played (it has a fighter); when not, logs it under `reply`.
    static bool isPlayable(const sc_fight* fight, bool whole, const char* reply);
    // A new reward block, never null (all zero when its first count is 0 or cut).
    p_reward* sc_fight_reward(SerBuffer* buffer);
    p_reward* sc_fight_reward(ReplyReader& reader);
    // Reads one uint8 into the reward's starScore; returns the reward.
    p_reward* sc_fight_sore(SerBuffer* buffer, p_reward* reward);
    p_reward* sc_fight_sore(ReplyReader& reader, p_reward* reward);
    // The explore-encounter reply 10508: the reward on success (the scene is pushed), else null.
    p_reward* sc_explore_challenge_encounter(SerBuffer* buffer);
    p_reward* sc_explore_challenge_encounter(ReplyReader& reader);
    // The encounter's new state, which follows the encounter reply.
    uint8_t sc_explore_challenge_state(SerBuffer* buffer);
    uint8_t sc_explore_challenge_state(ReplyReader& reader);
    // The dungeon fight reply 10207: the reward on success (the scene is pushed), else null.
    p_reward* sc_battle_challenge(SerBuffer* buffer);
    p_reward* sc_battle_challenge(ReplyReader& reader);

    // The bodies, into an existing record.
    void structDatas(SerBuffer* buffer, sc_fight* fight);
    void structDatasArena(SerBuffer* buffer, sc_fight* fight);
    void structDatas(ReplyReader& reader, sc_fight* fight);
    void structDatasArena(ReplyReader& reader, sc_fight* fight);

    // The reward's before-fight values from the held ones: on a win the level, experience, energy
    // and discovery count; on a loss level -1, the experience and zeros; the best score either way.
    void fillBeforeValues(const sc_fight* fight, p_reward* reward) const;

    int32_t getPreLevel() const { return m_preLevel; }
    int64_t getPreExp() const { return m_preExp; }
    bool hasBossMask() const { return m_hasBossMask; }
    const std::string& getBossMask() const { return m_bossMask; }
    int32_t getPreEnergy() const { return m_preEnergy; }
    int32_t getPreDiscovery() const { return m_preDiscovery; }
    int32_t getPreBestScore() const { return m_preBestScore; }
    uint16_t getDungeonNum() const { return m_dungeonNum; }

private:
    sc_fight* newFight() const;
    sc_fight* readPlayable(sc_fight* (QZ_NetStructFight::*body)(ReplyReader&), ReplyReader& reader, const char* reply);
    void readFighters(ReplyReader& reader, sc_fight* fight);
    // Parses the fight and the reward of a campaign reply's result 1 and pushes the scene.
    p_reward* playCampaignFight(ReplyReader& reader, bool keepStars);

    int32_t m_preLevel = 0;
    int64_t m_preExp = 0;
    std::string m_bossMask;
    bool m_hasBossMask = false;
    int32_t m_preEnergy = 0;
    int32_t m_preDiscovery = 0;
    int32_t m_preBestScore = 0;
    uint16_t m_dungeonNum = 0;
};
