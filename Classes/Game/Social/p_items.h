// The display record of one reward: icon, name, count and whether it is a piece.
#pragma once

#include <cstdint>
#include <string>

// Filled by QZ_RewardData::getAllItemsDetail for the screens that list a reward's contents.
struct p_items {
    std::string icon;     // picture path
    std::string name;
    uint32_t num = 0;
    bool isPiece = false;  // an item of types 20 to 23: callers mark its icon
};
