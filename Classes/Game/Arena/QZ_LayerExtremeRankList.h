// The extreme challenge's ranking: one row per entry of the manager's rank list.
#pragma once

#include "Common/TableView.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

// Layout "gui_main_legionbattle_rank": a top-down table in "m_pNodeScroll" whose row count is the
// list's size when the screen was made; rows are QZ_NodeExtremeRank, measured once. Touching a row
// does nothing; "onRankCloseClick" pops the screen.
class QZ_LayerExtremeRankList : public QZ_LayerWindow,
                                public engine::SelectorResolver,
                                public TableViewDataSource,
                                public TableViewDelegate {
public:
    static QZ_LayerExtremeRankList* create();
    ~QZ_LayerExtremeRankList() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onRankCloseClick(engine::Ref* sender, unsigned int event);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    TableView* getTable() const { return m_table; }
    const engine::Size& getRowSize() const { return m_rowSize; }

private:
    QZ_LayerExtremeRankList() = default;
    unsigned m_rows = 0;
    engine::Size m_rowSize;
    TableView* m_table = nullptr;  // a child of "m_pNodeScroll"
    engine::Node* m_pNodeScroll = nullptr;
};
