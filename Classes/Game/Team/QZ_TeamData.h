// The line-up: nine positions with their generals and items, lieutenants, reinforcement positions.
#pragma once

#include <cstdint>
#include <vector>

#include "Game/Team/GerAssisPosData.h"
#include "Game/Team/LieutenantData.h"
#include "Game/Team/TeamDataStruct.h"
#include "engine/Ref.h"

class ItemData;
class QZ_DestinyData;

// TODO: stand-in of the line-up data: no tables, no messages, no spare teams. It holds what the
// item code reads and changes: positions 0 to 8, nine lieutenant entries and the reinforcement
// positions 7 to 9 (m_pAssisPos[0] to [2]).
class QZ_TeamData : public engine::Ref {
public:
    static constexpr int kPositions = 9;
    static constexpr int kLieutenants = 9;

    static QZ_TeamData* getInstance();
    static void destroyInstance();

    // The position 0 to 8 of the general, 9 when none holds it.
    uint8_t getGerPosByGerID(uint64_t gerUID) const;
    // Puts the bag item into the slot of its itemPos at that position.
    // TODO: the treasure-type rule (canEquipTreasure) is not checked.
    bool equipUpByItemUID(uint8_t gerPos, uint64_t itemUID);
    // Empties the slot of the item's itemPos at that position.
    bool equipDownByItemUID(uint8_t gerPos, uint64_t itemUID);
    // Puts the item into equipment slot 1 to 3 (its itemPos) of that lieutenant entry.
    bool equipUpLiByItemUID(uint8_t entry, uint64_t itemUID);
    // Empties equipment slot 1 to 3 (the item's itemPos) of that lieutenant entry.
    bool equipDownLiByItemUID(uint8_t entry, ItemData* item);
    // 1 fulfilled by the line-up, 2 with lieutenants or reinforcements, 0 otherwise.
    // TODO: the destiny rules; answers 0.
    int IsUnLockDestiny(QZ_DestinyData* destiny, TeamDataStruct* entry) const;

    TeamDataStruct m_pTeamPos[kPositions];
    std::vector<LieutenantData*> m_pLieutenantArray;  // nine entries, owned
    GerAssisPosData m_pAssisPos[3];                    // positions 7, 8, 9

private:
    QZ_TeamData();
    ~QZ_TeamData() override;
};
