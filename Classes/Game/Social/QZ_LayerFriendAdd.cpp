/*
 * Shows players who can be added as friends and sends the add, search and compare requests for
 * them. The friend manager owns the records. A button here only sends a request and puts up a wait
 * message, and the reply handler clears the messages and marks the screen dirty, so that
 * onResetWnd rebuilds the list from the manager's add list. One binding hook serves both the
 * screen's layout and the cell layout, with m_cell collecting the members of whichever cell is
 * being read.
 */
#include "Game/Social/QZ_LayerFriendAdd.h"

#include "Common/PlatformHelper.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Social/FriendIds.h"
#include "Game/Social/QZ_FriendManager.h"
#include "Game/Social/QZ_MailEdit.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/EditBox.h"
#include "engine/MenuItem.h"
#include "engine/ScrollView.h"

using namespace FriendIds;

namespace {
constexpr uint16_t kRegistered[] = {kAddListReply, kAddReply, kExploreReply};
}

QZ_LayerFriendAdd* QZ_LayerFriendAdd::create() {
    auto* screen = new QZ_LayerFriendAdd();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerFriendAdd::QZ_LayerFriendAdd() {
    // Registration stores a bare pointer to this screen, so the destructor has to undo it, or a
    // late reply would reach a freed object.
    for (uint16_t number : kRegistered)
        SocketManager::getInstance()->registerResponseObject(number,
                                                             callfuncND_selector(QZ_LayerFriendAdd::onServerMsgRecv), this);
}

QZ_LayerFriendAdd::~QZ_LayerFriendAdd() {
    // The socket manager is left alone once the socket client is gone.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // The edit box may outlive the release below if something else still holds it, so its pointer
    // back to this screen is cleared first.
    if (Account) Account->setDelegate(nullptr);
    engine::safeRelease(m_pContainer);
    engine::safeRelease(close);
    engine::safeRelease(search);
    engine::safeRelease(Account);
}

bool QZ_LayerFriendAdd::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // The cell layout is read once just to be measured. The size is copied out before m_cell is
    // reset, because the reset wipes it, and the first real row then starts from an unbound cell.
    QZ_LayoutFile::readMembersOnly(FriendCell::kLayout, this);
    m_cellSize = m_cell.size;
    m_cell = FriendCell();
    if (m_pContainer) PlatformHelper::convertScollerViewSuitable(m_pContainer);
    if (Account) Account->setDelegate(this);
    QZ_FriendManager::getInstance()->cs_friend_get_add_list();
    QZ_Message::sharedQZ_Message()->showMessage("", kOpenWaitSeconds);
    // Draws what the manager holds right now; the reply to the request above triggers the next
    // rebuild.
    onResetWnd();
    return true;
}

bool QZ_LayerFriendAdd::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pContainer", engine::Node*, m_pContainer);
    QZ_BIND_MEMBER("close", engine::MenuItem*, close);
    QZ_BIND_MEMBER("search", engine::ControlButton*, search);
    QZ_BIND_MEMBER("Account", engine::EditBox*, Account);
    // Names the screen does not know fall through to the cell, which is how the rows get their
    // members.
    return target == this && m_cell.bind(memberName, node);
}

engine::SEL_MenuHandler QZ_LayerFriendAdd::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerFriendAdd::onCloseClicked);
    QZ_BIND_MENU("onAddClicked", QZ_LayerFriendAdd::onAddClicked);
    QZ_BIND_MENU("onCompareClicked", QZ_LayerFriendAdd::onCompareClicked);
    // The shared cell layout also names these two handlers, so they resolve to one that does
    // nothing.
    QZ_BIND_MENU("onMailClicked", QZ_LayerFriendAdd::onListOnlyClicked);
    QZ_BIND_MENU("onDelClicked", QZ_LayerFriendAdd::onListOnlyClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerFriendAdd::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_CONTROL("onSearchClicked", QZ_LayerFriendAdd::onSearchClicked);
    return nullptr;
}

void QZ_LayerFriendAdd::onResetWnd() {
    // The scroll view is owned by its parent alone, so removing it can free it. The pointer is
    // cleared before the early return so that getScrollView cannot hand out a dead view.
    if (m_scroll) m_scroll->removeFromParentAndCleanup(true);
    m_scroll = nullptr;
    if (!m_pContainer) return;
    m_scroll = m_cell.buildList(m_pContainer, QZ_FriendManager::getInstance()->getAddList(), m_cellSize, this, false);
}

void QZ_LayerFriendAdd::onServerMsgRecv(engine::Node*, void*) {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    dirty();
}

void QZ_LayerFriendAdd::editBoxEditingDidEnd(engine::EditBox* box) {
    if (box) box->setText(QZ_MailEdit::withoutSixPerEmSpaces(box->getText()));
}

void QZ_LayerFriendAdd::onCloseClicked(engine::Ref*) { popLayer(true); }

void QZ_LayerFriendAdd::onSearchClicked(engine::Ref*, unsigned int) {
    std::string text = Account ? Account->getText() : "";
    // An empty box asks for the recommendations again, which is the way back from a search result;
    // other text is sent as the search term.
    if (text.empty()) QZ_FriendManager::getInstance()->cs_friend_get_add_list();
    else QZ_FriendManager::getInstance()->cs_friend_explore(text);
    QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
}

void QZ_LayerFriendAdd::onAddClicked(engine::Ref* sender) {
    QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
    // The player is identified by the tag taken from the pressed button, so no row index has to
    // stay valid while the list is rebuilt.
    QZ_FriendManager::getInstance()->cs_friend_add(FriendCell::tagOf(sender));
}

void QZ_LayerFriendAdd::onCompareClicked(engine::Ref* sender) {
    QZ_TeamData::getInstance()->cs_ger_view_other(FriendCell::tagOf(sender), 0);
}
