/*
 * Shows one page of the king contest's ranking in a table and asks for the neighbouring page when
 * the list moves past an end. scrollViewDidScroll detects the pull and calls ask, which sends the
 * request; the page comes back through resetData, which reloads the table and so has
 * tableCellAtIndex build the rows. m_kind and m_start describe the page on show and are the basis
 * of the next request, so resetData has to run before paging makes sense. m_paging is set while
 * the code itself moves the list, so that those moves don't request pages.
 */
#include "Game/Arena/QZ_LayerKingRank.h"

#include "Common/QZ_Format.h"
#include "Common/TableViewCell.h"
#include "Game/Arena/KingIds.h"
#include "Game/Arena/KingPrompts.h"
#include "Game/Arena/QZ_KingDataManager.h"
#include "Game/Arena/QZ_KingRankUnit.h"
#include "Game/Arena/QZ_LayerKing.h"
#include "Game/Arena/QZ_LayerKingRankUnit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"

using namespace KingIds;

QZ_LayerKingRank* QZ_LayerKingRank::create(QZ_LayerKing* opener) {
    auto* screen = new QZ_LayerKingRank();
    return engine::autoreleasedIfInit(screen, screen->init(opener));
}

QZ_LayerKingRank::~QZ_LayerKingRank() {
    // The table sits under m_pNodeSize and calls this screen as its delegate, so it is detached
    // before that node is released.
    if (m_table) m_table->setDelegate(nullptr);
    engine::safeRelease(m_rows);
    engine::safeRelease(m_pChapterTitle);
    engine::safeRelease(m_pNodeSize);
}

bool QZ_LayerKingRank::init(QZ_LayerKing* opener) {
    if (!QZ_LayerWindow::init()) return false;
    m_opener = engine::WeakRef<QZ_LayerKing>(opener);
    QZ_LayoutFile::readInto(this, kRankLayout, this);
    // The probe row is made just to measure a row and is never added to the screen. The paging
    // limits and the cell size both depend on this value.
    if (QZ_LayerKingRankUnit* probe = QZ_LayerKingRankUnit::create()) m_rowSize = probe->getUnitSize();
    if (m_pNodeSize) {
        m_table = TableView::create(this, m_pNodeSize->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pNodeSize->addChild(m_table);
    }
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerKingRank::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pChapterTitle", engine::LabelTTF*, m_pChapterTitle);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    return false;
}

engine::SEL_MenuHandler QZ_LayerKingRank::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerKingRank::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerKingRank::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) { return nullptr; }

// The reload goes to the top; the list is put back where it was.
void QZ_LayerKingRank::resetData(uint8_t kind, engine::Array* rows, uint16_t start) {
    // A null array keeps the rows of the previous page, while the start, kind and title below
    // still change.
    if (rows) engine::assignRetained(m_rows, rows);
    // Set before reloadData, because numberOfCellsInTableView answers with this count.
    m_shownRows = m_rows ? m_rows->count() : 0;
    m_start = start;
    m_kind = kind;
    bool current = kind == 2;
    // Kind 2 is the contest after the last finished period: with a last period of 7, kind 2 gives
    // 8 and other kinds give 7. Widening before the addition keeps it from overflowing.
    int64_t contest = static_cast<int64_t>(QZ_KingDataManager::getInstance()->getLastPeriodId()) + (current ? 1 : 0);
    if (m_pChapterTitle) m_pChapterTitle->setString(QZ_Format::fillKey("70000062", contest, current ? 1 : 0));
    if (!m_table) return;
    m_paging = true;
    engine::Point offset = m_table->getContentOffset();
    m_table->reloadData();
    m_table->setContentOffset(offset);
    m_paging = false;
}

void QZ_LayerKingRank::onCloseClick(engine::Ref*) {
    // The opener is held weakly and may be gone by now; if it is still there, it is told before
    // the screen is popped.
    if (QZ_LayerKing* opener = m_opener.get()) opener->removeRank();
    popLayer(false);
}

void QZ_LayerKingRank::ask(uint16_t start, const engine::Point& to) {
    KingPrompts::wait(" ", kWaitSeconds);
    QZ_KingDataManager::getInstance()->cs_king_rank(m_kind, start, kPageRows);
    // Halts the movement and puts the list back at the end it was pulled past. Without the stop, a
    // list still gliding could pass the limit again and send a second request.
    m_paging = true;
    m_table->stopScrolling();
    m_table->stopAllActions();
    if (engine::Node* container = m_table->getContainer()) container->setPosition(to);
    m_paging = false;
}

// Paging only while the list moves on its own: beyond the top end the page before (never below
// 0), beyond the bottom end the page after (while a full page came and the start is 447 or less).
void QZ_LayerKingRank::scrollViewDidScroll(engine::ScrollView* view) {
    if (m_paging || !m_table || view != m_table || m_table->isDragging()) return;
    engine::Node* container = m_table->getContainer();
    if (!container) return;
    float y = container->getPositionY();
    float h = m_rowSize.height;
    float viewHeight = m_table->getViewSize().height;
    // The list fills from the top, so its top end is at viewHeight minus the height of all rows.
    // With 64 rows of 50 in a view of 400 that is -2800, and the page before is asked for below
    // -2825, half a row further. From start 30 the request is for 0, as the unsigned subtraction
    // would wrap.
    if (y < viewHeight - (m_shownRows + 0.5f) * h && m_start != 0) {
        ask(m_start < kPageRows ? 0 : static_cast<uint16_t>(m_start - kPageRows),
            engine::Point(0, viewHeight - m_shownRows * h));
    } else if (y > 0.5f * h && m_start <= kRankLastForward && m_shownRows >= kPageRows) {
        ask(static_cast<uint16_t>(m_start + kPageRows), engine::Point(0, 0));
    }
}

engine::Size QZ_LayerKingRank::cellSizeForTable(TableView*) { return m_rowSize; }

unsigned QZ_LayerKingRank::numberOfCellsInTableView(TableView*) { return m_shownRows; }

TableViewCell* QZ_LayerKingRank::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    if (m_rows && idx < m_rows->count())
        if (QZ_LayerKingRankUnit* row = QZ_LayerKingRankUnit::create()) {
            // The index counts across pages: the first cell of a page starting at 64 passes 64,
            // which the row shows as rank 65.
            row->setData(static_cast<QZ_KingRankUnit*>(m_rows->objectAtIndex(idx)), m_start + static_cast<int>(idx));
            row->setPosition(engine::Point(m_rowSize.width / 2, m_rowSize.height / 2));
            cell->addChild(row, 0, static_cast<int>(idx));
        }
    return cell;
}
