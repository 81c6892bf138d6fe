/*
 * Lists the player's own fight records on top of the shared tab base. `init` reads one layout for
 * the screen and another for the row size, then builds the list; a self-record reply marks the
 * window dirty and `onResetWnd` reloads it. Count and rows come straight from the world war data
 * whenever they are needed, so the tab holds no records of its own. The other tab buttons either
 * replace this layer at once or first ask the server.
 */
#include "Game/RedCliff/QZ_LayerWorldWarReport.h"

#include "Common/QZ_ReplyManager.h"
#include "Game/RedCliff/QZ_LayerWorldWarComboRank.h"
#include "Game/RedCliff/QZ_LayerWorldWarMain.h"
#include "Game/RedCliff/QZ_LayerWorldWarRank.h"
#include "Game/RedCliff/QZ_NodeWorldWarReport.h"
#include "Game/RedCliff/QZ_SelfRecord.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/RedCliff/WorldWarMessages.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/MenuItemImage.h"

namespace {
engine::Array* rows() { return QZ_WorldWarData::getInstance()->getSelfRecords(); }
}  // namespace

QZ_LayerWorldWarReport* QZ_LayerWorldWarReport::create() {
    auto* screen = new QZ_LayerWorldWarReport();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerWorldWarReport::QZ_LayerWorldWarReport() : QZ_WorldWarTab({WorldWarMsg::kSelfRecordReply}) {}

QZ_LayerWorldWarReport::~QZ_LayerWorldWarReport() {
    engine::safeRelease(m_pContainer);
    engine::safeRelease(m_pBtnReport);
    engine::safeRelease(m_cellSize);
}

bool QZ_LayerWorldWarReport::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, QZ_LayerWorldWarComboRank::kLayout, this);
    // Read for its "cellSize" node, which has to be bound before `buildList` takes the row size
    // from it; without that node the rows get `Size::ZERO`.
    QZ_LayoutFile::readMembersOnly(QZ_LayerWorldWarComboRank::kRowLayout, this);
    pressTab(m_pBtnReport);
    buildList(m_pContainer, m_cellSize ? m_cellSize->getContentSize() : engine::Size::ZERO, rows()->count());
    return true;
}

bool QZ_LayerWorldWarReport::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pContainer", engine::Node*, m_pContainer);
    QZ_BIND_MEMBER("m_pBtnReport", engine::MenuItemImage*, m_pBtnReport);
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_cellSize);
    return false;
}

engine::SEL_MenuHandler QZ_LayerWorldWarReport::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_MENU("onMainClick", QZ_LayerWorldWarReport::onMainClick);
    QZ_BIND_MENU("onRankClick", QZ_LayerWorldWarReport::onRankClick);
    QZ_BIND_MENU("onComboRankClick", QZ_LayerWorldWarReport::onComboRankClick);
    QZ_BIND_MENU("onReportClick", QZ_LayerWorldWarReport::onReportClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerWorldWarReport::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerWorldWarReport::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // Counted again because the records may have changed since the list was built.
    reloadList(rows()->count());
}

TableViewCell* QZ_LayerWorldWarReport::tableCellAtIndex(TableView* table, unsigned idx) {
    // The table's count dates from the last reload, and the array may have shrunk since. An index
    // at or past the end, such as 5 with five records, gives a null row instead of reading outside
    // the array.
    QZ_NodeWorldWarReport* row =
        idx < rows()->count() ? QZ_NodeWorldWarReport::create(static_cast<QZ_SelfRecord*>(rows()->objectAtIndex(idx)))
                              : nullptr;
    return cellWith(table, row);
}

void QZ_LayerWorldWarReport::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number)) return;
    // Own records redraw this tab. War records belong to another one: `onComboRankClick` asks for
    // them, and `changeOnRecords` takes over once they arrive.
    if (number == WorldWarMsg::kSelfRecordReply) dirty();
    else if (number == WorldWarMsg::kRecordReply) changeOnRecords(number);
}

void QZ_LayerWorldWarReport::onMainClick(engine::Ref*) {
    // If `create` gives null, the current tab stays in place.
    if (QZ_LayerWorldWarMain* main = QZ_LayerWorldWarMain::create()) replaceLayer(main, false);
}

void QZ_LayerWorldWarReport::onRankClick(engine::Ref*) {
    // The request goes out first, but the rank tab opens without waiting for the answer; its own
    // reply handler deals with data that arrives later.
    askKillRank();
    wait(kShortWait);
    if (QZ_LayerWorldWarRank* rank = QZ_LayerWorldWarRank::create()) replaceLayer(rank, false);
}

// Does not replace the layer itself; that is left to the reply branch in `onServerMsgRecv`.
void QZ_LayerWorldWarReport::onComboRankClick(engine::Ref*) { askWarRecords(); }

// This tab is already showing, so its own button has nothing to do.
void QZ_LayerWorldWarReport::onReportClick(engine::Ref*) {}
