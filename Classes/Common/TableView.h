// The table view of the game's lists: a ScrollViewEX that shows a column or a row of equal cells
// from a data source, making only the cells in view and reusing those that leave it.
#pragma once

#include <map>
#include <vector>

#include "Common/ScrollViewEX.h"

class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;

// Cells have the data source's one size (w, h) and anchor (0, 0): placement, what is in view and
// touches go by that size and the cell's index, never by the cell node's own content size (a plain
// TableViewCell::create() is 0 x 0). Content: vertical (view width, count x h), horizontal
// (count x w, view height). Cell i sits at
//   vertical, top-down:  y = content height - (i + 1) x h
//   vertical, bottom-up: y = i x h
//   horizontal:          x = i x w
// A cell is in view when its span and the shown span overlap by more than an edge.
//
// Count and size are asked when the table is created with a data source and at each reloadData;
// nothing else asks for them. reloadData sends every cell to the reuse queue, asks for the count
// and the size, puts the view at its start (a vertical list's top, whatever its fill order, so a
// short list sits at the top; a horizontal list's left end) and reports the scroll: the cells in
// view are asked for in ascending order, then the delegate hears did-scroll. Keeping the place
// across a reload is the caller's (read the offset before, set it after). Every scroll recycles
// the cells that left the view and asks for the ones that came into it, in ascending order.
//
// Touches: a touch that begins on a cell highlights it; when the view counts the touch as moved
// (it turned into a scroll) the cell is unhighlighted. At the end, when the touch has not moved and
// ends on the index it began on, with the same cell still shown there, the delegate hears
// unhighlight then tableCellTouched, before ScrollViewEX clears its dragged flag (so a handler can
// still read it).
class TableView : public ScrollViewEX {
public:
    enum class VerticalFillOrder { TopDown, BottomUp };

    // Vertical, bottom-up; the count and size are asked at once.
    static TableView* create(TableViewDataSource* dataSource, const engine::Size& viewSize);
    static TableView* create(TableViewDataSource* dataSource, const engine::Size& viewSize, engine::Node* container);
    ~TableView() override;
    bool initWithViewSize(const engine::Size& viewSize, engine::Node* container = nullptr) override;

    // Neither is retained.
    void setDataSource(TableViewDataSource* dataSource) { m_dataSource = dataSource; }
    TableViewDataSource* getDataSource() const { return m_dataSource; }
    // Also the scroll view's delegate (did-scroll, did-zoom).
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getDelegate() const { return m_tableDelegate; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return m_fillOrder; }

    void reloadData();
    // A cell from the reuse queue (autoreleased), or none.
    TableViewCell* dequeueCell();
    // A cell from the reuse queue emptied of its children, else a new one (both autoreleased).
    TableViewCell* dequeueEmptiedCell();
    // The cell shown for the index, or none.
    TableViewCell* cellAtIndex(unsigned idx) const;
    // Asks the data source for that cell again and shows it (the one shown goes to the queue).
    void updateCellAtIndex(unsigned idx);
    // The count and size known since the last ask.
    unsigned getCellCount() const { return m_cellCount; }
    const engine::Size& getCellSize() const { return m_cellSize; }
    // Lower-left corner of a cell's place in the container.
    engine::Point offsetFromIndex(unsigned idx) const;
    // The index whose place holds a point of the container, or TableViewCell::kInvalidIndex.
    unsigned indexFromOffset(const engine::Point& point) const;
    size_t usedCellCount() const { return m_cellsUsed.size(); }
    // Where the last touch that ended on this view ended, in world space (set before the delegate
    // hears of it).
    const engine::Point& getTouchEndPoint() const { return m_touchEndPoint; }
    size_t freeCellCount() const { return m_cellsFreed.size(); }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

protected:
    void onScrolled() override;
    void updateContentSize();
    engine::Point startOffset() const;
    void moveCellOutOfSight(TableViewCell* cell);
    void placeCell(TableViewCell* cell, unsigned idx);
    // The first and last index in view; false when none is.
    bool visibleRange(unsigned& first, unsigned& last) const;
    float cellExtent() const;
    bool isHorizontal() const;
    void clearTouchedCell();

    TableViewDataSource* m_dataSource = nullptr;
    TableViewDelegate* m_tableDelegate = nullptr;
    VerticalFillOrder m_fillOrder = VerticalFillOrder::BottomUp;
    unsigned m_cellCount = 0;
    engine::Size m_cellSize;
    std::map<unsigned, TableViewCell*> m_cellsUsed;  // retained, by index
    std::vector<TableViewCell*> m_cellsFreed;        // retained, oldest first
    TableViewCell* m_touchedCell = nullptr;          // retained while a touch is on it
    unsigned m_touchedIdx = 0;                       // the index it was shown at when touched
    bool m_filling = false;
    engine::Point m_touchEndPoint;
};
