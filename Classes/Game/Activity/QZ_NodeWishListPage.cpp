/*
 * Runs a page made of a count-down, a counter label and a table whose data comes from the
 * subclass. The subclass constructor passes the counter's layout name, then its create calls
 * initPage, which binds the layout, adds the table and starts the timer. Redraws and table
 * callbacks ask counter() and draws() afresh, so changes in the record show up on the next reload.
 */
#include "Game/Activity/QZ_NodeWishListPage.h"

#include "Common/QZ_Format.h"
#include "Common/TableView.h"
#include "Game/Activity/AnniversaryPageKit.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

// Keeps the name's pointer, not a copy, so it must outlive the page; a string literal does. The
// pure virtuals can't be called yet here, which is why the set-up sits in initPage.
QZ_NodeWishListPage::QZ_NodeWishListPage(const char* counterName, bool keepOffset)
    : m_counterName(counterName), m_keepOffset(keepOffset) {}

QZ_NodeWishListPage::~QZ_NodeWishListPage() {
    unscheduleAllSelectors();
    engine::safeRelease(m_pLabelTime);
    engine::safeRelease(m_counter);
    engine::safeRelease(m_pNodeScroll);
    engine::safeRelease(size);
}

bool QZ_NodeWishListPage::initPage(const char* layout, const char* cellLayout) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, layout, this);
    QZ_LayoutFile::readMembersOnly(cellLayout, this);
    // Taken before the table is added, since cellSizeForTable answers from m_cellSize.
    if (size) m_cellSize = size->getContentSize();
    engine::safeRelease(size);
    m_table = GuildScreenKit::addTable(m_pNodeScroll, this, this);
    // Scheduled before the first tick, because that tick may already find the time run out and
    // unschedule; the other way round the cancel would come too early. Calling tickTime at once
    // also fills the label without waiting an interval.
    schedule(schedule_selector(QZ_NodeWishListPage::tickTime), AnniversaryPageKit::kTick);
    tickTime(0);
    onResetWnd();
    return true;
}

bool QZ_NodeWishListPage::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelTime", engine::LabelTTF*, m_pLabelTime);
    QZ_BIND_MEMBER(m_counterName, engine::LabelTTF*, m_counter);
    QZ_BIND_MEMBER("m_pNodeScroll", engine::Node*, m_pNodeScroll);
    QZ_BIND_MEMBER("size", engine::Node*, size);
    return false;
}

engine::SEL_MenuHandler QZ_NodeWishListPage::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeWishListPage::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeWishListPage::showCounter() {
    if (m_counter) m_counter->setString(QZ_Format::fill("%d", counter()));
}

void QZ_NodeWishListPage::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    showCounter();
    if (!m_table) return;
    // Read before the reload, which may move the table.
    engine::Point offset = m_table->getContentOffset();
    m_table->reloadData();
    if (m_keepOffset) m_table->setContentOffset(offset);
}

void QZ_NodeWishListPage::tickTime(float) {
    if (!AnniversaryPageKit::showCountdown(m_pLabelTime, endTime()))
        unschedule(schedule_selector(QZ_NodeWishListPage::tickTime));
}

engine::Size QZ_NodeWishListPage::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_NodeWishListPage::numberOfCellsInTableView(TableView*) { return draws()->count(); }

TableViewCell* QZ_NodeWishListPage::tableCellAtIndex(TableView* table, unsigned idx) {
    engine::Array* list = draws();
    // The list is fetched anew and may be shorter than when the table counted it, so the index is
    // checked.
    engine::Node* cell = idx < list->count() ? makeCell(list->objectAtIndex(idx)) : nullptr;
    engine::Size area(m_pNodeScroll ? m_pNodeScroll->getContentSize().width : m_cellSize.width, m_cellSize.height);
    return GuildScreenKit::cellWithRow(table, cell, area);
}
