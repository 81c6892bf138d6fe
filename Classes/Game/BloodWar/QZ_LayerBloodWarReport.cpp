/*
 * Lists the stored battle reports and starts a replay when its data arrives. init asks the manager
 * for the list and draws what it already holds; the list reply marks the screen dirty, and
 * onResetWnd then recounts and reloads the table. The table calls back into this screen for cell
 * size, count and contents, so m_cellSize and m_count must be right before it loads. The replay
 * reply skips the redraw and starts the series straight away.
 */
#include "Game/BloodWar/QZ_LayerBloodWarReport.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/BloodWar/BloodWarIds.h"
#include "Game/BloodWar/BloodWarSeries.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/BloodWar/QZ_NodeBloodWarReport.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Log.h"

using namespace BloodWarIds;

QZ_LayerBloodWarReport* QZ_LayerBloodWarReport::create() {
    auto* screen = new QZ_LayerBloodWarReport();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerBloodWarReport::~QZ_LayerBloodWarReport() {
    QZ_Replies::unregisterAll(this);
    // The table is a child of m_pNodeList and uses this screen as its data source, so it is
    // dropped before the node's reference is released.
    BloodWarView::dropList(m_table);
    engine::safeRelease(m_pNodeList);
}

bool QZ_LayerBloodWarReport::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {kViewBattleListReply, kViewReplayReply},
                            callfuncND_selector(QZ_LayerBloodWarReport::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kReportLayout, this);
    // A throwaway row with id 0 is built just to measure it. This comes before makeList, since the
    // table gets its cell size from m_cellSize.
    if (QZ_NodeBloodWarReport* probe = QZ_NodeBloodWarReport::create(0)) m_cellSize = probe->getNodeSize();
    m_table = BloodWarView::makeList(m_pNodeList, this, this);
    setTouchEnabled(true);
    // Sent after the handler is registered, so the reply has somewhere to go.
    QZ_ManagerBloodWar::getInstance()->cs_blood_viewBattleList(static_cast<uint16_t>(kReportsAsked));
    onResetWnd();
    return true;
}

bool QZ_LayerBloodWarReport::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeList", engine::Node*, m_pNodeList);
    return false;
}

engine::SEL_MenuHandler QZ_LayerBloodWarReport::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerBloodWarReport::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerBloodWarReport::onCloseClick);
    return nullptr;
}

void QZ_LayerBloodWarReport::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // The count is copied right before the reload, so the number of cells the table is told
    // matches the array it then reads.
    m_count = QZ_ManagerBloodWar::getInstance()->m_replayArr.size();
    if (m_table) m_table->reloadData();
}

TableViewCell* QZ_LayerBloodWarReport::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    bwRePlayItem* item = QZ_ManagerBloodWar::getInstance()->m_replayArr.at(idx);
    // An index past the count or an empty entry gives a cell without a row, not a null cell.
    if (idx < m_count && item)
        if (QZ_NodeBloodWarReport* row = QZ_NodeBloodWarReport::create(static_cast<int>(item->getReplayID()))) {
            // The row sits at half the cell size, so a 600 by 100 cell puts it at (300, 50).
            row->setPosition(engine::Point(m_cellSize.width / 2, m_cellSize.height / 2));
            cell->addChild(row);
        }
    return cell;
}

// 20245: u8 result, the reports (stored by the manager). 20248: u8 result, the replay item
// (stored by the manager): its series starts.
void QZ_LayerBloodWarReport::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    QZ_Replies::open(data, number);
    engine::log("%d", number);
    uint8_t result = 0;
    if (!QZ_Replies::result(data, result) || result != 1) return;
    if (number == kViewBattleListReply) {
        dirty();
        return;
    }
    // Two numbers are registered and the list reply has returned above, so this is the replay
    // reply; true makes the series run from the replay, where the ready screen passes false.
    BloodWarSeries::start(true);
}

void QZ_LayerBloodWarReport::onCloseClick(engine::Ref*, unsigned int) { popLayer(true); }
