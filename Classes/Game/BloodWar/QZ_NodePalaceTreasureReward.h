// One win box of the palace treasure: its rewards for the tier, its condition and its state.
#pragma once

#include <cstdint>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}
class TableView;

// Layout "obj_palace_rewardunit", centred on its own origin, for box 1 to 3 (3, 6, 10 chapters;
// box 0 only measures). The reward row is that of the tier of the reward level (1-5: 5, ... 21-25:
// 25, above: 99, 0: 0) and the chapter count. Claim shows in states 1 and 2 (2 with the new mark),
// claimed in 3; claim sends 20313. Every 20312 lays it out again.
class QZ_NodePalaceTreasureReward : public QZ_LayerWindow,
                                    public engine::SelectorResolver,
                                    public TableViewDataSource,
                                    public TableViewDelegate {
public:
    static QZ_NodePalaceTreasureReward* create(uint16_t box);
    ~QZ_NodePalaceTreasureReward() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void onGetClick(engine::Ref* sender);

    engine::Size cellSizeForTable(TableView*) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView*) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}

    static int tierOf(uint16_t rewardLevel);
    static int chaptersOf(uint16_t box);
    engine::Size getCellSize() const;
    bool hasRewardRow() const { return m_hasRow; }
    int32_t itemID(int k) const { return k >= 0 && k < kItems ? m_ids[k] : 0; }
    TableView* getItems() const { return m_items; }
    engine::Node* getClaimNode() const { return m_nodeGet; }
    engine::Node* getClaimedNode() const { return m_nodeGetAlready; }
    engine::Node* getNewMark() const { return m_pNodeNewHistNum; }
    engine::LabelTTF* getConditionLabel() const { return m_conditionLab; }

private:
    explicit QZ_NodePalaceTreasureReward(uint16_t box) : m_box(box) {}
    bool init() override;

    static constexpr int kItems = 4;
    uint16_t m_box;
    // Copied from the reward row: the manager reads its table again on every 20312.
    bool m_hasRow = false;
    int32_t m_ids[kItems] = {};
    int32_t m_counts[kItems] = {};
    TableView* m_items = nullptr;       // a child of m_itemScrollNode
    engine::Node* m_itemScrollNode = nullptr;
    engine::Node* m_nodeGet = nullptr;
    engine::Node* m_nodeGetAlready = nullptr;
    engine::LabelTTF* m_conditionLab = nullptr;
    engine::Node* m_pNodeNewHistNum = nullptr;
    engine::Node* m_cellSize = nullptr;
};
