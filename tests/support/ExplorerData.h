// The adventure table and the explorer manager's replies for tests: encounters and encounter
// shops set the way the game sets them, from the table and the server's messages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// A row of "xml/chapter/adventurelist.xml".
struct AdventureRow {
    uint16_t id;
    int type;
    std::string name = "";
    int giveUp = 0;  // "Chapter_IsGiveup" true
    int rate = 0;
    int shop = 0;
    int collectType = 0;
    int collectValue = 0;
    int collectNum = 0;
    int cost1 = 0, cost2 = 0, cost3 = 0;
    int itemID = 0;
    std::string card = "";
    std::string description = "";
};
// Writes the table and makes the explorer manager again over it (game fixtures only: their
// resource root is a temp folder; screen rows use the shipped table).
void writeAdventureTable(const std::vector<AdventureRow>& rows);

// An encounter entry of 10513 / 10502 / 10533.
struct EncounterEntry {
    uint16_t id;
    uint32_t closeTime = 0;
    uint32_t collectEnd = 0;
    bool collected = false;
};
// A 10513 list to the explorer manager.
void giveEncounters(const std::vector<EncounterEntry>& entries);

// A 10711 list of one shop (shop id, close time, sell ids) and a 10702 of bought counts
// {shop id, sell id, count} to the explorer manager.
void giveShopList(uint16_t shopID, uint32_t closeTime, const std::vector<uint16_t>& sellIDs);
struct BoughtCount {
    uint16_t shopID;
    uint16_t sellID;
    uint16_t count;
};
void giveBoughtCounts(const std::vector<BoughtCount>& counts);

}  // namespace testsupport
