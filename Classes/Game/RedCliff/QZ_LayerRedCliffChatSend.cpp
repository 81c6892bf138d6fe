/*
 * Lists the manager's phrase table and passes the chosen phrase id back to the manager, which
 * sends it. Sending and the close button both end in closeLater, which starts a one-shot timer
 * whose callback delayClose pops the window. The table needs the layout's m_pNodeList, so init
 * reads the layout first.
 */
#include "Game/RedCliff/QZ_LayerRedCliffChatSend.h"

#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_NodeRedCliffChatSend.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"

namespace {
QZ_DataRedCliff* cliff() { return QZ_DataRedCliff::getInstance(); }
}  // namespace

QZ_LayerRedCliffChatSend* QZ_LayerRedCliffChatSend::create() {
    auto* popup = new QZ_LayerRedCliffChatSend();
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_LayerRedCliffChatSend::~QZ_LayerRedCliffChatSend() {
    // The window may be destroyed while the close timer is still pending.
    unschedule(schedule_selector(QZ_LayerRedCliffChatSend::delayClose));
    engine::safeRelease(m_pNodeList);
}

bool QZ_LayerRedCliffChatSend::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (QZ_NodeRedCliffChatSend* probe = QZ_NodeRedCliffChatSend::create()) m_rowSize = probe->getNodeSize();
    m_rows = cliff()->getChatTempleteList()->count();
    m_table = GuildScreenKit::addTable(m_pNodeList, this, this);
    onResetWnd();
    return true;
}

bool QZ_LayerRedCliffChatSend::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeList", engine::Node*, m_pNodeList);
    return false;
}

engine::SEL_MenuHandler QZ_LayerRedCliffChatSend::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerRedCliffChatSend::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerRedCliffChatSend::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) { return nullptr; }

void QZ_LayerRedCliffChatSend::onResetWnd() {
    m_rows = cliff()->getChatTempleteList()->count();
    if (m_table) m_table->reloadData();
}

// Phrase ids are taken as 1 .. the table's row count.
TableViewCell* QZ_LayerRedCliffChatSend::tableCellAtIndex(TableView* table, unsigned idx) {
    QZ_NodeRedCliffChatSend* row = nullptr;
    // Table rows count from 0 and phrase ids from 1, so row 0 asks for phrase 1 and row 4 for
    // phrase 5. This relies on the ids having no gaps.
    if (idx < cliff()->getChatTempleteList()->count() && (row = QZ_NodeRedCliffChatSend::create()))
        row->setInfo(idx + 1, cliff()->getChatTemplete(idx + 1));
    return GuildScreenKit::cellWithRow(table, row, m_rowSize);
}

void QZ_LayerRedCliffChatSend::onSendClick(uint32_t chatId) {
    cliff()->cs_familyShip_GroupChat(chatId);
    closeLater();
}

void QZ_LayerRedCliffChatSend::onCloseClick(engine::Ref*) { closeLater(); }

void QZ_LayerRedCliffChatSend::closeLater() {
    // Without this test repeated clicks would schedule the close again. It guards only the timer:
    // onSendClick still sends a phrase on each call made before the window closes.
    if (!isScheduled(schedule_selector(QZ_LayerRedCliffChatSend::delayClose)))
        scheduleOnce(schedule_selector(QZ_LayerRedCliffChatSend::delayClose), kCloseDelay);
}

void QZ_LayerRedCliffChatSend::delayClose(float) {
    // Clears the timer entry before the pop, so nothing stays scheduled on a window that is
    // leaving.
    unschedule(schedule_selector(QZ_LayerRedCliffChatSend::delayClose));
    popLayer(false);
}
