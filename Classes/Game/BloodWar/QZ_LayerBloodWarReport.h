// The blood war's battle reports: the latest series, each replayable.
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class TableView;

// Layout "gui_bloodwar_report"; asks for the last 10 reports when opened. A replay reply plays the
// replay item's first fight (its record taken from the item).
class QZ_LayerBloodWarReport : public QZ_LayerWindow,
                               public engine::SelectorResolver,
                               public TableViewDataSource,
                               public TableViewDelegate {
public:
    static QZ_LayerBloodWarReport* create();
    ~QZ_LayerBloodWarReport() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void onCloseClick(engine::Ref* sender, unsigned int event);

    engine::Size cellSizeForTable(TableView*) override { return m_cellSize; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView*) override { return m_count; }
    void tableCellTouched(TableView*, TableViewCell*) override {}

    TableView* getTable() const { return m_table; }

private:
    QZ_LayerBloodWarReport() = default;
    bool init() override;

    engine::Size m_cellSize;
    unsigned m_count = 0;
    TableView* m_table = nullptr;  // a child of m_pNodeList
    engine::Node* m_pNodeList = nullptr;
};
