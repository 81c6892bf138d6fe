// The garrison's station ranks: one row per station in list order.
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class TableView;

// Layout "ccbfiles/gui_station_list.ccbi"; the list fills "scrollsize", its rows read the store's
// station list (a probe row sizes them when the list is not empty).
class QZ_LayerPillageRank : public QZ_LayerWindow,
                            public engine::SelectorResolver,
                            public TableViewDataSource,
                            public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_station_list.ccbi";

    static QZ_LayerPillageRank* create();
    ~QZ_LayerPillageRank() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onResetWnd() override;
    void downinfoClose(engine::Ref* sender);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}
    TableView* getTable() const { return m_table; }

private:
    engine::Size m_rowSize;
    TableView* m_table = nullptr;
    engine::Node* scrollsize = nullptr;
};
