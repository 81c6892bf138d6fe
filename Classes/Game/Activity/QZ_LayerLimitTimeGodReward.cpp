/*
 * Builds a scrolling list of rank rewards inside a popup. init first measures a row layout for the
 * cell size, then reads the popup layout, enlarges the list area on tall screens and only then
 * creates the table in it. The table calls back into this class for the row count and cells, and
 * both come straight from the shared activity data, so no copy of the rows is kept here.
 */
#include "Game/Activity/QZ_LayerLimitTimeGodReward.h"

#include "Common/QZ_Format.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/LimitTimeGodIds.h"
#include "Game/Activity/QZ_LimitTimeGodData.h"
#include "Game/Activity/QZ_NodeLimitTimeGodReward.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/Director.h"

using namespace LimitTimeGodIds;

QZ_LayerLimitTimeGodReward::~QZ_LayerLimitTimeGodReward() {
    // Only the nodes bound from the layouts are released. The table is a child of m_pScroll and
    // needs no release of its own.
    engine::safeRelease(m_pNodeSize);
    engine::safeRelease(m_pScroll);
}

bool QZ_LayerLimitTimeGodReward::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_MessageBox3::addBackdrop(this, 0);
    // The fourth row layout only measures the cells; it is not shown.
    QZ_LayoutFile::readMembersOnly(QZ_Format::fill(kRowLayout, kOtherRowLayout), this);
    // The size is taken before the table exists, because cellSizeForTable answers m_cellSize
    // during the reload below.
    if (m_pNodeSize) m_cellSize = m_pNodeSize->getContentSize();
    QZ_LayoutFile::readInto(this, kRewardLayout, this);
    // Has to come before the table is created, since the table copies its view size from
    // m_pScroll.
    stretch();
    if (m_pScroll) {
        m_table = TableView::create(this, m_pScroll->getContentSize());
        // Puts index 0, the first rank row, at the top of the list.
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pScroll->addChild(m_table);
        m_table->reloadData();
    }
    return true;
}

bool QZ_LayerLimitTimeGodReward::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                           engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    return false;
}

engine::SEL_MenuHandler QZ_LayerLimitTimeGodReward::onResolveCCBCCMenuItemSelector(engine::Ref*,
                                                                                   const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerLimitTimeGodReward::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerLimitTimeGodReward::onCloseClick);
    return nullptr;
}

void QZ_LayerLimitTimeGodReward::onCloseClick(engine::Ref*, unsigned) { removeFromParentAndCleanup(true); }

// Tall screens: the list grows by half the height beyond 480 points at its top and its bottom.
void QZ_LayerLimitTimeGodReward::stretch() {
    // A height of 568 gives (568 - 480) * 0.5 = 44, so an unscaled list becomes 88 taller. At 480
    // or less the result is not positive and the layout's own size stays.
    const float e = (engine::Director::getInstance()->getWinSize().height - 480.0f) * 0.5f;
    // The scale is a divisor below, so a zero scale has to leave here.
    if (!m_pScroll || e <= 0 || m_pScroll->getScaleY() == 0) return;
    float dy = e;
    // Subtracting two converted points cancels the parent's position and keeps only its scale:
    // under a parent scaled by 2, a distance of 44 becomes 22.
    if (engine::Node* parent = m_pScroll->getParent())
        dy = parent->convertToNodeSpace(engine::Point(0, e)).y - parent->convertToNodeSpace(engine::Point::ZERO).y;
    const float scale = m_pScroll->getScaleY();
    const engine::Size s = m_pScroll->getContentSize();
    // The content size is in the node's own unscaled units, hence the division by its scale.
    m_pScroll->setContentSize(engine::Size(s.width, s.height + 2 * dy / scale));
    const engine::Point p = m_pScroll->getPosition();
    m_pScroll->setPosition(engine::Point(p.x, p.y + (2 * m_pScroll->getAnchorPoint().y - 1) * dy / scale));
}

unsigned QZ_LayerLimitTimeGodReward::numberOfCellsInTableView(TableView*) {
    return static_cast<unsigned>(QZ_LimitTimeGodData::getInstance()->getRankList().size());
}

TableViewCell* QZ_LayerLimitTimeGodReward::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    const auto& rows = QZ_LimitTimeGodData::getInstance()->getRankList();
    // An index past the end of the shared list gives a cell without a row instead of reading
    // outside the vector.
    if (idx >= rows.size()) return cell;
    if (QZ_NodeLimitTimeGodReward* row = QZ_NodeLimitTimeGodReward::create(rows[idx])) {
        // Places the row at the middle of the cell: a 600 by 100 cell gives (300, 50).
        row->setPosition(engine::Point(m_cellSize.width / 2, m_cellSize.height / 2));
        cell->addChild(row);
    }
    return cell;
}
