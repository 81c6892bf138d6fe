// Guild data for the tests of the guild's screens and stores: the wire blocks as the server writes
// them, replies handed to the guild manager directly, and a small guild the player owns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/WireFrame.h"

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

// The player's guild for the screens: the player (the role's id and name) owns it among two
// officers and a member, every right granted, two join requests, two givers (one no longer a
// member), two log lines, the seven contribution kinds (1001 to 1003 in coins, the rest in gold)
// and a contribution log; the role is in the guild (clan 1).
void seedPlayersGuild();

}  // namespace testsupport
