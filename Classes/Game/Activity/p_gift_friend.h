// A friend as the red-packet send list shows it.
#pragma once

#include <cstdint>
#include <string>

struct p_gift_friend {
    uint32_t roleId = 0;
    uint8_t isMale = 1;
    uint8_t level = 0;
    uint8_t titleId = 0;
    std::string name;
    uint64_t fightPower = 0;
    uint32_t offlineTime = 0;  // server seconds; 0 while online
    std::string guildName;
    uint8_t isSent = 0;
};
