// Guild data for the tests of the guild's screens and stores: the wire blocks as the server writes
// them, replies handed to the guild manager directly, and a small guild the player owns.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "support/WireFrame.h"

class QZ_ReplyManager;

namespace testsupport {

// One member block (wire office: 1 is the owner; the reborn-and-title byte as sent).
struct GuildMember {
    uint32_t roleId = 0;
    std::string name;
    uint8_t office = 0;
    uint16_t level = 1;
    uint32_t joinTime = 0;
    uint32_t contribution = 0;
    uint64_t power = 0;
    uint8_t rebornTitle = 0;
};

// The own-guild block's fields that tests vary.
struct OwnGuild {
    uint32_t id = 77;
    std::string name = "蜀汉";
    uint16_t level = 1;
    uint32_t contribution = 0;
    std::string notice = "同心";
    std::vector<GuildMember> members;
};

void writeGuildMember(WireFrame& f, const GuildMember& m);
// Creator 1 "刘备", owner 2 "诸葛亮"; rank 5, war score 300, world rank 9.
void writeOwnGuild(WireFrame& f, const OwnGuild& g);

// The reply as if it came from the server, handed to the guild manager's handler alone (its
// chained requests go out as usual).
void deliverToGuildManager(const WireFrame& reply);

// The reply as if it came from the server, handed to that manager's handler alone.
void deliverTo(QZ_ReplyManager* manager, const WireFrame& reply);

// One member of a guild war side.
struct WarFighter {
    uint32_t roleId = 0;
    std::string name;
    uint8_t title = 0;
    uint8_t attacks = 3;
    uint8_t defence = 3;
    uint8_t stars = 0;
};
// One guild block of the fighter list 13509.
void writeWarGuild(WireFrame& f, uint32_t familyId, uint32_t serverId, const std::string& name, uint32_t star,
                   const std::vector<WarFighter>& fighters);
// The fighter list (13509, result 1) to the war manager: the own guild "蜀汉" (the player first,
// with 3 attacks, then own - 1 more members) and the enemy "魏" of server 2 with enemy members
// (role ids 40001 up).
void seedWarFighters(unsigned own = 3, unsigned enemy = 3);
// The war's phase times to the war manager (13502, result 1): sign-up from 1000 to 2000, pairing
// to 3000, fighting to 4000, results to 5000, shifted by base; signNeedNum as given.
void seedWarTimes(uint32_t base, bool signedUp, uint16_t signNeedNum = 3);

// One guild boss state of the base info 14302.
struct BossState {
    uint8_t pos = 1;
    uint8_t unlocked = 1;
    uint8_t attacksUsed = 0;
    uint8_t state = 0;
    uint16_t level = 0;
    uint16_t general = 0;
    uint32_t startTime = 0;
    uint64_t hp = 0;
    uint64_t maxHp = 0;
    uint8_t attackLimit = 3;
    uint8_t killed = 0;
    uint32_t duration = 0;
    uint32_t endTime = 0;
};
// The base info (14302, result 1) with these bosses to the boss manager.
void seedBosses(const std::vector<BossState>& bosses);

// One stored entry of the storage info 13258.
struct StorageEntry {
    uint64_t uid = 0;
    uint16_t typeId = 0;
    uint8_t kind = 1;
    uint16_t count = 1;
    std::vector<uint32_t> applicants;
};
// The storage info (13258, result 1, capacity 20) with these entries to the storage manager.
void seedStorage(const std::vector<StorageEntry>& entries);

// The science info (14202): (id, level, total bonus) per science.
void seedSciences(const std::vector<std::tuple<uint16_t, uint16_t, uint32_t>>& sciences);
// The guild shop's offer (10707): the refresh time and the goods ids.
void seedShopOffer(uint32_t nextRefresh, const std::vector<uint16_t>& goods);
// The shipyard info (16402): the ships (id, progress, locked flag) and build log lines (builder, ship).
void seedShips(const std::vector<std::tuple<uint16_t, uint16_t, bool>>& ships,
               const std::vector<std::pair<std::string, uint16_t>>& logs);

// The player's guild for the screens: the player (the role's id and name) owns it among two
// officers and a member, every right granted, two join requests, two givers (one no longer a
// member), two log lines, the seven contribution kinds (1001 to 1003 in coins, the rest in gold)
// and a contribution log; the role is in the guild (clan 1).
void seedPlayersGuild();

}  // namespace testsupport
