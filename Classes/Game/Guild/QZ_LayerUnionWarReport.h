// The guild war's fight reports, one row a fight, each with its replay.
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class TableView;
namespace engine {
class Array;
}

// Layout "ccbfiles/gui_coalitionlist_warfare03.ccbi"; a vertical table over "m_pListSize", one
// QZ_NodeUnionReportUnite per record in the order received. Owns (retains) its records.
class QZ_LayerUnionWarReport : public QZ_LayerWindow,
                               public engine::SelectorResolver,
                               public TableViewDataSource,
                               public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_coalitionlist_warfare03.ccbi";

    static QZ_LayerUnionWarReport* create(engine::Array* records);
    ~QZ_LayerUnionWarReport() override;
    QZ_DECLARE_LAYOUT_BINDING();

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}

    void onCloseClick(engine::Ref* sender);
    engine::Array* getRecords() const { return m_records; }
    TableView* getTable() const { return m_table; }

private:
    using QZ_LayerWindow::init;
    bool init(engine::Array* records);

    engine::Array* m_records = nullptr;
    engine::Size m_cellSize;
    TableView* m_table = nullptr;
    engine::Node* m_pListSize = nullptr;
};
