/*
 * Presents the returning-player rewards as a table whose first cell is a header and whose other
 * cells are rewards. The cells are built from the shared data object, which has to be registered
 * for the replies before the page so that it is already up to date when the page redraws. A
 * collect reply shows its outcome and requests the info again, and the answer to that request
 * refreshes the cells. The page also hands its table to the surrounding hub for scrolling.
 */
#include "Game/Activity/QZ_LayerOldUserReturn.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/OldUserReturnIds.h"
#include "Game/Activity/QZ_LayerEventDetail.h"
#include "Game/Activity/QZ_NodeOldUserReturnDescribe.h"
#include "Game/Activity/QZ_OldUserReturnData.h"
#include "Game/Activity/QZ_UnitOldUserReturn.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

using namespace OldUserReturnIds;
using namespace OldUserReturnMsg;

namespace {
QZ_OldUserReturnData* data() { return QZ_OldUserReturnData::getInstance(); }
constexpr int kRowTag = 1;
}  // namespace

QZ_LayerOldUserReturn* QZ_LayerOldUserReturn::create() {
    auto* page = new QZ_LayerOldUserReturn();
    return engine::autoreleasedIfInit(page, page->init());
}

QZ_LayerOldUserReturn::~QZ_LayerOldUserReturn() {
    // The table holds plain pointers to this page as data source and delegate. They are cleared
    // first, so that it cannot call into a half-destroyed page if something else still keeps it
    // alive.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
        m_table->removeFromParentAndCleanup(true);
    }
    engine::safeRelease(size);
    engine::safeRelease(m_pEventName);
    engine::safeRelease(m_pNodeScroller);
    engine::safeRelease(m_pNode);
    QZ_Replies::unregisterAll(this);
}

bool QZ_LayerOldUserReturn::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("size", engine::Node*, size);
    QZ_BIND_MEMBER("m_pEventName", engine::LabelTTF*, m_pEventName);
    QZ_BIND_MEMBER("m_pNodeScroller", engine::Node*, m_pNodeScroller);
    QZ_BIND_MEMBER("m_pNode", engine::Node*, m_pNode);
    return false;
}

engine::SEL_MenuHandler QZ_LayerOldUserReturn::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerOldUserReturn::onCloseClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerOldUserReturn::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

bool QZ_LayerOldUserReturn::init() {
    if (!QZ_LayerWindow::init()) return false;
    data();  // the data hears each reply before the page
    QZ_Replies::registerAll(this, {kInfoReply, kGetRewardReply, kInfoUpdate},
                            callfuncND_selector(QZ_LayerOldUserReturn::onServerMsgRecv));
    // Read only for its "size" node, through the same binding method as the page. The cell size
    // has to be known before the table is built, because the table asks for it.
    QZ_LayoutFile::readMembersOnly(kRowLayout, this);
    if (size) m_cellSize = size->getContentSize();
    QZ_LayoutFile::readInto(this, kPageLayout, this);
    // The scroller node is fitted to the screen before the table is placed in it.
    QZ_LayerEventDetail::fitPageToScreen(m_pNodeScroller, m_pNode, m_pEventName);
    if (m_pEventName) m_pEventName->setString(QZ_TextMgr::getText(kTitle));
    m_table = QZ_LayerEventDetail::addPageTable(m_pNodeScroller, this, this);
    return true;
}

void QZ_LayerOldUserReturn::onCloseClicked(engine::Ref*) { popLayer(true); }

unsigned QZ_LayerOldUserReturn::numberOfCellsInTableView(TableView*) {
    // The header takes index 0: seven rewards make eight cells, with the rewards at 1 to 7.
    return 1 + static_cast<unsigned>(data()->getRewards().size());
}

TableViewCell* QZ_LayerOldUserReturn::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    QZ_OldUserReturnData* back = data();
    QZ_LayerWindow* row = nullptr;
    engine::Size own;
    if (idx == 0) {
        QZ_NodeOldUserReturnDescribe* head = QZ_NodeOldUserReturnDescribe::create();
        // A row that cannot be created leaves its cell blank; the table still gets a cell to show.
        if (!head) return cell;
        head->setEndTime(back->getStopTime());
        head->setDetail(QZ_Format::fillKey(kDetail, back->getPayAmount(), back->getBackVipLevel()));
        head->TimeTick(0);
        row = head;
        own = head->getNodeSize();
    } else if (idx - 1 < back->getRewards().size()) {
        // The index is at least 1 here, so the unsigned subtraction cannot wrap. Cell 3 shows
        // rewards[2] and passes 3 as its number.
        QZ_UnitOldUserReturn* unit = QZ_UnitOldUserReturn::create(back->getRewards()[idx - 1], static_cast<int>(idx));
        if (!unit) return cell;
        row = unit;
        // A reward row counts as large as the cell, so its offset is 0. A header of 560 by 100 in
        // a cell of 600 by 120 is placed at (20, 10).
        own = m_cellSize;
    }
    // Reached with no row when the index lies past the rewards.
    if (!row) return cell;
    // The sample rows are drawn from their lower-left corner: centred, they sit at the cell's origin.
    row->setPosition(engine::Point((m_cellSize.width - own.width) / 2, (m_cellSize.height - own.height) / 2));
    cell->addChild(row, 0, kRowTag);
    return cell;
}

engine::ScrollView* QZ_LayerOldUserReturn::getHubScroll() { return m_table; }

void QZ_LayerOldUserReturn::refreshTableView() {
    if (!m_table) return;
    const unsigned count = numberOfCellsInTableView(m_table);
    // Updating cell by cell is valid only while the count is unchanged; a different count needs
    // the whole list laid out again. In the loop below, cells scrolled out of view are null and
    // are skipped, since they are built from current data when they come into view.
    if (count != m_table->getCellCount()) return m_table->reloadData();
    for (unsigned i = 0; i < count; ++i)
        if (m_table->cellAtIndex(i)) m_table->updateCellAtIndex(i);
}

void QZ_LayerOldUserReturn::onGetReward(uint8_t result) {
    // The reply carries only a result, so the reward shown is the one remembered from the last
    // collect press. If that id is no longer in the data, nothing is shown.
    if (result == kCollected) {
        if (const QZ_OldUserReturnRewardData* entry = data()->GetRewardData(m_lastGetItem))
            entry->reward.showReward(nullptr, kFontSize);
    } else if (result >= 2 && result <= 5) {
        // Results 2 to 4 use consecutive numeric text keys: if the first were "100", result 4
        // would give 100 + 4 - 2 = "102". Result 5 has a key of its own outside that run. The
        // first key has to be a plain number, as std::stoi throws on anything else.
        const std::string key = result == 5 ? std::string(kFailFifth) : std::to_string(std::stoi(kFailFirst) + result - 2);
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str());
    }
}

// 14002 and 14006: read by the data; the cells redraw (14006 only the header). 14005: u8 result
// (1 collected, 2 to 5 refused), then the info is asked again.
void QZ_LayerOldUserReturn::onServerMsgRecv(engine::Node*, void* message) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(message, number);
    if (!buffer) return;
    if (number == kInfoReply) return refreshTableView();
    if (number == kInfoUpdate) {
        // Only the header changes, and it is skipped while scrolled out of view.
        if (m_table && m_table->cellAtIndex(0)) m_table->updateCellAtIndex(0);
        return;
    }
    if (number != kGetRewardReply) return;
    ReplyReader r(buffer);
    uint8_t result = 0;
    // A reply too short to hold the result shows no outcome, but the info is still requested
    // below.
    if (r.u8(result)) onGetReward(result);
    engine::log("sc_iback_get_reward result=%d", int(result));
    // Asked after success and refusal alike; its reply comes back to this method and redraws the
    // cells.
    data()->cs_iback_info();
}
