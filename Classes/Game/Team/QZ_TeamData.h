// The line-up: nine slots, six lieutenants and what the generals' screens ask of them.
#pragma once

#include <cstdint>

#include "Game/Team/TeamDataStruct.h"
#include "engine/Ref.h"

class GerData;

// TODO: stand-in of the line-up data; the line-up subsystem replaces it with the slot records,
// equipment, lieutenants, assistants, tables and messages. Here only the membership and power
// the generals' manager reads, over generals that callers place.
class QZ_TeamData : public engine::Ref {
public:
    static constexpr int kSlots = 9;
    static constexpr int kLieutenants = 6;

    static QZ_TeamData* getInstance();
    static void destroyInstance();

    // The position record of index 0-8 (never null inside), none outside.
    TeamDataStruct* getTeamPos(int index) const;
    // Battle positions a role of this level may fill: 3 up to level 4, 4 to 14, 5 to 24, then 6.
    int getLimitGerByLevel(int level) const;
    // getLimitGerByLevel of the role's level.
    int getLimitGer() const;

    // True when the general's uid is that of a slot's general or of lieutenants 0 to 5.
    bool checkInTeam(GerData* ger) const;
    // The sum of the slot generals' fight power.
    uint64_t getFightPower() const;

    // TODO: filled by the line-up messages; until then callers place generals (retained).
    void setSlotGer(int pos, GerData* ger);
    void setLieutenantGer(int pos, GerData* ger);

private:
    QZ_TeamData() = default;
    ~QZ_TeamData() override;

    TeamDataStruct m_slots[kSlots];
    GerData* m_lieutenants[kLieutenants] = {};
};
