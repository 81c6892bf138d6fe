// One row of the mining partner list or of the invitation list.
#pragma once

#include <cstdint>
#include <string>

// relation: 1 friend, 2 guild member. A row whose guardCount reaches guardLimit cannot be invited.
struct QZ_MineFriendData {
    uint32_t roleID = 0;
    std::string name;
    uint8_t relation = 0;
    uint32_t level = 0;
    uint32_t power = 0;
    uint8_t guardLimit = 0;
    uint8_t guardCount = 0;
    std::string allianceName;
};
