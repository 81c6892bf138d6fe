// The garrison boss's damage ranking.
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class TableView;

// Layout "ccbfiles/gui_station_chapter3.ccbi"; one row per damage row the store held when the
// screen was built (rows read the store's list, none past its end).
class QZ_LayerPillageBossDamage : public QZ_LayerWindow,
                                  public engine::SelectorResolver,
                                  public TableViewDataSource,
                                  public TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_station_chapter3.ccbi";

    static QZ_LayerPillageBossDamage* create();
    ~QZ_LayerPillageBossDamage() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onResetWnd() override {}
    void onCloseClick(engine::Ref* sender, unsigned int event);

    engine::Size cellSizeForTable(TableView*) override { return m_rowSize; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView*) override { return m_rows; }
    void tableCellTouched(TableView*, TableViewCell*) override {}
    TableView* getTable() const { return m_table; }

private:
    unsigned m_rows = 0;
    engine::Size m_rowSize;
    TableView* m_table = nullptr;
    engine::Node* m_pScroll = nullptr;
};
