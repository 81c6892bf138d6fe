// What ranking a reinforcement item up to a level costs.
#pragma once

#include <cstdint>
#include <vector>

// A plain record of "xml/backup_itemrank.xml" ("Item" / "attr" / "costitem"); the two lists are
// parallel: costItemNums[i] pieces of costItemTypeIDs[i].
struct GerAssisItemRankConfig {
    uint16_t itemID = 0;
    uint16_t rankLevel = 0;
    std::vector<uint16_t> costItemTypeIDs;
    std::vector<uint64_t> costItemNums;
};
