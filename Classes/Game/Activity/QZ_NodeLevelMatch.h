// One row of the level ranking: the place, the player, the level with its progress and rewards.
#pragma once

#include "Game/Activity/QZ_NodeRankMatch.h"

// Layouts "ccbfiles/obj_lvmatch_unit01..04.ccbi" (rows from the fifth take the fourth).
class QZ_NodeLevelMatch : public QZ_NodeRankMatch {
public:
    // The row at the list position (0-based); below 0 the default layout, unfilled.
    static QZ_NodeLevelMatch* create(int position);
    static constexpr const char* rowLayoutFormat() { return "ccbfiles/obj_lvmatch_unit0%d.ccbi"; }

    // "70000100" with the level at the top level (no width to the next), else "70000099" with
    // the level and the percentage into it, in unsigned 64 bits.
    static std::string levelText(uint64_t roleExp);

private:
    QZ_NodeLevelMatch() = default;
    std::string markText(QZ_RankMatchUnit* unit) const override;
    std::string noNameMark() const override;
};
