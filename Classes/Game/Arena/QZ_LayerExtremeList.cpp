/*
 * Does the table work that several list screens share. A derived screen gives the constructor the
 * name of its list node, reads its layout, which binds that node, and then calls initList. From
 * then on the table asks this class for size and count, and the derived makeRow for the rows.
 */
#include "Game/Arena/QZ_LayerExtremeList.h"

#include "Common/TableViewCell.h"

QZ_LayerExtremeList::~QZ_LayerExtremeList() {
    if (m_table) m_table->setDelegate(nullptr);
    engine::safeRelease(m_pScroll);
}

bool QZ_LayerExtremeList::initList(unsigned rows, const engine::Size& rowSize) {
    m_rows = rows;
    m_rowSize = rowSize;
    // Without the list node no table is made, yet the call still succeeds.
    if (m_pScroll) {
        m_table = TableView::create(this, m_pScroll->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pScroll->addChild(m_table);
        m_table->reloadData();
    }
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerExtremeList::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER(m_scrollName, engine::Node*, m_pScroll);
    return false;
}

engine::Size QZ_LayerExtremeList::cellSizeForTable(TableView*) { return m_rowSize; }

unsigned QZ_LayerExtremeList::numberOfCellsInTableView(TableView*) { return m_rows; }

TableViewCell* QZ_LayerExtremeList::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    // The index can lie past the end of a list that has shrunk; no row then leaves the cell empty.
    if (engine::Node* row = makeRow(idx)) {
        row->setPosition(engine::Point(m_rowSize.width / 2, m_rowSize.height / 2));
        cell->addChild(row);
    }
    return cell;
}
