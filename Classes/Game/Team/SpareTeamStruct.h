// One spare line-up as the server last showed it: generals, lieutenants and its fight power.
#pragma once

#include <cstdint>

#include "Game/Team/TeamIds.h"

class GerData;

// Holds one counted reference on every general it points to. Positions 1-9 are indexes 0-8,
// lieutenant slots 1-6 indexes 0-5; indexes outside give none and store nothing.
struct SpareTeamStruct {
    SpareTeamStruct() = default;
    ~SpareTeamStruct() { clear(); }
    SpareTeamStruct(const SpareTeamStruct&) = delete;
    SpareTeamStruct& operator=(const SpareTeamStruct&) = delete;

    GerData* getGer(int index) const;
    void setGer(int index, GerData* ger);
    GerData* getLieutenant(int index) const;
    void setLieutenant(int index, GerData* ger);
    // Drops all fifteen generals (the fight power stays until the next view sets it).
    void clear();

    uint64_t fightPower = 0;

private:
    GerData* m_gers[team_ids::kPositions] = {};
    GerData* m_lieutenants[team_ids::kLieutenantSlots] = {};
};
