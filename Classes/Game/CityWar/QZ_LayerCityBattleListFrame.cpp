/*
 * Builds a scrolling list from two layouts, one for the frame with its title and list area, one
 * for the size of a row. A subclass passes its row count to initFrame; the table then calls back
 * here for sizes, counts and cells, and the subclass's makeRow supplies what goes into a cell. The
 * count is a copy taken in initFrame, not a link to the subclass's list.
 */
#include "Game/CityWar/QZ_LayerCityBattleListFrame.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_TextMgr.h"
#include "Common/TableViewCell.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

QZ_LayerCityBattleListFrame::~QZ_LayerCityBattleListFrame() {
    // The table may outlive this object for a moment, so it must first forget its delegate. It is
    // not released below because it belongs to the list area as a child.
    if (m_table) m_table->setDelegate(nullptr);
    for (engine::Node* n : {m_pNodeSize, m_pNodePrepare, m_pNodeRecord, m_pNodeInfo, m_pAllContainer})
        engine::safeRelease(n);
    engine::safeRelease(m_pScrollTitle);
}

// A subclass must have its data ready before calling this, because reloadData can reach makeRow
// before it returns. The row count and size are stored first for the same reason. Without a list
// area no table is made, and the result is still true.
bool QZ_LayerCityBattleListFrame::initFrame(const char* rowLayout, unsigned rows, const char* titleKey) {
    m_rows = rows;
    QZ_LayoutFile::readInto(this, kFrameLayout, this);
    QZ_LayoutFile::readMembersOnly(rowLayout, this);
    if (m_pNodeSize) m_rowSize = m_pNodeSize->getContentSize();
    if (m_pAllContainer) {
        PlatformHelper::convertScollerViewSuitable(m_pAllContainer);
        m_table = TableView::create(this, m_pAllContainer->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pAllContainer->addChild(m_table);
        m_table->reloadData();
    }
    if (m_pScrollTitle) m_pScrollTitle->setString(QZ_TextMgr::getText(titleKey));
    setTouchEnabled(true);
    onResetWnd();
    return true;
}

// Only the list shows: the frame's other sections belong to the record and detail screens.
void QZ_LayerCityBattleListFrame::onResetWnd() {
    for (engine::Node* n : {m_pNodePrepare, m_pNodeRecord, m_pNodeInfo})
        if (n) n->setVisible(false);
}

engine::Size QZ_LayerCityBattleListFrame::cellSizeForTable(TableView*) { return m_rowSize; }

unsigned QZ_LayerCityBattleListFrame::numberOfCellsInTableView(TableView*) { return m_rows; }

TableViewCell* QZ_LayerCityBattleListFrame::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    if (idx >= m_rows) return cell;
    if (engine::Node* row = makeRow(idx)) {
        // Centres the row in its cell: a list 600 wide with rows 80 high puts it at (300, 40). The
        // row's own width serves only when there is no list area.
        float width = m_pAllContainer ? m_pAllContainer->getContentSize().width : m_rowSize.width;
        row->setPosition(engine::Point(width * 0.5f, m_rowSize.height * 0.5f));
        cell->addChild(row);
    }
    return cell;
}

bool QZ_LayerCityBattleListFrame::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                            engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pScrollTitle", engine::LabelTTF*, m_pScrollTitle);
    QZ_BIND_MEMBER("m_pNodePrepare", engine::Node*, m_pNodePrepare);
    QZ_BIND_MEMBER("m_pNodeRecord", engine::Node*, m_pNodeRecord);
    QZ_BIND_MEMBER("m_pNodeInfo", engine::Node*, m_pNodeInfo);
    QZ_BIND_MEMBER("m_pAllContainer", engine::Node*, m_pAllContainer);
    return false;
}

engine::SEL_MenuHandler QZ_LayerCityBattleListFrame::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                    const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerCityBattleListFrame::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerCityBattleListFrame::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                     const std::string&) {
    return nullptr;
}
