// The buy-back table and information replies for tests, so the buy-back list is filled the way
// the game fills it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/WireFrame.h"

namespace testsupport {

// Rows of "xml/explore.xml" (id, description, icon); an id of 0 writes an empty "inquire".
struct BuyBackRow {
    uint16_t id;
    std::string description;
    std::string icon;
};
void writeExploreTable(const std::vector<BuyBackRow>& rows);

// One entry of a 15502 reply: rewards as (wire type, value id, amount).
struct BuyBackReward {
    uint8_t type;
    uint16_t valueID;
    uint32_t amount;
};
struct BuyBackEntry {
    uint16_t id;
    std::vector<BuyBackReward> rewards;
    uint16_t status;
    uint16_t price;
};
WireFrame buyBackInfo(const std::vector<BuyBackEntry>& entries);
// The reply handed to the explore manager.
void giveBuyBackInfo(const std::vector<BuyBackEntry>& entries);

}  // namespace testsupport
