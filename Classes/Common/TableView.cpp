/*
 * Shows cells for the indices in view: onScrolled works out the shown range from the container's
 * offset, recycles the cells outside it and asks the data source for the ones lacking. A cell
 * moves between two lists, used by index and freed for reuse, and each list owns one reference to
 * it. A reload sends every used cell to the freed list and then sets the offset, which leads back
 * into onScrolled. The touch methods hold a reference of their own, because a scroll or reload may
 * recycle the touched cell mid-touch.
 */
#include "Common/TableView.h"

#include <algorithm>
#include <cmath>

#include "Common/TableViewCell.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "engine/Log.h"
#include "engine/Touch.h"

using engine::Point;
using engine::Size;

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize) {
    return create(dataSource, viewSize, nullptr);
}

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, engine::Node* container) {
    TableView* t = new TableView();
    if (!t->initWithViewSize(viewSize, container)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    // The data source must be set before updateContentSize, which asks it for the count and size;
    // the start offset in turn depends on the content size.
    t->setDataSource(dataSource);
    t->updateContentSize();
    if (t->m_container) t->m_container->setPosition(t->startOffset());
    return t;
}

TableView::~TableView() {
    // Each holder drops its own reference, so a cell that is both used and touched is rightly
    // released twice.
    for (auto& kv : m_cellsUsed) kv.second->release();
    for (TableViewCell* c : m_cellsFreed) c->release();
    engine::safeRelease(m_touchedCell);
}

bool TableView::initWithViewSize(const Size& viewSize, engine::Node* container) {
    if (!ScrollViewEX::initWithViewSize(viewSize, container)) return false;
    setDirection(engine::ScrollViewDirection::Vertical);
    m_fillOrder = VerticalFillOrder::BottomUp;
    return true;
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    m_tableDelegate = delegate;
    // The base class keeps its own delegate pointer, so both must be set for one object to hear
    // scroll and cell events.
    ScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (order == m_fillOrder) return;
    m_fillOrder = order;
    // Cells already shown move to their places under the new order.
    for (auto& kv : m_cellsUsed) kv.second->setPosition(offsetFromIndex(kv.first));
}

bool TableView::isHorizontal() const { return getDirection() == engine::ScrollViewDirection::Horizontal; }

float TableView::cellExtent() const { return isHorizontal() ? m_cellSize.width : m_cellSize.height; }

void TableView::updateContentSize() {
    // Without a data source the count is 0 and the content has no length along the scroll axis.
    // Ten cells 50 high give a content height of 500.
    m_cellCount = m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0;
    m_cellSize = m_dataSource ? m_dataSource->cellSizeForTable(this) : Size::ZERO;
    float n = static_cast<float>(m_cellCount);
    if (isHorizontal())
        setContentSize(Size(n * m_cellSize.width, m_viewSize.height));
    else
        setContentSize(Size(m_viewSize.width, n * m_cellSize.height));
}

Point TableView::startOffset() const {
    if (isHorizontal()) return Point::ZERO;
    return Point(0.0f, minContainerOffset().y);
}

Point TableView::offsetFromIndex(unsigned idx) const {
    float i = static_cast<float>(idx);
    if (isHorizontal()) return Point(i * m_cellSize.width, 0.0f);
    if (m_fillOrder == VerticalFillOrder::BottomUp) return Point(0.0f, i * m_cellSize.height);
    // With ten cells of height 50, index 0 sits at y = 450 and index 9 at y = 0.
    return Point(0.0f, getContentSize().height - (i + 1.0f) * m_cellSize.height);
}

// Turns the point into a distance from the edge where index 0 lies, then divides by the cell
// extent. Top-down with ten cells of 50, y = 470 is 30 from the top and gives index 0, while y = 0
// gives 10, which is past the end and so invalid.
unsigned TableView::indexFromOffset(const Point& point) const {
    float extent = cellExtent();
    if (extent <= 0.0f || m_cellCount == 0) return TableViewCell::kInvalidIndex;
    float along;
    if (isHorizontal())
        along = point.x;
    else if (m_fillOrder == VerticalFillOrder::BottomUp)
        along = point.y;
    else
        along = getContentSize().height - point.y;
    if (along < 0.0f) return TableViewCell::kInvalidIndex;
    double i = std::floor(along / extent);
    // Compared before the cast, since a value too large for unsigned must not be converted.
    if (i >= m_cellCount) return TableViewCell::kInvalidIndex;
    return static_cast<unsigned>(i);
}

// The shown span of the container along the axis, compared with each candidate cell's span.
bool TableView::visibleRange(unsigned& first, unsigned& last) const {
    float extent = cellExtent();
    if (extent <= 0.0f || m_cellCount == 0 || !m_container) return false;
    bool horizontal = isHorizontal();
    float scale = horizontal ? m_container->getScaleX() : m_container->getScaleY();
    if (scale <= 0.0f) return false;
    float offset = horizontal ? getContentOffset().x : getContentOffset().y;
    float view = horizontal ? m_viewSize.width : m_viewSize.height;
    // The view's two edges in the container's own units. With offset -120, view 200 and scale 1,
    // the shown span is 120 to 320.
    float lo = -offset / scale;
    float hi = (-offset + view) / scale;
    long count = static_cast<long>(m_cellCount);
    long a, b;
    if (!horizontal && m_fillOrder == VerticalFillOrder::TopDown) {
        float height = getContentSize().height;
        // Top-down indices grow as y falls, so the upper edge gives the first candidate. The extra
        // cell on each side absorbs rounding; the loop below decides. For a content height of 500,
        // cells of 50 and the span 120 to 320, the candidates are 2 to 8 and the result is 3 to 7.
        a = static_cast<long>(std::floor((height - hi) / extent)) - 1;
        b = static_cast<long>(std::floor((height - lo) / extent)) + 1;
    } else {
        a = static_cast<long>(std::floor(lo / extent)) - 1;
        b = static_cast<long>(std::floor(hi / extent)) + 1;
    }
    a = std::max(a, 0L);
    b = std::min(b, count - 1);
    bool found = false;
    for (long i = a; i <= b; ++i) {
        Point o = offsetFromIndex(static_cast<unsigned>(i));
        float start = horizontal ? o.x : o.y;
        if (start < hi && start + extent > lo) {
            if (!found) first = static_cast<unsigned>(i);
            last = static_cast<unsigned>(i);
            found = true;
        }
    }
    return found;
}

// The cell must be in the used list, because that list's reference is handed to the queue and no
// new one is taken. The delegate hears first, while the cell still has its index and its parent.
void TableView::moveCellOutOfSight(TableViewCell* cell) {
    if (m_tableDelegate) m_tableDelegate->tableCellWillRecycle(this, cell);
    auto it = m_cellsUsed.find(cell->getIdx());
    if (it != m_cellsUsed.end() && it->second == cell) m_cellsUsed.erase(it);
    m_cellsFreed.push_back(cell);  // takes over the used list's reference
    // Only after the lookup above, which needs the index.
    cell->reset();
    if (cell->getParent() == m_container) m_container->removeChild(cell, true);
}

void TableView::placeCell(TableViewCell* cell, unsigned idx) {
    // A cell the data source hands back for another index leaves that place first.
    for (auto it = m_cellsUsed.begin(); it != m_cellsUsed.end(); ++it) {
        if (it->second == cell && it->first != idx) {
            m_cellsUsed.erase(it);
            cell->release();
            break;
        }
    }
    auto it = m_cellsUsed.find(idx);
    // Another cell already shown at this index goes to the reuse queue, so an index never has two
    // cells.
    if (it != m_cellsUsed.end() && it->second != cell) moveCellOutOfSight(it->second);
    cell->setAnchorPoint(Point::ZERO);
    cell->setPosition(offsetFromIndex(idx));
    cell->setIdx(idx);
    // A cell that already holds this place keeps the one reference the list has.
    if (!m_cellsUsed.count(idx)) {
        cell->retain();
        m_cellsUsed[idx] = cell;
    }
    if (cell->getParent() != m_container) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(true);
        m_container->addChild(cell);
    }
}

void TableView::onScrolled() {
    if (m_filling) return;  // a data source that scrolls while asked is not asked again
    m_filling = true;
    unsigned first = 0, last = 0;
    bool any = m_dataSource && visibleRange(first, last);
    std::vector<TableViewCell*> leaving;
    // Collected first, since moveCellOutOfSight erases from the map being walked. With nothing in
    // view, every cell leaves.
    for (auto& kv : m_cellsUsed)
        if (!any || kv.first < first || kv.first > last) leaving.push_back(kv.second);
    // Recycling comes before the requests below, so the data source can reuse these cells at once.
    for (TableViewCell* c : leaving) moveCellOutOfSight(c);
    if (any) {
        for (unsigned i = first; i <= last; ++i) {
            if (m_cellsUsed.count(i)) continue;
            TableViewCell* cell = m_dataSource->tableCellAtIndex(this, i);
            // A null cell leaves the place empty, and the index is asked for again at the next
            // scroll while it is in view.
            if (cell) placeCell(cell, i);
        }
    }
    m_filling = false;
}

void TableView::reloadData() {
    // A touch held across a reload is forgotten without an unhighlight call, and its end reports
    // no touched cell.
    clearTouchedCell();
    std::vector<TableViewCell*> used;
    for (auto& kv : m_cellsUsed) used.push_back(kv.second);
    for (TableViewCell* c : used) moveCellOutOfSight(c);
    updateContentSize();
    setContentOffset(startOffset(), false);
}

TableViewCell* TableView::dequeueCell() {
    if (m_cellsFreed.empty()) return nullptr;
    TableViewCell* cell = m_cellsFreed.front();
    m_cellsFreed.erase(m_cellsFreed.begin());
    // The queue's reference passes to the autorelease pool, so a caller that keeps the cell must
    // retain it. Its children are still those of its former index.
    cell->autorelease();
    return cell;
}

TableViewCell* TableView::dequeueEmptiedCell() {
    TableViewCell* cell = dequeueCell();
    if (cell) cell->removeAllChildrenWithCleanup(true);
    else cell = TableViewCell::create();
    return cell;
}

TableViewCell* TableView::cellAtIndex(unsigned idx) const {
    auto it = m_cellsUsed.find(idx);
    return it == m_cellsUsed.end() ? nullptr : it->second;
}

void TableView::updateCellAtIndex(unsigned idx) {
    if (!m_dataSource || idx >= m_cellCount) return;
    // Queued before the request, so the data source may get this same cell back from dequeueCell
    // if no older one is waiting.
    if (TableViewCell* shown = cellAtIndex(idx)) moveCellOutOfSight(shown);
    TableViewCell* cell = m_dataSource->tableCellAtIndex(this, idx);
    if (cell) placeCell(cell, idx);
}

void TableView::clearTouchedCell() { engine::safeRelease(m_touchedCell); }

bool TableView::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!ScrollViewEX::ccTouchBegan(touch, event)) return false;
    clearTouchedCell();
    unsigned idx = indexFromOffset(m_container->convertTouchToNodeSpace(touch));
    TableViewCell* cell = idx == TableViewCell::kInvalidIndex ? nullptr : cellAtIndex(idx);
    if (cell) {
        // Stored with its reference before the delegate is called, so a handler that reloads the
        // table can clear it properly.
        cell->retain();
        m_touchedCell = cell;
        m_touchedIdx = idx;
        if (m_tableDelegate) m_tableDelegate->tableCellHighlight(this, cell);
    }
    return true;
}

void TableView::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    // The base class goes first, so that isTouchMoved already reflects this movement.
    ScrollViewEX::ccTouchMoved(touch, event);
    if (m_touchedCell && isTouchMoved()) {
        if (m_tableDelegate) m_tableDelegate->tableCellUnhighlight(this, m_touchedCell);
        clearTouchedCell();
    }
}

void TableView::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (touch && touch->getID() == m_touchId) m_touchEndPoint = touch->getLocation();
    if (m_touchedCell && touch && touch->getID() == m_touchId) {
        TableViewCell* cell = m_touchedCell;
        m_touchedCell = nullptr;  // the reference moves to this call
        unsigned endIdx = indexFromOffset(m_container->convertTouchToNodeSpace(touch));
        // The cell is compared as well as the index, because an update during the touch may have
        // put another cell there.
        bool inside = !isTouchMoved() && endIdx == m_touchedIdx && cellAtIndex(endIdx) == cell;
        if (m_tableDelegate) {
            m_tableDelegate->tableCellUnhighlight(this, cell);
            if (inside) m_tableDelegate->tableCellTouched(this, cell);
        }
        // Released only after both delegate calls, so the cell outlives a handler that reloads the
        // table.
        cell->release();
    }
    ScrollViewEX::ccTouchEnded(touch, event);
}

void TableView::ccTouchCancelled(engine::Touch* touch, engine::Event* event) {
    // The end of any other touch leaves the highlighted cell alone.
    if (m_touchedCell && touch && touch->getID() == m_touchId) {
        if (m_tableDelegate) m_tableDelegate->tableCellUnhighlight(this, m_touchedCell);
        clearTouchedCell();
    }
    ScrollViewEX::ccTouchCancelled(touch, event);
}
