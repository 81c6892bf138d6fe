// The scrolling content of the treasure-house top list: one rank row per entry.
#pragma once

#include <vector>

#include "Game/Activity/p_treaHouse_ranker.h"
#include "engine/Layer.h"

// Rows are tagged with their index, from the top. create fails without top rows. The firecracker's
// list takes its rows from its own manager.
class QZ_LayerKingHouseRankList : public engine::Layer {
public:
    static QZ_LayerKingHouseRankList* create();
    // Removes the rows and builds them again from the manager.
    void onResetWnd();

protected:
    QZ_LayerKingHouseRankList() = default;
    bool init() override;
    // The rows from the manager; false without top rows.
    virtual bool initByEventManager();
    // Sizes the list for the rows and places them from the top (none: false).
    bool placeRows(const std::vector<p_treaHouse_ranker>& rows);
};
