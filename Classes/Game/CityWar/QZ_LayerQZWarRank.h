// The kingdom war's personal rank: every ranked player's row, the player's own row pinned above.
#pragma once

#include "Game/CityWar/QZWarRankScreen.h"

// Layout "ccbfiles/gui_tripartite_rank.ccbi", rows QZ_NodeQZWarRank; asks 16336, redraws on 16337.
class QZ_LayerQZWarRank : public QZWarRankScreen {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_tripartite_rank.ccbi";
    static QZ_LayerQZWarRank* create();
    bool init() override;

protected:
    unsigned rowCount() const override;
    engine::Node* makeRow(unsigned index) const override;
    engine::Node* makeOwnRow() const override;
    engine::Point ownRowPosition() const override;
    void request() const override;

private:
    QZ_LayerQZWarRank() = default;
};
