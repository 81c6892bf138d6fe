/*
 * Shows the war records held by QZ_WorldWarData as a list with one row node per record, and leads
 * from there to the other tabs. The records are not copied: the row count and the cells read the
 * shared array at the time of the call, so a new reply only has to mark the window dirty. After
 * init() has bound the layout and built the list, a refresh runs from onServerMsgRecv() through
 * onResetWnd() to tableCellAtIndex().
 */
#include "Game/RedCliff/QZ_LayerWorldWarComboRank.h"

#include "Common/QZ_ReplyManager.h"
#include "Game/RedCliff/QZ_LayerWorldWarMain.h"
#include "Game/RedCliff/QZ_LayerWorldWarRank.h"
#include "Game/RedCliff/QZ_NodeWorldWarComboRank.h"
#include "Game/RedCliff/QZ_WarRecord.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/RedCliff/WorldWarMessages.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/MenuItemImage.h"

namespace {
// Fetched anew at each use, so no pointer to the array is kept from one reply to the next.
engine::Array* rows() { return QZ_WorldWarData::getInstance()->getWarRecords(); }
}  // namespace

QZ_LayerWorldWarComboRank* QZ_LayerWorldWarComboRank::create() {
    auto* screen = new QZ_LayerWorldWarComboRank();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerWorldWarComboRank::QZ_LayerWorldWarComboRank()
    : QZ_WorldWarTab({WorldWarMsg::kComboRankReply, WorldWarMsg::kWarReplayReply, WorldWarMsg::kRecordReply}) {}

QZ_LayerWorldWarComboRank::~QZ_LayerWorldWarComboRank() {
    engine::safeRelease(m_pContainer);
    engine::safeRelease(m_pBtnComboRank);
    engine::safeRelease(m_cellSize);
}

bool QZ_LayerWorldWarComboRank::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Read only to bind cellSize: the list needs its row size before any row exists.
    QZ_LayoutFile::readMembersOnly(kRowLayout, this);
    pressTab(m_pBtnComboRank);
    // Both layouts must have been read by now, as they bind the container and the size. Without a
    // bound cellSize the rows get size zero.
    buildList(m_pContainer, m_cellSize ? m_cellSize->getContentSize() : engine::Size::ZERO, rows()->count());
    return true;
}

bool QZ_LayerWorldWarComboRank::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                          engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pContainer", engine::Node*, m_pContainer);
    QZ_BIND_MEMBER("m_pBtnComboRank", engine::MenuItemImage*, m_pBtnComboRank);
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_cellSize);
    return false;
}

engine::SEL_MenuHandler QZ_LayerWorldWarComboRank::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                  const std::string& selectorName) {
    QZ_BIND_MENU("onMainClick", QZ_LayerWorldWarComboRank::onMainClick);
    QZ_BIND_MENU("onRankClick", QZ_LayerWorldWarComboRank::onRankClick);
    QZ_BIND_MENU("onComboRankClick", QZ_LayerWorldWarComboRank::onComboRankClick);
    QZ_BIND_MENU("onReportClick", QZ_LayerWorldWarComboRank::onReportClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerWorldWarComboRank::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerWorldWarComboRank::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // The count is read again, so a list that grew from 4 to 6 records is reloaded with 6 rows.
    reloadList(rows()->count());
}

// An index past the end, such as 3 with 3 records, gives cellWith() a null row in place of a read
// beyond the array.
TableViewCell* QZ_LayerWorldWarComboRank::tableCellAtIndex(TableView* table, unsigned idx) {
    QZ_NodeWorldWarComboRank* row =
        idx < rows()->count() ? QZ_NodeWorldWarComboRank::create(static_cast<QZ_WarRecord*>(rows()->objectAtIndex(idx)))
                              : nullptr;
    return cellWith(table, row);
}

// 14611 and 14633 are taken and ignored.
void QZ_LayerWorldWarComboRank::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number)) return;
    // Nothing is parsed here; the redraw takes the records from QZ_WorldWarData.
    if (number == WorldWarMsg::kRecordReply) dirty();
    else if (number == WorldWarMsg::kSelfRecordReply) changeOnRecords(number);
}

void QZ_LayerWorldWarComboRank::onMainClick(engine::Ref*) {
    // The new screen is created before this one is given up, so a failed create() leaves this tab
    // in place.
    if (QZ_LayerWorldWarMain* main = QZ_LayerWorldWarMain::create()) replaceLayer(main, false);
}

void QZ_LayerWorldWarComboRank::onRankClick(engine::Ref*) {
    // The rank screen first shows the rows already held and redraws when kKillRankReply arrives.
    askKillRank();
    if (QZ_LayerWorldWarRank* rank = QZ_LayerWorldWarRank::create()) replaceLayer(rank, false);
    wait(kShortWait);
}

// This tab is already showing, so the tap has no effect.
void QZ_LayerWorldWarComboRank::onComboRankClick(engine::Ref*) {}

// Only asks; the answer reaches onServerMsgRecv() as kSelfRecordReply and goes on to
// changeOnRecords().
void QZ_LayerWorldWarComboRank::onReportClick(engine::Ref*) { askSelfRecords(); }
