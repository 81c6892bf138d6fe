/*
 * Lists matches handed in through onResetData, in one of two forms chosen by the type. Type 0
 * shows the preliminaries a page at a time and requests a neighbouring page when the list is
 * pulled past its end; other types show a list whose rows open the replay popup when touched. The
 * m_paging flag is raised while the code itself moves or reloads the table, so that the scroll
 * callback does not take this for a pull by the user.
 */
#include "Game/Arena/QZ_LayerOnesReport.h"

#include "Common/PlatformHelper.h"
#include "Common/TableViewCell.h"
#include "Game/Arena/KingPrompts.h"
#include "Game/Arena/OnesIds.h"
#include "Game/Arena/QZ_LayerOnesFight.h"
#include "Game/Arena/QZ_LayerOnesReplay.h"
#include "Game/Arena/QZ_NodeOnesEight.h"
#include "Game/Arena/QZ_NodeOnesRpUnit.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/Arena/QZ_OnesRec.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"

using namespace OnesIds;

QZ_LayerOnesReport* QZ_LayerOnesReport::create(uint8_t type) {
    auto* screen = new QZ_LayerOnesReport();
    return engine::autoreleasedIfInit(screen, screen->init(type));
}

QZ_LayerOnesReport::~QZ_LayerOnesReport() {
    if (m_table) m_table->setDelegate(nullptr);
    engine::safeRelease(m_list);
    engine::safeRelease(m_pNode);
}

bool QZ_LayerOnesReport::init(uint8_t type) {
    if (!QZ_LayerWindow::init()) return false;
    m_type = type;
    QZ_LayoutFile::readInto(this, type == 0 ? kReportLayout : kEightReportLayout, this);
    // Must come before the table is created, since that takes its size from this node.
    if (m_pNode) PlatformHelper::convertScollerViewSuitable(m_pNode);
    if (QZ_NodeOnesRpUnit* probe = QZ_NodeOnesRpUnit::create(nullptr)) m_rowSize = probe->getUnitSize();
    if (m_pNode) {
        m_table = TableView::create(this, m_pNode->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pNode->addChild(m_table);
    }
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerOnesReport::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNode", engine::Node*, m_pNode);
    return false;
}

engine::SEL_MenuHandler QZ_LayerOnesReport::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerOnesReport::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerOnesReport::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The reference is weak, so the report does not keep the bracket screen alive, and onCloseClick
// has to test whether it still exists.
void QZ_LayerOnesReport::setBracket(QZ_LayerOnesFight* bracket) { m_bracket = engine::WeakRef<QZ_LayerOnesFight>(bracket); }

void QZ_LayerOnesReport::onResetData(engine::Array* list) {
    // A null list empties the report. The list is kept even when the layout gave no table.
    engine::assignRetained(m_list, list ? list : engine::Array::create());
    m_rows = m_list->count();
    if (!m_table) return;
    // Reloading can move the container and so call scrollViewDidScroll; the flag keeps that from
    // sending another request.
    m_paging = true;
    m_table->reloadData();
    m_paging = false;
}

void QZ_LayerOnesReport::onCloseClick(engine::Ref*) {
    if (QZ_LayerOnesFight* bracket = m_bracket.get())
        if (bracket->getReport() == this) bracket->removeReport();
    popLayer(false);
}

// Requests the page that begins at match start and brings the list to rest at the given offset.
// The old rows stay until onResetData delivers others, and m_pos is not changed here.
void QZ_LayerOnesReport::ask(int start, const engine::Point& to) {
    KingPrompts::wait(" ", kWaitSeconds);
    QZ_OnesData::getInstance()->cs_cross_history(0, static_cast<uint16_t>(start));
    m_paging = true;
    // Running movement is stopped before the container is placed, or it would carry the list away
    // from there and could trigger the next request.
    m_table->stopScrolling();
    m_table->stopAllActions();
    if (engine::Node* container = m_table->getContainer()) container->setPosition(to);
    m_paging = false;
}

// Paging the preliminaries while no finger moves the list: pulled half a row beyond its last row
// a full page (more than 63 matches) asks for the next (up to start 512); pulled beyond its first
// row the page before, never below 0.
void QZ_LayerOnesReport::scrollViewDidScroll(engine::ScrollView* view) {
    // Ignores movement caused by ask and onResetData, and pulls that are still under the finger.
    if (m_type != 0 || m_paging || !m_table || view != m_table || m_table->isTouchMoved()) return;
    engine::Node* container = m_table->getContainer();
    if (!container) return;
    float y = container->getPositionY();
    float h = m_rowSize.height;
    float viewHeight = m_table->getViewSize().height;
    // The offset is 0 with the last row at the bottom edge and viewHeight - m_rows * h with the
    // first row at the top. With 10 rows of 80 in a view of 400 these are 0 and -400, so a request
    // needs an offset above 40 or below -440.
    if (y > 0.5f * h) {
        if (m_pos > kPageLastForward) return;
        // Pages are counted in matches, but the list may also hold rows that are not QZ_OnesRec,
        // so m_rows would give a start that is too high.
        int matches = 0;
        for (engine::Ref* o : *m_list)
            if (dynamic_cast<QZ_OnesRec*>(o)) ++matches;
        // From start 0, a page of 64 matches asks for start 64. With 63 the page is not full, so
        // it is taken as the last one.
        if (matches > kPageRows - 1) ask(m_pos + matches, engine::Point(0, 0));
    } else if (y < viewHeight - (m_rows + 0.5f) * h) {
        // Start 128 goes back to 64. A start of 64 or less goes to 0, which also keeps a negative
        // number out of the uint16_t cast in ask.
        if (m_pos > 0) ask(m_pos > kPageRows ? m_pos - kPageRows : 0, engine::Point(0, viewHeight - m_rows * h));
    }
}

engine::Size QZ_LayerOnesReport::cellSizeForTable(TableView*) { return m_rowSize; }

unsigned QZ_LayerOnesReport::numberOfCellsInTableView(TableView*) { return m_rows; }

TableViewCell* QZ_LayerOnesReport::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    // Before the first onResetData there is no list, and the cell stays empty.
    if (!m_list || idx >= m_list->count()) return cell;
    engine::Ref* element = m_list->objectAtIndex(idx);
    engine::Node* row = nullptr;
    if (m_type == 0) {
        if (QZ_NodeOnesRpUnit* unit = QZ_NodeOnesRpUnit::create(element)) {
            unit->setIsPre(true);
            row = unit;
        }
    } else {
        // An element that is not a QZ_OnesRec reaches create as null.
        row = QZ_NodeOnesEight::create(dynamic_cast<QZ_OnesRec*>(element));
    }
    if (row) {
        row->setPosition(engine::Point(m_rowSize.width / 2, m_rowSize.height / 2));
        cell->addChild(row, 0, static_cast<int>(idx));
    }
    return cell;
}

void QZ_LayerOnesReport::tableCellTouched(TableView*, TableViewCell* cell) {
    // Preliminary rows do not react to a touch on the cell.
    if (m_type == 0 || !cell || !m_list) return;
    unsigned idx = cell->getIdx();
    // The index is checked against the list and the element's type is tested, so touching a row
    // without a match does nothing.
    auto* rec = idx < m_list->count() ? dynamic_cast<QZ_OnesRec*>(m_list->objectAtIndex(idx)) : nullptr;
    if (!rec) return;
    if (QZ_LayerOnesReplay* replay = QZ_LayerOnesReplay::create(0, rec)) pushLayer(replay, true);
}
