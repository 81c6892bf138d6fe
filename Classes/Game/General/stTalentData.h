// One talent ("talent" of "xml/talent_data.xml") with its levels.
#pragma once

#include <string>
#include <vector>

#include "Game/General/stTalentLevelData.h"

// A talent at level L: levels[L] is the next level's price and text, levels[L - 1] the current
// bonus; L equal to the list's length is the top.
struct stTalentData {
    int id = 0;
    int type = 0;             // its tree
    int activeNeedId = 0;     // the talent that must reach a level first
    int activeNeedLevel = 0;  // that level
    std::string name;
    std::string icon;
    std::vector<stTalentLevelData> levels;
};
