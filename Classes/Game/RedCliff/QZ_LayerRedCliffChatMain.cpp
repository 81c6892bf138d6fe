/*
 * Shows the chat entries held by QZ_DataRedCliff in a table that asks this window for its row
 * count, row size and cells. init reads the layout before it builds the table, because the table
 * hangs under the bound m_pNodeList. A server reply is not used for its content here: it only
 * marks the window dirty, and onResetWnd recounts, reloads and scrolls. No entries are kept in the
 * window; a cell takes its text from the manager when it is built.
 */
#include "Game/RedCliff/QZ_LayerRedCliffChatMain.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_LayerRedCliffChatSend.h"
#include "Game/RedCliff/QZ_NodeRedCliffChat.h"
#include "Game/RedCliff/RedCliffChatTemplete.h"
#include "Game/RedCliff/RedCliffIds.h"
#include "Game/RedCliff/ServerShipInfo.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"
#include "engine/Log.h"

namespace {
QZ_DataRedCliff* cliff() { return QZ_DataRedCliff::getInstance(); }
}  // namespace

QZ_LayerRedCliffChatMain* QZ_LayerRedCliffChatMain::create() {
    auto* popup = new QZ_LayerRedCliffChatMain();
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_LayerRedCliffChatMain::~QZ_LayerRedCliffChatMain() {
    // Skipped when the socket client or manager is already gone. Otherwise the window must be
    // taken off the manager, or a reply could be sent to a destroyed target.
    if (SocketClient::isAlive() && SocketManager::exists())
        SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    engine::safeRelease(m_pNodeList);
}

bool QZ_LayerRedCliffChatMain::init() {
    if (!QZ_LayerWindow::init()) return false;
    for (uint16_t n : {RedCliff::kChatInfoReply, RedCliff::kGroupChatReply})
        SocketManager::getInstance()->registerResponseObject(n, callfuncND_selector(QZ_LayerRedCliffChatMain::onServerMsgRecv),
                                                             this);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // The probe row is made only to be measured. Size and row count are set before addTable, since
    // the table is given this window as its data source.
    if (QZ_NodeRedCliffChat* probe = QZ_NodeRedCliffChat::create()) m_rowSize = probe->getNodeSize();
    m_rows = cliff()->getChatList()->count();
    m_table = GuildScreenKit::addTable(m_pNodeList, this, this);
    onResetWnd();
    return true;
}

bool QZ_LayerRedCliffChatMain::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeList", engine::Node*, m_pNodeList);
    return false;
}

engine::SEL_MenuHandler QZ_LayerRedCliffChatMain::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerRedCliffChatMain::onCloseClick);
    QZ_BIND_MENU("onSendClick", QZ_LayerRedCliffChatMain::onSendClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerRedCliffChatMain::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) { return nullptr; }

void QZ_LayerRedCliffChatMain::onResetWnd() {
    m_rows = cliff()->getChatList()->count();
    if (!m_table) return;
    m_table->reloadData();
    // Offset 0 shows the last rows. In a view 300 high with rows of 50, 4 rows give 100 and are
    // lifted to the top, while 10 rows give -200 and stay at 0.
    float top = m_table->getViewSize().height - m_rows * m_rowSize.height;
    m_table->setContentOffset(engine::Point(0, top >= 0 ? top : 0), false);
}

TableViewCell* QZ_LayerRedCliffChatMain::tableCellAtIndex(TableView* table, unsigned idx) {
    engine::Array* list = cliff()->getChatList();
    QZ_NodeRedCliffChat* row = nullptr;
    // m_rows is a snapshot from the last reset and the manager's list may have shrunk since, so
    // the index is checked against the live count; row then stays null.
    if (idx < list->count() && (row = QZ_NodeRedCliffChat::create())) {
        auto* chat = static_cast<RedCliffChatTemplete*>(list->objectAtIndex(idx));
        ServerShipInfo* ship = cliff()->getServerShipInfoByRoleId(chat->getRoleID());
        row->setInfo((ship ? ship->getRoleName() : std::string()) + ":", cliff()->getChatTemplete(chat->getChatID()));
    }
    return GuildScreenKit::cellWithRow(table, row, m_rowSize);
}

void QZ_LayerRedCliffChatMain::onCloseClick(engine::Ref*) { popLayer(false); }

void QZ_LayerRedCliffChatMain::onSendClick(engine::Ref*) {
    if (QZ_LayerRedCliffChatSend* picker = QZ_LayerRedCliffChatSend::create()) pushLayer(picker, false);
}

// 16471 group chat and 16473 chat info replies: the manager has the new list; redraw.
void QZ_LayerRedCliffChatMain::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number)) return;
    engine::log("%d", number);
    dirty();
}
