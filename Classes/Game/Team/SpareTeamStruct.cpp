/*
 * Bounds-checked access to the generals and lieutenants of one spare line-up, with the reference
 * counting left to the engine helpers.
 */
#include "Game/Team/SpareTeamStruct.h"

#include "Game/General/GerData.h"

GerData* SpareTeamStruct::getGer(int index) const {
    return index >= 0 && index < team_ids::kPositions ? m_gers[index] : nullptr;
}

// The range test comes before the array access, so -1 or 9 leaves each stored general as it was.
void SpareTeamStruct::setGer(int index, GerData* ger) {
    if (index >= 0 && index < team_ids::kPositions) engine::assignRetained(m_gers[index], ger);
}

GerData* SpareTeamStruct::getLieutenant(int index) const {
    return index >= 0 && index < team_ids::kLieutenantSlots ? m_lieutenants[index] : nullptr;
}

void SpareTeamStruct::setLieutenant(int index, GerData* ger) {
    if (index >= 0 && index < team_ids::kLieutenantSlots) engine::assignRetained(m_lieutenants[index], ger);
}

void SpareTeamStruct::clear() {
    for (GerData*& g : m_gers) engine::safeRelease(g);
    for (GerData*& g : m_lieutenants) engine::safeRelease(g);
}
