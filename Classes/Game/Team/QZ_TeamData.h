// The line-up: nine positions with their generals and items, lieutenants, reinforcement positions.
#pragma once

#include <cstdint>
#include <vector>

#include "Game/Team/GerAssisPosData.h"
#include "Game/Team/LieutenantData.h"
#include "Game/Team/TeamDataStruct.h"
#include "engine/Ref.h"

class GerData;
class ItemData;
class QZ_DestinyData;

// TODO: stand-in of the line-up data; the line-up subsystem replaces it with its tables,
// messages, spare teams and the destiny rules. Here: positions 0 to 8 (m_pTeamPos), nine
// lieutenant entries (m_pLieutenantArray) and the reinforcement positions 7 to 9 (m_pAssisPos[0]
// to [2]), what the generals' manager reads of them and what the item replies change.
class QZ_TeamData : public engine::Ref {
public:
    static constexpr int kSlots = 9;
    static constexpr int kPositions = kSlots;
    static constexpr int kLieutenants = 9;
    static constexpr int kUsedLieutenants = 6;

    static QZ_TeamData* getInstance();
    static void destroyInstance();

    // True when the general's uid is that of a position's general or of lieutenants 0 to 5.
    bool checkInTeam(GerData* ger) const;
    // The sum of the position generals' fight power.
    uint64_t getFightPower() const;
    // The position 0 to 8 of the general, 9 when none holds it.
    uint8_t getGerPosByGerID(uint64_t gerUID) const;

    // Puts the bag item into the slot of its itemPos at that position (positions 7 to 11 are
    // accepted and change nothing). TODO: the treasure-type rule (canEquipTreasure).
    bool equipUpByItemUID(uint8_t gerPos, uint64_t itemUID);
    // Empties the slot of the item's itemPos (1 to 6) at that position.
    bool equipDownByItemUID(uint8_t gerPos, uint64_t itemUID);
    // Puts the item into equipment slot 1 to 3 (its itemPos) of that lieutenant entry.
    bool equipUpLiByItemUID(uint8_t entry, uint64_t itemUID);
    // Empties equipment slot 1 to 3 (the item's itemPos) of that lieutenant entry.
    bool equipDownLiByItemUID(uint8_t entry, ItemData* item);
    // 1 fulfilled by the line-up, 2 with lieutenants or reinforcements, 0 otherwise.
    // TODO: the destiny rules; answers 0.
    int IsUnLockDestiny(QZ_DestinyData* destiny, TeamDataStruct* entry) const;

    // TODO: filled by the line-up messages; until then callers place generals (retained).
    void setSlotGer(int pos, GerData* ger);
    void setLieutenantGer(int pos, GerData* ger);

    TeamDataStruct m_pTeamPos[kPositions];
    std::vector<LieutenantData*> m_pLieutenantArray;  // nine entries, owned
    GerAssisPosData m_pAssisPos[3];                    // positions 7, 8, 9

private:
    QZ_TeamData();
    ~QZ_TeamData() override;
};
