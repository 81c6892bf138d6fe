/*
 * Shows the red-packet page as a table over the shared anniversary data, with a count-down beside
 * it. A packet reply only marks the window dirty; the redraw then reaches onResetWnd(), which
 * reloads the table, and the table asks back for its count and cells. The page keeps no copy of
 * the levels, so each reload shows what the shared data holds at that moment.
 */
#include "Game/Activity/QZ_NodeAnniversaryRedPacket.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/TableView.h"
#include "Game/Activity/AnniversaryPageKit.h"
#include "Game/Activity/QZ_DataAnniversary.h"
#include "Game/Activity/QZ_NodeAnniversaryRedPacketUnit.h"
#include "Game/Activity/RedPacketInfo.h"
#include "Game/Activity/RedPacketLevel.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

namespace {
// Fetched anew on each call. The result is used without a check, so the shared packet data must
// exist before the page is created.
RedPacketInfo* info() { return QZ_DataAnniversary::getInstance()->redPacketInfo; }
}  // namespace

QZ_NodeAnniversaryRedPacket* QZ_NodeAnniversaryRedPacket::create() {
    auto* page = new QZ_NodeAnniversaryRedPacket();
    return engine::autoreleasedIfInit(page, page->init());
}

// Registration happens before init(), and the destructor undoes it, so the pair stays balanced
// even when init() fails.
QZ_NodeAnniversaryRedPacket::QZ_NodeAnniversaryRedPacket() {
    QZ_Replies::registerAll(this, {AnniversaryIds::kPacketInfoReply},
                            callfuncND_selector(QZ_NodeAnniversaryRedPacket::onServerMsgRecv));
}

QZ_NodeAnniversaryRedPacket::~QZ_NodeAnniversaryRedPacket() {
    unscheduleAllSelectors();
    engine::safeRelease(m_pLabelTime);
    engine::safeRelease(m_pNodeScroll);
    QZ_Replies::unregisterAll(this);
}

bool QZ_NodeAnniversaryRedPacket::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // This unit is made only to be measured and is never added to the page. Without it m_cellSize
    // keeps its default.
    if (QZ_NodeAnniversaryRedPacketUnit* sample = QZ_NodeAnniversaryRedPacketUnit::create()) m_cellSize = sample->getNodeSize();
    // Needs m_pNodeScroll from the layout, and comes after the measuring because the table's cells
    // take their size from m_cellSize.
    m_table = GuildScreenKit::addTable(m_pNodeScroll, this, this);
    // Scheduled before the direct call below, so that a count-down already over can unschedule
    // itself at once. The direct call fills the label without waiting for the first tick.
    schedule(schedule_selector(QZ_NodeAnniversaryRedPacket::tickTime), AnniversaryPageKit::kTick);
    tickTime(0);
    onResetWnd();
    return true;
}

bool QZ_NodeAnniversaryRedPacket::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                            engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelTime", engine::LabelTTF*, m_pLabelTime);
    QZ_BIND_MEMBER("m_pNodeScroll", engine::Node*, m_pNodeScroll);
    return false;
}

engine::SEL_MenuHandler QZ_NodeAnniversaryRedPacket::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeAnniversaryRedPacket::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeAnniversaryRedPacket::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    if (m_table) m_table->reloadData();
}

// Only the count-down stops: the window's redraw tick stays for the next 17504.
void QZ_NodeAnniversaryRedPacket::tickTime(float) {
    if (!AnniversaryPageKit::showCountdown(m_pLabelTime, info()->getpacketEndTime()))
        unschedule(schedule_selector(QZ_NodeAnniversaryRedPacket::tickTime));
}

// The message is not read here, since the page draws from the shared data.
void QZ_NodeAnniversaryRedPacket::onServerMsgRecv(engine::Node*, void*) { dirty(); }

engine::Size QZ_NodeAnniversaryRedPacket::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_NodeAnniversaryRedPacket::numberOfCellsInTableView(TableView*) { return info()->getLevels()->count(); }

// Builds a fresh unit for each request. An index past the end, or a unit that could not be
// created, passes a null row on to cellWithRow().
TableViewCell* QZ_NodeAnniversaryRedPacket::tableCellAtIndex(TableView* table, unsigned idx) {
    engine::Array* levels = info()->getLevels();
    QZ_NodeAnniversaryRedPacketUnit* unit = nullptr;
    if (idx < levels->count() && (unit = QZ_NodeAnniversaryRedPacketUnit::create()))
        unit->setInfo(static_cast<RedPacketLevel*>(levels->objectAtIndex(idx)));
    // The cell spans the scroll node's width but keeps the unit's height: a 600 by 120 unit in a
    // 640 wide node gives a cell of 640 by 120.
    engine::Size cell(m_pNodeScroll ? m_pNodeScroll->getContentSize().width : m_cellSize.width, m_cellSize.height);
    return GuildScreenKit::cellWithRow(table, unit, cell);
}
