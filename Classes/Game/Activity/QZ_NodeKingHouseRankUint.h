// One row of the treasure-house (and firecracker) rank lists: rank, name, score and reward.
#pragma once

#include "Game/Activity/KingTreasuresIds.h"
#include "Game/Activity/p_treaHouse_ranker.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_kingstore_order0%d.ccbi" for ranks 1 to 3, "…04" for the others (and
// the unranked). Keeps its own copy of the row; "???" stands for a score of 0 and an empty name.
class QZ_NodeKingHouseRankUint : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeKingHouseRankUint* create(const p_treaHouse_ranker& row);
    ~QZ_NodeKingHouseRankUint() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;

    // The layout a rank reads.
    static std::string layoutFor(uint16_t rank);
    // Replaces the copy of the row and redraws.
    void reset(const p_treaHouse_ranker& row);
    engine::Size getNodeSize() const;
    const p_treaHouse_ranker* getRow() const { return m_row; }

private:
    QZ_NodeKingHouseRankUint() = default;
    using QZ_LayerWindow::init;
    bool init(const p_treaHouse_ranker& row);

    p_treaHouse_ranker* m_row = nullptr;  // owned
    engine::Node* m_pNodeSize = nullptr;
    engine::LabelTTF* ranknum = nullptr;
    engine::LabelTTF* rolename = nullptr;
    engine::LabelTTF* mark = nullptr;
    engine::LabelTTF* itemname[KingTreasuresIds::kRankRewardSlots] = {};
    engine::Node* itemIcon[KingTreasuresIds::kRankRewardSlots] = {};
    engine::Node* reward_frame[KingTreasuresIds::kRankRewardSlots] = {};
};
