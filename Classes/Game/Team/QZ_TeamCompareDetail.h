// Another player's team in full (reply 10443): nine position records, lieutenants, two values.
#pragma once

#include <cstdint>
#include <string>

#include "Game/Team/TeamDataStruct.h"
#include "Game/Team/TeamIds.h"
#include "engine/Array.h"

class SerBuffer;

// Read by the compare card that asked for it and handed to the equipment comparison layer. The
// records own one reference on each general and item they point to (new objects made from the
// reply); generals past the ninth and items whose owner is none of the nine are never kept.
// Destroying the detail frees the records, so whatever the layer did not retain goes with them.
class QZ_TeamCompareDetail {
public:
    QZ_TeamCompareDetail();
    ~QZ_TeamCompareDetail();
    QZ_TeamCompareDetail(const QZ_TeamCompareDetail&) = delete;
    QZ_TeamCompareDetail& operator=(const QZ_TeamCompareDetail&) = delete;

    // Reads the reply from the buffer's position; a cut reply leaves the rest empty or 0.
    void read(SerBuffer* b);
    // The card's index among the filled records: how many filled records come before the first
    // whose general has that type (logged as the walk goes).
    int indexOfType(uint16_t gerType) const;

    TeamDataStruct* records[team_ids::kPositions] = {};
    engine::Array* lieutenants;  // Lieu_ViewData, retained
    uint32_t roleID = 0;
    std::string name;
    uint16_t valueA = 0;
    uint16_t valueB = 0;

private:
    int recordOfGer(uint64_t gerID) const;
};
