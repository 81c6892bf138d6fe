/*
 * Runs a ranking page: init reads the layout, builds the table, starts a one-second count-down and
 * requests fresh data. Subclass hooks supply everything that differs between rankings. The reply
 * only marks the page dirty; onResetWnd later recounts the rows and reloads the table.
 */
#include "Game/Activity/QZ_LayerRankMatch.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/SocketClient.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/QZ_NodeRankMatch.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

QZ_LayerRankMatch::~QZ_LayerRankMatch() {
    // Ends the registration made in init, so that no reply is delivered to a destroyed page.
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_pTimeCount);
}

bool QZ_LayerRankMatch::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerEventDetail);
    QZ_BIND_MEMBER("m_pTimeCount", engine::LabelTTF*, m_pTimeCount);
    return false;
}

bool QZ_LayerRankMatch::init(int32_t) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {refreshReply()}, callfuncND_selector(QZ_LayerRankMatch::onServerMsgRecv));
    m_cellCount = rowCount();
    // The row made with -1 is only measured and never added to the page. Its size is needed before
    // the table loads, since tableCellAtIndex centres rows by it.
    if (QZ_NodeRankMatch* sample = makeRow(-1)) m_cellSize = sample->getUnitSize();
    QZ_LayoutFile::readInto(this, pageLayout(), this);
    fitToScreen();
    if (m_pNodeScroller) {
        m_table = TableView::create(this, m_pNodeScroller->getContentSize());
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pNodeScroller->addChild(m_table);
        m_table->setTouchEnabled(true);
        m_table->reloadData();
    }
    schedule(schedule_selector(QZ_LayerRankMatch::timeTick), 1.0f);
    // Fills the label at once instead of a second later. It follows schedule because, with the
    // deadline already past, this call cancels the timer again.
    timeTick(0);
    sendRefresh();
    return true;
}

// The refresh reply (read by the manager first): the page redraws on its next tick.
void QZ_LayerRankMatch::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number) || number != refreshReply()) return;
    dirty();
}

void QZ_LayerRankMatch::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    m_cellCount = rowCount();
    if (m_table) m_table->reloadData();
}

void QZ_LayerRankMatch::timeTick(float) {
    // The cast comes before the subtraction, so a past deadline gives a negative t instead of
    // wrapping around.
    const int64_t t = int64_t(stopTime()) - SocketClient::getInstance()->getServerTime();
    if (t < 1) {
        if (m_pTimeCount) m_pTimeCount->setString(endedText());
        unschedule(schedule_selector(QZ_LayerRankMatch::timeTick));
        return;
    }
    if (m_pTimeCount) m_pTimeCount->setString(countDownText(t));
}

TableViewCell* QZ_LayerRankMatch::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    // Without a row the cell is still returned, just blank.
    if (QZ_NodeRankMatch* row = makeRow(static_cast<int>(idx))) {
        row->setPosition(engine::Point(m_cellSize.width / 2, m_cellSize.height / 2));
        cell->addChild(row);
    }
    return cell;
}
