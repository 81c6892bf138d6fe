// One row of the power ranking: the place, the player, the fight power and rewards.
#pragma once

#include "Game/Activity/QZ_NodeRankMatch.h"

// Layouts "ccbfiles/obj_zdlmatch_unit01..04.ccbi" (rows from the fourth take the fourth).
class QZ_NodePowerMatch : public QZ_NodeRankMatch {
public:
    static QZ_NodePowerMatch* create(int position);
    static constexpr const char* rowLayoutFormat() { return "ccbfiles/obj_zdlmatch_unit0%d.ccbi"; }

private:
    QZ_NodePowerMatch() = default;
    std::string markText(QZ_RankMatchUnit* unit) const override;
    std::string noNameMark() const override;
};
