/*
 * Lays player cells out in rows of a table, with the records and the cells themselves supplied by
 * the derived screens. initGrid has to run after the layout is read: it takes the cell size from a
 * sample, works out the cells per row and makes the table, which then asks back for row count, row
 * size and rows. Those answers all rest on m_cellSize and m_perRow.
 */
#include "Game/Activity/QZ_LayerGiftGrid.h"

#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Social/QZ_NodeSendBackGift.h"
#include "engine/LabelTTF.h"

QZ_LayerGiftGrid::~QZ_LayerGiftGrid() {
    engine::safeRelease(m_pScroll);
    engine::safeRelease(m_pTimes);
}

void QZ_LayerGiftGrid::initGrid() {
    // The sample is made only to be measured and is not added to a parent.
    if (QZ_NodeSendBackGift* sample = QZ_NodeSendBackGift::create(0, 0)) m_cellSize = sample->getCellSize();
    // Without the scroll node there is no table, so derived screens check m_table before they use
    // it.
    if (m_pScroll) {
        m_perRow = cellsPerRow(m_pScroll->getContentSize().width, m_cellSize.width);
        m_table = TableView::create(this, m_pScroll->getContentSize());
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pScroll->addChild(m_table);
    }
}

bool QZ_LayerGiftGrid::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    QZ_BIND_MEMBER("m_pTimes", engine::LabelTTF*, m_pTimes);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGiftGrid::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerGiftGrid::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGiftGrid::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Whole cells only: a list 640 wide with cells 150 wide gives 4. The negated tests also turn away
// NaN, and the upper bound keeps the cast to unsigned in range.
unsigned QZ_LayerGiftGrid::cellsPerRow(float listWidth, float cellWidth) {
    if (!(cellWidth > 0) || !(listWidth > 0)) return 1;
    const float n = listWidth / cellWidth;
    return n >= 1 && n < 1e6f ? static_cast<unsigned>(n) : 1;
}

// A started row counts as a whole one: 10 records at 4 a row give 2 + 1 = 3, and no records give
// 0.
unsigned QZ_LayerGiftGrid::rowCount(size_t records, unsigned perRow) {
    if (perRow == 0) perRow = 1;
    return static_cast<unsigned>(records / perRow + (records % perRow ? 1 : 0));
}

engine::Size QZ_LayerGiftGrid::cellSizeForTable(TableView*) {
    const float width = m_pScroll ? m_pScroll->getContentSize().width : m_cellSize.width;
    return engine::Size(width, m_cellSize.height);
}

unsigned QZ_LayerGiftGrid::numberOfCellsInTableView(TableView*) { return rowCount(records().size(), m_perRow); }

TableViewCell* QZ_LayerGiftGrid::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    const auto& list = records();
    const size_t first = size_t(idx) * m_perRow;
    placedRow(idx, static_cast<unsigned>(first), 0);
    // k counts from 1. With 10 records at 4 a row, row 2 starts at record 8, places records 8 and
    // 9 and stops at the end of the list.
    for (unsigned k = 1; k <= m_perRow && first + k - 1 < list.size(); ++k) {
        const size_t at = first + k - 1;
        placed(idx, static_cast<unsigned>(at), k);
        if (QZ_NodeSendBackGift* node = makeCell(*list[at])) {
            // Gives the middle of the cell's column: for cells 150 wide, x is 75 for the first and
            // 225 for the second.
            node->setPosition(engine::Point(k * m_cellSize.width - m_cellSize.width / 2, m_cellSize.height / 2));
            cell->addChild(node);
        }
    }
    return cell;
}
