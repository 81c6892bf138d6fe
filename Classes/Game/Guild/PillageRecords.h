// The garrison and force records the store receives, fields as the store keeps them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One station of the current battle.
struct pillageBase {
    uint8_t stationType = 0;  // key into the station list table
    std::string guildName;
    uint32_t rank = 0;  // 1-based place; also the map location id, the node tag and the rob target
    uint32_t guildId = 0;
    uint32_t headId = 0;  // a picture id of the force table
    uint32_t guildLevel = 0;
    std::string leaderName;
    uint32_t resources = 0;
    uint32_t memberCount = 0;
    uint32_t extra = 0;
};

// One member of the own guild in the garrison.
struct pillageGuildMember {
    uint32_t roleId = 0;
    std::string name;
    uint8_t isMale = 0;
    uint32_t titleId = 0;
    uint32_t extra = 0;
    uint64_t fightPower = 0;
    uint32_t attacksMade = 0;
    uint32_t attacksLeft = 0;
    uint32_t gotResources = 0;
    uint32_t defenceTimes = 0;        // own row only
    uint32_t successfulDefences = 0;  // own row only
};

// One robbery that can be replayed.
struct pillageReplayLog {
    std::string attackerName;
    std::string attackerGuildName;
    std::string defenderName;
    std::string defenderGuildName;
    uint32_t extra1 = 0;
    uint32_t extra2 = 0;
    uint32_t attackerGuildId = 0;
    uint32_t defenderGuildId = 0;
    uint64_t replayId = 0;
    uint32_t extra3 = 0;
    uint8_t attackerWon = 0;  // 1: the attacker won
};

// One resource record of the guild; kind 0 to 3 tells how it reads.
struct pillageRecordLog {
    uint8_t kind = 0;
    uint32_t firstId = 0;
    uint32_t secondId = 0;
    std::string firstGuildName;
    std::string firstPlayerName;
    std::string secondGuildName;
    std::string secondPlayerName;
    std::string subjectName;  // kind 2: the second guild name
    uint32_t amount = 0;
    uint32_t value = 0;
};

// One dungeon of a chapter's progress.
struct pillageDungeon {
    uint16_t dungeonId = 0;
    uint8_t passed = 0;
};

// The guild's progress in one chapter.
struct p_pillageChapter {
    uint32_t chapterId = 0;
    uint32_t currentDungeonId = 0;  // 0: the first of dungeons
    std::vector<pillageDungeon> dungeons;
    uint32_t extra = 0;
    uint8_t rewardTaken = 0;
    uint8_t extraFlag = 0;
};

// One garrison boss.
struct pillageBoss {
    uint32_t bossId = 0;  // also its map location id
    uint32_t gerTypeId = 0;
    uint64_t maxHp = 0;
    uint64_t hp = 0;  // shown and fightable while non-zero
    uint32_t extra = 0;
    uint32_t endTime = 0;
    uint32_t attacksLeft = 0;
    uint32_t maxAttacks = 0;  // first boss only
};

// The guild's force practice state.
struct p_guildForce {
    uint32_t level = 0;
    uint32_t force = 0;
    uint32_t practicesLeft = 0;
    uint32_t tokenCost = 0;
    uint32_t plateCost = 0;
    uint32_t coinCost = 0;
    uint32_t reputationCost = 0;
    uint16_t extra1 = 0;
    uint16_t extra2 = 0;
    uint16_t requiredValue = 0;  // quoted by the failure text of practice result 6
};

// One practice log line.
struct ForceAddLog {
    std::string name;
    uint32_t value = 0;
};
