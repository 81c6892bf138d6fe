// The kingdom war's member rank: the players of the own kingdom with the city each stands in.
#pragma once

#include "Game/CityWar/QZWarRankScreen.h"

struct p_member_local;

// Layout "ccbfiles/gui_tripartite_teamrank.ccbi", rows QZ_NodeQZWarTeamRank; a sub-screen of the
// map; asks 16346, redraws on 16347. The own row is the record of the player's role id, if any.
class QZ_LayerQZWarTeamRank : public QZWarRankScreen {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_tripartite_teamrank.ccbi";
    static QZ_LayerQZWarTeamRank* create();
    bool init() override;

protected:
    unsigned rowCount() const override;
    engine::Node* makeRow(unsigned index) const override;
    engine::Node* makeOwnRow() const override;
    engine::Point ownRowPosition() const override;
    void request() const override;

private:
    QZ_LayerQZWarTeamRank() = default;
};
