// The rewards of the dragon treasure's current and next area.
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class TableView;

// Layout "gui_dragonexplore_drop"; a vertical table in "TeamList" of two rows (current and next
// area), one on the last area, none past it. Registered for 14708 while it exists (only read).
class QZ_LayerDragonReward : public QZ_LayerWindow,
                             public engine::SelectorResolver,
                             public TableViewDataSource,
                             public TableViewDelegate {
public:
    // The index of the area shown first: the current area - 1.
    static QZ_LayerDragonReward* create(int areaIndex);
    ~QZ_LayerDragonReward() override;
    QZ_DECLARE_LAYOUT_BINDING();

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}

    void onCloseClick(engine::Ref* sender);
    void onAnimFinished() {}
    void onServerMsgRecv(engine::Node* node, void* data);
    TableView* getTable() const { return m_table; }

private:
    using QZ_LayerWindow::init;
    bool init(int areaIndex);

    int m_areaIndex = 0;
    unsigned m_rows = 0;
    engine::Size m_cellSize;
    TableView* m_table = nullptr;
    engine::Node* TeamList = nullptr;
};
