// What the wish exchange and wish welfare pages share: a count-down, a counter and a table of
// one cell per draw.
#pragma once

#include <cstdint>

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class TableView;
namespace engine {
class Array;
class LabelTTF;
}  // namespace engine

// The page's layout binds "m_pLabelTime", the counter label and "m_pNodeScroll"; the cell's layout
// is read for its member "size" only (the cell size). The count-down runs every second from init
// and stops at zero. A redraw shows the counter and reloads the table, keeping its offset when
// the page says so.
class QZ_NodeWishListPage : public QZ_LayerWindow,
                            public engine::SelectorResolver,
                            public TableViewDataSource,
                            public TableViewDelegate {
public:
    ~QZ_NodeWishListPage() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void tickTime(float dt);
    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView*, TableViewCell*) override {}

    TableView* getTable() const { return m_table; }

protected:
    QZ_NodeWishListPage(const char* counterName, bool keepOffset);
    bool initPage(const char* layout, const char* cellLayout);
    // "%d" of counter() on the counter label.
    void showCounter();

    virtual uint32_t endTime() const = 0;
    virtual uint32_t counter() const = 0;
    // The record's draws.
    virtual engine::Array* draws() const = 0;
    // A new cell of the draw.
    virtual engine::Node* makeCell(engine::Ref* draw) = 0;

private:
    const char* m_counterName;
    bool m_keepOffset;
    engine::LabelTTF* m_pLabelTime = nullptr;
    engine::LabelTTF* m_counter = nullptr;
    engine::Node* m_pNodeScroll = nullptr;
    engine::Node* size = nullptr;  // the cell layout's, read for its size only
    TableView* m_table = nullptr;
    engine::Size m_cellSize;
};
