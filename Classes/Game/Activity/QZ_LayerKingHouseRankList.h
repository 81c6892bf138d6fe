// The scrolling content of the treasure-house top list: one rank row per entry.
#pragma once

#include "engine/Layer.h"

// Rows are tagged with their index, from the top. create fails without top rows.
class QZ_LayerKingHouseRankList : public engine::Layer {
public:
    static QZ_LayerKingHouseRankList* create();
    // Removes the rows and builds them again from the manager; false without top rows.
    void onResetWnd();

private:
    QZ_LayerKingHouseRankList() = default;
    bool init() override;
    bool initByEventManager();
};
