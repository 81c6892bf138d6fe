/*
 * Builds a scrolling page for one money event and supplies the rows of its table. init looks up
 * the event, fixes the row count and row size, adapts the layout to the screen height and only
 * then creates the table, which asks for its rows at once. Row 0 is a description row filled from
 * the event; row n shows draw unit n - 1. The static helpers hold the screen and table rules so
 * that other pages can apply them to their own nodes.
 */
#include "Game/Activity/QZ_LayerEventDetail.h"

#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/MoneyEventIds.h"
#include "Game/Activity/QZ_LayerEventDiscription.h"
#include "Game/Activity/QZ_LayerEventUnit.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/UI/LabelFX.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Director.h"
#include "engine/Sprite.h"

QZ_LayerEventDetail* QZ_LayerEventDetail::create(int32_t activityID) {
    auto* page = new QZ_LayerEventDetail();
    return engine::autoreleasedIfInit(page, page->init(activityID));
}

// The table is not released here: m_table is a plain pointer to a child that its parent node owns.
QZ_LayerEventDetail::~QZ_LayerEventDetail() {
    engine::safeRelease(m_event);
    engine::safeRelease(m_pNodeScroller);
    engine::safeRelease(m_pEventName);
    engine::safeRelease(m_pNode);
}

bool QZ_LayerEventDetail::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeScroller", engine::Node*, m_pNodeScroller);
    QZ_BIND_MEMBER("m_pEventName", LabelFX*, m_pEventName);
    QZ_BIND_MEMBER("m_pNode", engine::Sprite*, m_pNode);
    return false;
}

engine::SEL_MenuHandler QZ_LayerEventDetail::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerEventDetail::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

bool QZ_LayerEventDetail::init(int32_t activityID) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, MoneyEventIds::kPageLayout, this);
    // The page needs its own reference because a countdown that ends takes the event out of the
    // manager's list, while tableCellAtIndex goes on reading m_event.
    engine::assignRetained(m_event,
                           QZ_MoneyEevntManager::getInstance()->getEventDataByActivityID(static_cast<uint16_t>(activityID)));
    // One row is added for the description: 3 units give 4 rows, and a missing event still counts
    // 1 row, which stays without content. The count is not updated later.
    m_cellCount = (m_event ? m_event->getUnitList()->count() : 0) + 1;
    // The sample unit is created only to be measured; its size becomes the size of all rows,
    // whatever the event's type.
    if (QZ_LayerEventUnit* sample = QZ_LayerEventUnit::create(MoneyEventIds::kMeasuredUnitType))
        m_cellSize = sample->getUnitSize();
    setEventID(activityID);
    if (m_pEventName && m_event) m_pEventName->setString(m_event->getName());
    // The area must be resized before the table is made, because addPageTable copies the area's
    // content size into the table.
    fitToScreen();
    m_table = addPageTable(m_pNodeScroller, this, this);
    return true;
}

// reloadData calls back into the source, so the caller must have its row count and cell size ready
// before this call.
TableView* QZ_LayerEventDetail::addPageTable(engine::Node* area, TableViewDataSource* source,
                                             TableViewDelegate* delegate) {
    if (!area) return nullptr;
    TableView* table = TableView::create(source, area->getContentSize());
    table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    table->setDelegate(delegate);
    area->addChild(table);
    table->reloadData();
    table->setTouchEnabled(false);
    return table;
}

void QZ_LayerEventDetail::fitToScreen() { fitPageToScreen(m_pNodeScroller, m_pNode, m_pEventName); }

// Tall screens: the list grows by the height beyond 480 points, the header moves up with the top.
void QZ_LayerEventDetail::fitPageToScreen(engine::Node* list, engine::Node* header, engine::Node* name) {
    // Screens of 480 points or less keep the layout as designed. A height of 568 gives an extra of
    // 88.
    float extra = engine::Director::getInstance()->getWinSize().height - 480.0f;
    if (extra <= 0) return;
    // Converts a vertical screen distance into the units of the node's parent. Subtracting the
    // converted origin cancels the parent's position and leaves only its scale: under a parent
    // scaled by 2, 44 points become 22.
    auto span = [](engine::Node* n, float height) {
        engine::Node* parent = n->getParent();
        if (!parent) return height;
        return parent->convertToNodeSpace(engine::Point(0, height)).y - parent->convertToNodeSpace(engine::Point::ZERO).y;
    };
    // The scale is a divisor below, so a list scaled to 0 is skipped.
    if (list && list->getScaleY() != 0) {
        float dy = span(list, extra / 2);
        float scale = list->getScaleY();
        engine::Size s = list->getContentSize();
        list->setContentSize(engine::Size(s.width, s.height + 2 * dy / scale));
        engine::Point p = list->getPosition();
        // The shift depends on the anchor so that the list grows both ways. At scale 1 with an
        // extra of 88, dy is 44 and the height grows by 88; an anchor of 0 moves down 44, 0.5
        // stays and 1 moves up 44.
        list->setPosition(engine::Point(p.x, p.y + (2 * list->getAnchorPoint().y - 1) * dy / scale));
    }
    if (header) {
        // The name takes the offset computed for the header, half the extra height, and neither
        // moves when there is no header.
        float dy2 = span(header, extra);
        for (engine::Node* n : {header, name})
            if (n) n->setPosition(engine::Point(n->getPosition().x, n->getPosition().y + dy2 / 2));
    }
}

engine::Size QZ_LayerEventDetail::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_LayerEventDetail::numberOfCellsInTableView(TableView*) { return m_cellCount; }

TableViewCell* QZ_LayerEventDetail::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    if (!m_event) return cell;
    QZ_LayerWindow* row = nullptr;
    engine::Size own;
    if (idx == 0) {
        QZ_LayerEventDiscription* d = QZ_LayerEventDiscription::create();
        if (!d) return cell;
        // The id has to be set before setClostTime, which ticks immediately and, for an event
        // already over, uses the id to find the entry to remove.
        d->setActivyID(m_event->getActivityID());
        d->setDiscription(m_event->getDescription());
        d->setNomCount(m_event->getType(), m_event->getTypeValue());
        d->setClostTime(m_event->getStopTime());
        row = d;
        own = m_cellSize;
    } else if (idx - 1 < m_event->getUnitList()->count()) {
        // Index 0 was handled above, so idx - 1 cannot wrap around, and the bound check leaves a
        // row beyond the units empty.
        auto* unit = static_cast<QZ_MoneyEevntUnit*>(m_event->getUnitList()->objectAtIndex(idx - 1));
        QZ_LayerEventUnit* u = QZ_LayerEventUnit::create(m_event->getType());
        if (!u) return cell;
        u->setActivityAndUnit(m_event->getActivityID(), unit->getDrawID());
        row = u;
        own = u->getUnitSize();
    }
    if (!row) return cell;
    // Centres the row in the common cell: a 280 by 90 unit in a 300 by 100 cell sits at (10, 5).
    // The description row passes the cell size as its own and lands at (0, 0).
    row->setPosition(engine::Point((m_cellSize.width - own.width) / 2, (m_cellSize.height - own.height) / 2));
    cell->addChild(row);
    return cell;
}

void QZ_LayerEventDetail::tableCellTouched(TableView*, TableViewCell*) {}

void QZ_LayerEventDetail::scrollViewDidScroll(engine::ScrollView*) {}

void QZ_LayerEventDetail::scrollViewDidZoom(engine::ScrollView*) {}
