// What a table view asks of its data source: the cell size, the cell count and each cell.
#pragma once

#include "engine/Geometry.h"

class TableView;
class TableViewCell;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // One size for every cell.
    virtual engine::Size cellSizeForTable(TableView* table) = 0;
    // A cell for the index: one from table->dequeueCell() or a new one (autoreleased); none leaves
    // the place empty.
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) = 0;
    virtual unsigned numberOfCellsInTableView(TableView* table) = 0;
};
