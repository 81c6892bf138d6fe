// The line-up: nine positions, the lieutenants and what other screens ask of them.
#pragma once

#include <cstdint>

#include "Game/Team/LieutenantData.h"
#include "Game/Team/TeamDataStruct.h"
#include "engine/Ref.h"

class GerData;

// TODO: stand-in of the line-up data; the line-up subsystem replaces it with the tables, the
// assistants, the spare teams and the messages. Here the positions and lieutenants that callers
// fill, the membership and power the generals' manager reads, the open-position rules, the
// current index and the free refreshes.
class QZ_TeamData : public engine::Ref {
public:
    static constexpr int kSlots = 9;
    static constexpr int kBattleSlots = 6;
    static constexpr int kLieutenants = 6;
    static constexpr int kLieutenantRecords = 9;

    static QZ_TeamData* getInstance();
    static void destroyInstance();

    virtual int getCurIndex() const { return m_curIndex; }
    virtual void setCurIndex(int v) { m_curIndex = v; }
    virtual uint16_t getFreeTimes() const { return m_freeTimes; }
    virtual void setFreeTimes(uint16_t v) { m_freeTimes = v; }

    // True when the general's uid is that of a position's general or of lieutenants 0 to 5.
    bool checkInTeam(GerData* ger) const;
    // The sum of the position generals' fight power.
    uint64_t getFightPower() const;
    // Open line-up places at a role level: 3 up to level 4, 4 for 5 to 14, 5 for 15 to 24, 6 from 25.
    static int getLimitGerByLevel(int level);
    // The same at the role's level.
    int getLimitGer() const;
    // The role level at which battle index 0 to 5 opens (1, 2, 5, 10, 20, 30); 99 otherwise.
    static int getLimitLevelByIndex(int index);

    // The positions 0 to 8 (never none).
    TeamDataStruct* m_pTeamPos[kSlots];
    // Lieutenant record 0 to 8, or none.
    LieutenantData* getLieutenant(int index) const {
        return index >= 0 && index < kLieutenantRecords ? m_lieutenants[index] : nullptr;
    }

    // TODO: filled by the line-up messages; until then callers place generals and items (retained).
    void setSlotGer(int pos, GerData* ger);
    void setSlotItem(int pos, int itemPos, ItemData* item);
    void setLieutenantGer(int pos, GerData* ger);

private:
    QZ_TeamData();
    ~QZ_TeamData() override;

    LieutenantData* m_lieutenants[kLieutenantRecords];
    int m_curIndex = -1;
    uint16_t m_freeTimes = 0;
};
