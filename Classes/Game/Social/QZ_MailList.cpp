/*
 * Shows the reports of one store tab in a table, with one extra row at the end that asks for older
 * ones. The list holds no records itself: replies, messages and a change of tab mark it dirty, and
 * onResetWnd then rebuilds the rows from QZ_MailData. Rows come from m_cache, while the extra row
 * is the single m_more cell, which has to be told the current tab.
 */
#include "Game/Social/QZ_MailList.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Social/MailIds.h"
#include "Game/Social/QZ_MailData.h"
#include "Game/Social/QZ_MailReportSubItem.h"
#include "Game/Social/QZ_MailSelectMore.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"

using namespace MailIds;

QZ_MailList* QZ_MailList::create() {
    auto* list = new QZ_MailList();
    return engine::autoreleasedIfInit(list, list->init());
}

QZ_MailList::QZ_MailList() {
    setWndccb(kReportListLayout);
    for (uint16_t number : {kHistListReply, kHistMoreReply})
        SocketManager::getInstance()->registerResponseObject(number, callfuncND_selector(QZ_MailList::onServerMsgRecv), this);
}

QZ_MailList::~QZ_MailList() {
    if (SocketClient::isAlive() && SocketManager::exists())
        for (uint16_t number : {kHistListReply, kHistMoreReply})
            SocketManager::getInstance()->unregisterResponseObject(number, this);
    m_cache.releaseAll();
    engine::safeRelease(m_more);
    engine::safeRelease(m_pLayout);
}

bool QZ_MailList::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_MEMBER("layout", engine::Node*, m_pLayout);
    return false;
}

engine::SEL_MenuHandler QZ_MailList::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) { return nullptr; }

engine::SEL_ControlHandler QZ_MailList::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// On tall screens "layout" grows by the extra height, keeping its anchor's place.
void QZ_MailList::onInitDidFinish() {
    QZ_LayerWindowEx::onInitDidFinish();
    // This cell is made only to be measured. The size must be known before the table is built,
    // because the table asks for it through cellSizeForTable.
    if (QZ_MailReportSubItem* probe = QZ_MailReportSubItem::create()) m_cellSize = probe->getDesignSize();
    m_more = QZ_MailSelectMore::create();
    engine::safeRetain(m_more);
    if (m_more) m_more->setCurrentTable(m_table);
    engine::Node* area = m_pLayout;
    if (!area) return;
    // The scale is a divisor below, so a zero scale leaves the area as it is.
    if (area->getScaleY() != 0.0f) {
        // Half of the height beyond 480. On a 568-high window that is 44; with an unscaled area
        // and a parent at the origin, the area becomes 88 taller.
        float half = (engine::Director::getInstance()->getWinSize().height - 480.0f) * 0.5f;
        engine::Node* parent = area->getParent();
        float y = parent ? parent->convertToNodeSpace(engine::Point(0.0f, half)).y : half;
        float scale = area->getScaleY();
        engine::Size size = area->getContentSize();
        size.height += 2.0f * y / scale;
        area->setContentSize(size);
        // Spreads the growth over both ends. At scale 1 and y = 44, a centred anchor needs no
        // shift, while an anchor at the bottom moves down by 44.
        area->setPositionY(area->getPositionY() + (2.0f * area->getAnchorPoint().y - 1.0f) * y / scale);
    }
    m_tableView = TableView::create(this, area->getContentSize());
    m_tableView->setDirection(engine::ScrollViewDirection::Vertical);
    m_tableView->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    m_tableView->setDelegate(this);
    m_tableView->setTouchEnabled(true);
    area->addChild(m_tableView);
    m_tableView->reloadData();
    // The lowest offset shows the top of the content, where the newest report is.
    m_tableView->setContentOffset(m_tableView->minContainerOffset());
}

void QZ_MailList::onResetWnd() {
    // There is no table when the layout has no "layout" node, or before onInitDidFinish has run.
    if (!m_tableView) return;
    if (m_more) m_more->setCurrentTable(m_table);
    // Comes before the reload, which fetches its rows from this same cache. Each reset also
    // scrolls back to the top.
    m_cache.freeAll();
    m_tableView->reloadData();
    m_tableView->setContentOffset(m_tableView->minContainerOffset());
}

void QZ_MailList::onMessage(uint32_t, engine::Ref*) { dirty(); }

// 11502 marks the list dirty; 11511: u8 tab, u16 count of the reports that follow (0: "30000751").
void QZ_MailList::onServerMsgRecv(engine::Node*, void* raw) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(raw, number);
    if (!buffer) return;
    if (number == kHistMoreReply) {
        ReplyReader r(buffer);
        uint8_t tab = 0;
        uint16_t count = 0;
        // The tab is read only to reach the count behind it. A reply too short to hold the count
        // is dropped without a redraw.
        r.u8(tab);
        if (!r.u16(count)) return;
        if (count == 0) {
            QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(kNoMoreReports).c_str());
            return;
        }
    }
    dirty();
}

engine::Size QZ_MailList::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_MailList::numberOfCellsInTableView(TableView*) {
    // The extra row is there even when the tab is empty: 0 reports give 1 row, and 3 reports give
    // 4, the last with index 3.
    return static_cast<unsigned>(QZ_MailData::getInstance()->getMails(m_table).size()) + 1;
}

TableViewCell* QZ_MailList::tableCellAtIndex(TableView* table, unsigned idx) {
    if (m_more) m_more->setCurrentTable(m_table);
    // The cache reports through this whether it had to build a new cell. Reports have no tick to
    // set, so the answer is not used here.
    bool made = false;
    return m_cache.tableCell(table, idx, QZ_MailData::getInstance()->getMails(m_table), m_more, m_cellSize, made);
}

void QZ_MailList::tableCellTouched(TableView*, TableViewCell*) {}

void QZ_MailList::scrollViewDidScroll(engine::ScrollView*) {}

void QZ_MailList::scrollViewDidZoom(engine::ScrollView*) {}
