// What a table view tells its delegate: cells touched, highlighted, unhighlighted and recycled,
// besides the scroll view's did-scroll and did-zoom.
#pragma once

#include "engine/ScrollViewDelegate.h"

class TableView;
class TableViewCell;

class TableViewDelegate : public engine::ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) { (void)table, (void)cell; }
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) { (void)table, (void)cell; }
    // The cell leaves the view for the reuse queue.
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) { (void)table, (void)cell; }
};
