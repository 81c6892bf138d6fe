// The garrison and force store fed with replies as the server writes them, for tests and screen rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct PillageStation {
    uint32_t rank = 1;
    uint32_t guildId = 0;
    std::string guildName = "魏";
    uint32_t headId = 1;
    uint32_t resources = 500;
    uint8_t stationType = 1;
};

struct PillageTrophy {
    uint8_t kind = 0;
    std::string firstGuild = "甲", firstPlayer = "张", secondGuild = "乙", secondPlayer = "李";
    uint32_t amount = 100;
    uint32_t value = 0;
};

struct PillageReplay {
    std::string attacker, attackerGuild;
    uint32_t attackerGuildId = 0;
    std::string defender, defenderGuild;
    uint32_t defenderGuildId = 0;
    uint64_t replayId = 0;
    uint8_t attackerWon = 0;
};

// 16109 with those replays.
void seedReplays(const std::vector<PillageReplay>& replays);
struct PillageMember {
    uint32_t roleId = 0;
    std::string name;
    uint32_t attacksLeft = 1;
    uint32_t gotResources = 0;
    uint32_t defenceTimes = 0;
    uint32_t successfulDefences = 0;
};

// 16113: the members; the row of the player (QZ_RoleData's id), when there is one, gets its
// counters after the list.
void seedMembers(const std::vector<PillageMember>& members);
// 16104 with that stage and stations (ends at endTime).
void seedGarrison(uint32_t stage, const std::vector<PillageStation>& stations, uint32_t endTime);
// 16111 with those records.
void seedTrophies(const std::vector<PillageTrophy>& records);
// 13269: the force record and practice log lines (name, value).
void seedForce(uint32_t level, uint32_t force, uint32_t practicesLeft, uint32_t coinCost, uint32_t reputationCost,
               const std::vector<std::pair<std::string, uint32_t>>& logs = {});

struct PillageBoss {
    uint32_t bossId = 1;
    uint64_t maxHp = 10000;
    uint64_t hp = 5000;
    uint32_t endTime = 0;
    uint32_t gerType = 1001;
};
// 16120: the bosses, the attacks left on each and the first boss's attack limit.
void seedBosses(const std::vector<PillageBoss>& bosses, uint32_t attacksLeft, uint32_t maxAttacks);

struct PillageChapter {
    uint32_t chapterId = 1;
    uint32_t currentDungeonId = 0;
    std::vector<std::pair<uint16_t, uint8_t>> dungeons;  // id, passed
    uint8_t rewardTaken = 0;
};
// 16128 with those chapters.
void seedChapters(const std::vector<PillageChapter>& chapters);

struct PillageDamage {
    std::string name;
    uint8_t isPlus = 1;
    uint64_t damage = 0;
    uint8_t attackTimes = 0;
};
// 16133 with those rows.
void seedBossDamages(const std::vector<PillageDamage>& rows);

}  // namespace testsupport
