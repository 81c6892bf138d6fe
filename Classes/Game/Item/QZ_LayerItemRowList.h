// The base of the item choice lists: item rows in a table over an area of the list's layout.
#pragma once

#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"

class ItemData;
class QZ_NodeItemUnit;
class TableView;
namespace engine {
class Array;
}

// A list pushed by its screen (pushLayer(list, true)): the cell size comes from the row layout's
// "cellSize", read once with the list as owner; the table is vertical, filled from the top, and
// makes a fresh cell with one row at its middle for every index. A choice closes the list with
// popLayer(true) on the next frame, so the screen below refreshes. The bags build on it with
// cells of their own (reused or fresh) and rows of other kinds.
class QZ_LayerItemRowList : public QZ_LayerWindow,
                            public engine::SelectorResolver,
                            public TableViewDataSource,
                            public TableViewDelegate {
public:
    ~QZ_LayerItemRowList() override;

    void pop();
    void popNextFrame();
    // The close button: popLayer(true).
    void onListCloseClick(engine::Ref* sender, unsigned int event);

    engine::Size cellSizeForTable(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(TableView* table) override;
    void tableCellTouched(TableView* table, TableViewCell* cell) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    TableView* getTableView() const { return m_table; }
    // The items the rows show, in display order.
    virtual engine::Array* getShownItems() const { return m_candidates; }
    // The row shown at the index, or none.
    QZ_NodeItemUnit* rowAt(unsigned idx) const;

protected:
    // areaName: the layout member the table is put over.
    explicit QZ_LayerItemRowList(const char* areaName);
    // Binds "cellSize" from the row layout (its root is dropped), then reads the list's layout and
    // adds it; a "cellSize" of the list's layout, read last, gives the size.
    void readLayouts(const char* listLayout);
    // Fits the area to the screen (unless told it is fitted) and puts the table over it.
    void createTable(bool fit = true);
    void reloadTable();
    // A cell from the table's reuse queue, emptied, else a new one.
    TableViewCell* emptiedCell(TableView* table);
    // Puts the row into the cell with its middle at the cell's middle. Rows are drawn from their
    // lower-left corner over the size of their layout's root (their first child).
    void placeAtMiddle(TableViewCell* cell, engine::Node* row) const;
    // The row of the index's item.
    virtual QZ_NodeItemUnit* makeRow(ItemData* item, unsigned idx) = 0;

    engine::Array* m_candidates;  // retained
    TableView* m_table = nullptr;  // a child of its area
    const char* m_areaName;
    engine::Node* m_pArea = nullptr;
    engine::Node* m_pCellSize = nullptr;
    engine::Size m_cellSize;
};
