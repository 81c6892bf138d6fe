/*
 * Lists the guild's log entries in a table and closes itself when the player is in no guild. init
 * reads the layout and calls onResetWnd, which takes the entry count, creates the table the first
 * time and reloads it. The entries stay in QZ_GuildDataManager, and the table's callbacks fetch
 * them by index. A server reply is not parsed here; it only marks the screen dirty.
 */
#include "Game/Guild/QZ_LayerGuildLog.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/TableView.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildLogTemplete.h"
#include "Game/Guild/QZ_NodeGuildLog.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Log.h"

namespace {
// Leaving or being kicked out matters as much as a new list, because onResetWnd tests the
// membership first.
constexpr uint16_t kRegistered[] = {GuildMsg::kKickReply, GuildMsg::kLeaveReply, GuildMsg::kGetLogListReply};
engine::Array* logs() { return QZ_GuildDataManager::getInstance()->getGuildLogArray(); }
}  // namespace

QZ_LayerGuildLog* QZ_LayerGuildLog::create() {
    auto* screen = new QZ_LayerGuildLog();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerGuildLog::QZ_LayerGuildLog() {
    for (uint16_t number : kRegistered)
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerGuildLog::onServerMsgRecv), this);
}

QZ_LayerGuildLog::~QZ_LayerGuildLog() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    engine::safeRelease(m_pLogTabNode);
}

bool QZ_LayerGuildLog::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    onResetWnd();
    return true;
}

bool QZ_LayerGuildLog::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLogTabNode", engine::Node*, m_pLogTabNode);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGuildLog::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerGuildLog::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGuildLog::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerGuildLog::onResetWnd() {
    // Tested before the list or the table is touched, so nothing is built for a player without a
    // guild.
    if (!GuildScreenKit::inGuild()) {
        popLayer(false);
        return;
    }
    if (QZ_NodeGuildLog* probe = QZ_NodeGuildLog::create(nullptr)) m_cellSize = probe->get_node_size();
    // The row count is a snapshot that changes only here, together with the reload below, so the
    // table's idea of its length does not shift between two reloads.
    m_rows = logs()->count();
    // The table is made once and kept; later resets only reload it. Without the container there is
    // no table, and the reload is skipped.
    if (!m_table && m_pLogTabNode) {
        PlatformHelper::convertScollerViewSuitable(m_pLogTabNode);
        m_table = GuildScreenKit::addTable(m_pLogTabNode, this, this);
    }
    if (m_pLogTabNode) m_pLogTabNode->setVisible(true);
    engine::log("---------member count is %d----------", m_rows);
    if (m_table) m_table->reloadData();
}

engine::Size QZ_LayerGuildLog::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_LayerGuildLog::numberOfCellsInTableView(TableView*) { return m_rows; }

TableViewCell* QZ_LayerGuildLog::tableCellAtIndex(TableView* table, unsigned idx) {
    // The bound is the live list, not m_rows: if 5 rows were counted and the list has since shrunk
    // to 3, index 4 gives a null row instead of a read past the end.
    QZ_NodeGuildLog* row =
        idx < logs()->count() ? QZ_NodeGuildLog::create(static_cast<QZ_GuildLogTemplete*>(logs()->objectAtIndex(idx)))
                              : nullptr;
    return GuildScreenKit::cellWithRow(table, row, m_cellSize);
}

void QZ_LayerGuildLog::onCloseClick(engine::Ref*) { popLayer(false); }

void QZ_LayerGuildLog::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    // Any reply that opens counts, whichever of the three numbers it has, because the redraw reads
    // everything from the manager.
    if (QZ_Replies::open(response, number)) dirty();
}
