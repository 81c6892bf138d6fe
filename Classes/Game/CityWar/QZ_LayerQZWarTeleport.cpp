/*
 * Shows the teleport targets held by QZ_QZWarData as a table and closes itself when a teleport
 * succeeds or the war state changes. init() registers for the replies, builds the table, draws
 * what is stored and then asks for a fresh list. The reply marks the window dirty, and
 * onResetWnd() reloads the table, which comes back to this class for the count, size and content
 * of its cells.
 */
#include "Game/CityWar/QZ_LayerQZWarTeleport.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/TableView.h"
#include "Game/CityWar/QZWarMessages.h"
#include "Game/CityWar/QZ_NodeQZWarTeleport.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/UI/QZ_LayoutFile.h"

namespace {
const uint16_t kReplies[] = {QZWarMsg::kTPInfoReply, QZWarMsg::kTPReply, QZWarMsg::kStatePush};
QZ_QZWarData* war() { return QZ_QZWarData::getInstance(); }
}  // namespace

QZ_LayerQZWarTeleport* QZ_LayerQZWarTeleport::create() {
    auto* popup = new QZ_LayerQZWarTeleport();
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_LayerQZWarTeleport::~QZ_LayerQZWarTeleport() {
    if (SocketClient::isAlive() && SocketManager::exists())
        for (uint16_t n : kReplies) SocketManager::getInstance()->unregisterResponseObject(n, this);
    engine::safeRelease(m_pScroBg);
    engine::safeRelease(m_pScroll);
    engine::safeRelease(m_pNodeSize);
}

bool QZ_LayerQZWarTeleport::init() {
    if (!QZ_LayerWindow::init()) return false;
    // Creates the manager before this popup registers, so that the manager's own registration
    // comes first and the list is stored by the time the popup reads it.
    war();
    for (uint16_t n : kReplies)
        SocketManager::getInstance()->registerResponseObject(
            n, callfuncND_selector(QZ_LayerQZWarTeleport::onServerMsgRecv), this);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // The row layout is read for its members only, so that m_pNodeSize can be bound and
    // cellSizeForTable() can take the row size from the design. It has to happen before the table
    // is built.
    QZ_LayoutFile::readMembersOnly(QZ_NodeQZWarTeleport::kLayout, this);
    if (m_pScroBg) PlatformHelper::convertScollerViewSuitable(m_pScroBg);
    if (m_pScroll) {
        PlatformHelper::convertScollerViewSuitable(m_pScroll);
        m_table = GuildScreenKit::addTable(m_pScroll, this, this);
        if (m_table) m_table->setSwaller(true);
    }
    onResetWnd();
    // Sent last, when the handlers and the table are ready for the reply. Until then the table
    // shows the list from an earlier request, if there is one.
    war()->cs_alliance_tp_info();
    return true;
}

bool QZ_LayerQZWarTeleport::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScroBg", engine::Node*, m_pScroBg);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    return false;
}

engine::SEL_MenuHandler QZ_LayerQZWarTeleport::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerQZWarTeleport::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerQZWarTeleport::onCloseClick);
    return nullptr;
}

void QZ_LayerQZWarTeleport::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    if (m_table) m_table->reloadData();
}

// 16353 reads u8 result; the popup goes after the dispatch (closeDeferred).
void QZ_LayerQZWarTeleport::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    if (number == QZWarMsg::kTPInfoReply) {
        dirty();
    } else if (number == QZWarMsg::kTPReply) {
        ReplyReader r(buffer);
        uint8_t result = 0;
        // With a result other than 1 the popup stays open, so the player can choose another city.
        if (r.u8(result) && result == 1) popLayer(false);
    } else if (number == QZWarMsg::kStatePush) {
        popLayer(false);
    }
}

void QZ_LayerQZWarTeleport::onCloseClick(engine::Ref*, unsigned int) { popLayer(false); }

engine::Size QZ_LayerQZWarTeleport::cellSizeForTable(TableView*) {
    // The fixed size stands in when the layout has no m_pNodeSize; the table needs a size in
    // either case.
    return m_pNodeSize ? m_pNodeSize->getContentSize() : engine::Size(280, 60);
}

unsigned QZ_LayerQZWarTeleport::numberOfCellsInTableView(TableView*) {
    return static_cast<unsigned>(war()->getTPList().size());
}

TableViewCell* QZ_LayerQZWarTeleport::tableCellAtIndex(TableView* table, unsigned idx) {
    const auto& list = war()->getTPList();
    // The list can shrink between the table's count and this call, so the index is checked again.
    // Past the end, the cell is made with a null row.
    QZ_NodeQZWarTeleport* row = idx < list.size() ? QZ_NodeQZWarTeleport::create(list[idx]) : nullptr;
    return GuildScreenKit::cellWithRow(table, row, cellSizeForTable(table), static_cast<int>(idx));
}
