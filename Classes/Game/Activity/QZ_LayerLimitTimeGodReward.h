// The prayer's rank-reward popup: a list of the manager's rank reward rows.
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class TableView;

// Layouts "ccbfiles/gui_limit_reward.ccbi" (m_pScroll, "onCloseClick") and the fourth row
// layout, read only for its m_pNodeSize (the cell size).
class QZ_LayerLimitTimeGodReward : public QZ_LayerWindow,
                                   public engine::SelectorResolver,
                                   public TableViewDataSource,
                                   public TableViewDelegate {
public:
    ENGINE_CREATE_FUNC(QZ_LayerLimitTimeGodReward)
    ~QZ_LayerLimitTimeGodReward() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onCloseClick(engine::Ref* sender, unsigned event);

    engine::Size cellSizeForTable(TableView*) override { return m_cellSize; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    TableView* getTable() const { return m_table; }

private:
    void stretch();

    engine::Node* m_pNodeSize = nullptr;
    engine::Node* m_pScroll = nullptr;
    engine::Size m_cellSize;
    TableView* m_table = nullptr;
};
