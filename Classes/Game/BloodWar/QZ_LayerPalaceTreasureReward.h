// The palace treasure's win-box screen: the difficulty, the points and the three boxes.
#pragma once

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

// Layout "gui_palace_reward". 20312 result 1 lays it out again; 20314 result 1 shows the claimed
// rewards in the shared reward popup.
class QZ_LayerPalaceTreasureReward : public QZ_LayerWindow,
                                     public engine::SelectorResolver,
                                     public TableViewDataSource,
                                     public TableViewDelegate {
public:
    static QZ_LayerPalaceTreasureReward* create();
    ~QZ_LayerPalaceTreasureReward() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void onCloseClick(engine::Ref* sender);

    engine::Size cellSizeForTable(TableView*) override { return m_rowSize; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView*) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}

    TableView* getTable() const { return m_table; }
    engine::LabelTTF* getPointLabel() const { return m_jingTongPointLab; }

private:
    QZ_LayerPalaceTreasureReward() = default;
    bool init() override;

    engine::Size m_rowSize;
    TableView* m_table = nullptr;  // a child of m_rewardScrollNode
    engine::LabelTTF* m_difficultLab = nullptr;
    engine::LabelTTF* m_jingTongPointLab = nullptr;
    engine::Node* m_rewardScrollNode = nullptr;
};
