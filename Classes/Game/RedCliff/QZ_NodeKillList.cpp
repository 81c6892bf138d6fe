/*
 * Shows the manager's rank list in a table that calls back into this popup for its row count, row
 * size and cells. init() prepares the count and size before it creates the table, and onResetWnd()
 * refreshes the count and reloads. Cells are built on demand from the manager's current list, so
 * no entries are stored here. The popup closes through its button or on the battle end push.
 */
#include "Game/RedCliff/QZ_NodeKillList.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_NodeHero.h"
#include "Game/RedCliff/RankInfoTemplete.h"
#include "Game/RedCliff/RedCliffIds.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"
#include "engine/Log.h"

QZ_NodeKillList* QZ_NodeKillList::create() {
    auto* popup = new QZ_NodeKillList();
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_NodeKillList::~QZ_NodeKillList() {
    // The registration names this object as its target, so it is withdrawn before the object goes.
    // The checks cover teardown, when the socket objects may already be gone.
    if (SocketClient::isAlive() && SocketManager::exists())
        SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    engine::safeRelease(m_pScroll);
}

bool QZ_NodeKillList::init() {
    if (!QZ_LayerWindow::init()) return false;
    SocketManager::getInstance()->registerResponseObject(RedCliff::kBattleEndPush,
                                                         callfuncND_selector(QZ_NodeKillList::onServerMsgRecv), this);
    QZ_LayoutFile::readInto(this, kLayout, this);
    m_rows = QZ_DataRedCliff::getInstance()->getRankInfoList()->count();
    // The probe row is only measured and never added to the popup. If it can't be created,
    // m_rowSize keeps its initial value.
    if (QZ_NodeHero* probe = QZ_NodeHero::create()) m_rowSize = probe->getNodeSize();
    m_table = GuildScreenKit::addTable(m_pScroll, this, this);
    onResetWnd();
    return true;
}

bool QZ_NodeKillList::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    return false;
}

engine::SEL_MenuHandler QZ_NodeKillList::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_NodeKillList::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeKillList::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) { return nullptr; }

void QZ_NodeKillList::onResetWnd() {
    // The count is taken again right before the reload, so the table asks for as many rows as the
    // list has at that moment.
    m_rows = QZ_DataRedCliff::getInstance()->getRankInfoList()->count();
    if (m_table) m_table->reloadData();
}

TableViewCell* QZ_NodeKillList::tableCellAtIndex(TableView* table, unsigned idx) {
    engine::Array* list = QZ_DataRedCliff::getInstance()->getRankInfoList();
    QZ_NodeHero* row = nullptr;
    // The list can shrink after m_rows was taken. With m_rows at 10 and 8 entries left, indexes 8
    // and 9 skip objectAtIndex and pass a null row on.
    if (idx < list->count() && (row = QZ_NodeHero::create())) row->setInfo(static_cast<RankInfoTemplete*>(list->objectAtIndex(idx)));
    return GuildScreenKit::cellWithRow(table, row, m_rowSize);
}

void QZ_NodeKillList::onCloseClick(engine::Ref*) { popLayer(false); }

// 16441 battle end push: close.
void QZ_NodeKillList::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    // The number is used only after open() succeeds; a message that can't be opened is ignored.
    if (!QZ_Replies::open(data, number)) return;
    engine::log("%d", number);
    if (number == RedCliff::kBattleEndPush) popLayer(false);
}
