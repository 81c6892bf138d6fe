// One level of a talent: the price of reaching it and its bonus text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// needIds[i] pairs with needNumbers[i]; 21100, 21101 and 21102 stand for coin, gold and reputation.
struct stTalentLevelData {
    uint32_t level = 0;  // stored; the position in the talent's list is what counts
    std::vector<uint32_t> needIds;
    std::vector<uint32_t> needNumbers;
    std::string description;
};
