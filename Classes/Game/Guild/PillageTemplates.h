// The garrison's table rows (chapter rows are campaign chapter records).
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Game/Campaign/QZ_DungeonData.h"

// "station_list.xml": a station type, its rob reward text and the type it may rob.
struct pillageBaseTemplage {
    uint32_t type = 0;
    std::string battleReward;
    uint32_t aroundType = 0;
};

// A map location: an id and its anchor index.
struct pillageLocationTemplate {
    uint32_t id = 0;
    uint8_t position = 0;
};

struct pillageBossTemplate {
    std::string name;
    uint32_t id = 0;
    uint8_t costEnergy = 0;
    std::string icon;
    uint16_t level = 0;
    std::string bossPosition;
};

// A dungeon of a garrison chapter; the store holds the dungeon (its dungeon array retains it).
struct pillageDungeonTemplate {
    uint32_t chapterId = 0;
    QZ_DungeonData* dungeon = nullptr;
};

// "station_practice.xml": one force level and its pictures (id to icon, ascending id).
struct ForceTemplate {
    int level = 0;
    int attackMax = 0;
    int breakCost = 0;
    int coinCost = 0;
    int reputationCost = 0;
    std::map<int, std::string> pictures;
};
