/*
 * Runs a vertical table of item rows: getShownItems() supplies the items and the derived list's
 * makeRow() builds the node for each. readLayouts() has to run before createTable(), since the
 * layout binding fills in the area and cell size that the table works from. Loading the table
 * calls back here for the count, the size and the cells. rowAt() later finds a row again as the
 * first child of its cell.
 */
#include "Game/Item/QZ_LayerItemRowList.h"

#include "Common/PlatformHelper.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/QZ_NodeItemUnit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Actions.h"
#include "engine/Array.h"
#include "engine/Log.h"

// The name is kept as a pointer and not copied, so it must outlive the list, as a string literal
// does.
QZ_LayerItemRowList::QZ_LayerItemRowList(const char* areaName)
    : m_candidates(engine::Array::create()), m_areaName(areaName) {
    m_candidates->retain();
}

QZ_LayerItemRowList::~QZ_LayerItemRowList() {
    engine::safeRelease(m_candidates);
    engine::safeRelease(m_pCellSize);
    engine::safeRelease(m_pArea);
}

void QZ_LayerItemRowList::pop() { popLayer(true); }

void QZ_LayerItemRowList::onListCloseClick(engine::Ref*, unsigned int) { popLayer(true); }

// An action started now first steps on the next frame.
void QZ_LayerItemRowList::popNextFrame() {
    // The delay lets the touch handler that asked for the close return before the layer is popped.
    runAction(engine::CallFunc::create(this, callfunc_selector(QZ_LayerItemRowList::pop)));
}

void QZ_LayerItemRowList::readLayouts(const char* listLayout) {
    QZ_LayoutFile::readMembersOnly(QZ_NodeItemUnit::kLayout, this);
    QZ_LayoutFile::readInto(this, listLayout, this);
    if (m_pCellSize) m_cellSize = m_pCellSize->getContentSize();
}

void QZ_LayerItemRowList::createTable(bool fit) {
    engine::Node* area = m_pArea;
    if (!area) {
        engine::log("%s: no table area in the layout", getClassName().c_str());
        return;
    }
    // Fitting comes before the table is created, because the table takes its view size from the
    // area at that moment.
    if (fit) PlatformHelper::convertScollerViewSuitable(area);
    m_table = TableView::create(this, area->getContentSize());
    m_table->setDirection(engine::ScrollViewDirection::Vertical);
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    m_table->setDelegate(this);
    area->addChild(m_table);
    m_table->reloadData();
}

void QZ_LayerItemRowList::reloadTable() {
    if (m_table) m_table->reloadData();
}

engine::Size QZ_LayerItemRowList::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_LayerItemRowList::numberOfCellsInTableView(TableView*) {
    engine::Array* shown = getShownItems();
    return shown ? static_cast<unsigned>(shown->count()) : 0;
}

TableViewCell* QZ_LayerItemRowList::tableCellAtIndex(TableView*, unsigned idx) {
    TableViewCell* cell = TableViewCell::create();
    engine::Array* shown = getShownItems();
    // An index past the end, or no array, gives an empty cell instead of null.
    if (!shown || idx >= shown->count()) return cell;
    placeAtMiddle(cell, makeRow(static_cast<ItemData*>(shown->objectAtIndex(idx)), idx));
    return cell;
}

TableViewCell* QZ_LayerItemRowList::emptiedCell(TableView* table) {
    TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell) return TableViewCell::create();
    // A reused cell still holds its former row, which would show under the new one and be what
    // rowAt() returns.
    cell->removeAllChildren();
    return cell;
}

void QZ_LayerItemRowList::placeAtMiddle(TableViewCell* cell, engine::Node* row) const {
    if (!cell || !row) return;
    engine::Size size;
    if (row->getChildrenCount() > 0)
        size = static_cast<engine::Node*>(row->getChildren()->objectAtIndex(0))->getContentSize();
    // In a 600 x 120 cell, a root of 560 x 100 puts the row at (20, 10).
    row->setPosition(engine::Point((m_cellSize.width - size.width) / 2, (m_cellSize.height - size.height) / 2));
    cell->addChild(row);
}

void QZ_LayerItemRowList::tableCellTouched(TableView*, TableViewCell* cell) {
    engine::log("cell touched at index: %d", static_cast<int>(cell->getIdx()));
}

QZ_NodeItemUnit* QZ_LayerItemRowList::rowAt(unsigned idx) const {
    TableViewCell* cell = m_table ? m_table->cellAtIndex(idx) : nullptr;
    if (!cell || cell->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<QZ_NodeItemUnit*>(static_cast<engine::Node*>(cell->getChildren()->objectAtIndex(0)));
}

bool QZ_LayerItemRowList::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_pCellSize);
    // The area's name is known only at run time, so it is compared here by hand.
    if (target == this && m_areaName && memberName == m_areaName) {
        if (!QZ_LayoutBinding::bindMember(m_pArea, node))
            QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);
        return true;
    }
    return false;
}
