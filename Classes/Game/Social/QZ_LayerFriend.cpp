/*
 * Shows the friend list or the enemy list, one at a time, with buttons on each row to mail,
 * compare or delete. The lists belong to the friend manager; m_friendType says which one is shown,
 * and onResetWnd rebuilds the rows from it. Tab changes and deletions only send a request and put
 * up a waiting message. The reply takes that message down and marks the window dirty, which brings
 * the new rows. Row buttons carry the role id as their tag, and the handlers work from that.
 */
#include "Game/Social/QZ_LayerFriend.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Social/FriendIds.h"
#include "Game/Social/QZ_FriendManager.h"
#include "Game/Social/QZ_LayerFriendAdd.h"
#include "Game/Social/QZ_MailEdit.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "engine/SpriteFrame.h"

using namespace FriendIds;

namespace {
constexpr uint16_t kRegistered[] = {kListReply, kDeleteReply, kNew};

// Returns the frame with a reference added, or null if the button, its sprite or the frame is
// missing. The caller owns that reference. It is needed because look later replaces the button's
// Normal frame, which could otherwise free it.
engine::SpriteFrame* frameOf(engine::ControlButton* button, unsigned state) {
    engine::Scale9Sprite* sprite = button ? button->getBackgroundSpriteForState(state) : nullptr;
    engine::SpriteFrame* frame = sprite ? sprite->getSpriteFrame() : nullptr;
    if (frame) frame->retain();
    return frame;
}

// Changes only the Normal state; with a null frame the button keeps the look it has.
void look(engine::ControlButton* button, engine::SpriteFrame* frame) {
    if (button && frame) button->setBackgroundSpriteFrameForState(frame, engine::ControlState::Normal);
}
}  // namespace

QZ_LayerFriend* QZ_LayerFriend::create() {
    auto* screen = new QZ_LayerFriend();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerFriend::QZ_LayerFriend() {
    for (uint16_t number : kRegistered)
        SocketManager::getInstance()->registerResponseObject(number, callfuncND_selector(QZ_LayerFriend::onServerMsgRecv),
                                                             this);
}

QZ_LayerFriend::~QZ_LayerFriend() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // These are the references taken by frameOf in init; one that was never found is still null,
    // which safeRelease accepts.
    for (engine::SpriteFrame** f : {&m_friendPressed, &m_friendNormal, &m_enemyPressed, &m_enemyNormal})
        engine::safeRelease(*f);
    engine::safeRelease(m_pContainer);
    engine::safeRelease(btFriend);
    engine::safeRelease(btEnemy);
    engine::safeRelease(ItemCount);
    engine::safeRelease(listcmd);
}

bool QZ_LayerFriend::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (m_pContainer) PlatformHelper::convertScollerViewSuitable(m_pContainer);
    // The row layout is read once only to learn the size of a cell, which reaches m_cell through
    // the binding below. The size is saved, then m_cell is emptied so that no node pointers from
    // this reading stay in it.
    QZ_LayoutFile::readMembersOnly(FriendCell::kLayout, this);
    m_cellSize = m_cell.size;
    m_cell = FriendCell();
    for (engine::ControlButton* tab : {btFriend, btEnemy})
        if (tab) tab->setZoomOnTouchDown(false);
    // The frames must be fetched before the first onResetWnd. That call puts a pressed frame into
    // the Normal state of the open tab, and reading Normal afterwards would give the pressed look
    // for both.
    m_friendPressed = frameOf(btFriend, engine::ControlState::Highlighted);
    m_friendNormal = frameOf(btFriend, engine::ControlState::Normal);
    m_enemyPressed = frameOf(btEnemy, engine::ControlState::Highlighted);
    m_enemyNormal = frameOf(btEnemy, engine::ControlState::Normal);
    onResetWnd();
    return true;
}

bool QZ_LayerFriend::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pContainer", engine::Node*, m_pContainer);
    QZ_BIND_MEMBER("btFriend", engine::ControlButton*, btFriend);
    QZ_BIND_MEMBER("btEnemy", engine::ControlButton*, btEnemy);
    QZ_BIND_MEMBER("ItemCount", engine::LabelTTF*, ItemCount);
    QZ_BIND_MEMBER("listcmd", engine::Node*, listcmd);
    // Names that are not the window's own are offered to m_cell, which is how the nodes of a row
    // layout read with this window as owner get there. Anything with another target is refused.
    return target == this && m_cell.bind(memberName, node);
}

engine::SEL_MenuHandler QZ_LayerFriend::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                       const std::string& selectorName) {
    QZ_BIND_MENU("onMailClicked", QZ_LayerFriend::onMailClicked);
    QZ_BIND_MENU("onDelClicked", QZ_LayerFriend::onDelClicked);
    QZ_BIND_MENU("onCompareClicked", QZ_LayerFriend::onCompareClicked);
    // The layout name "onAddClicked" stands for two handlers: a menu item gets onAddItemClicked, a
    // control button gets onAddClicked, which opens the add window.
    QZ_BIND_MENU("onAddClicked", QZ_LayerFriend::onAddItemClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerFriend::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_CONTROL("onFriendClicked", QZ_LayerFriend::onFriendClicked);
    QZ_BIND_CONTROL("onEnemyClicked", QZ_LayerFriend::onEnemyClicked);
    QZ_BIND_CONTROL("onAddClicked", QZ_LayerFriend::onAddClicked);
    return nullptr;
}

// Drops the old scroll view and builds a new one for the open tab. m_scroll is cleared in between,
// so it does not point to the removed view if there is no container to build in. An empty list
// shows "0/100", and the node listcmd is hidden on the enemy tab.
void QZ_LayerFriend::onResetWnd() {
    if (m_scroll) m_scroll->removeFromParentAndCleanup(true);
    m_scroll = nullptr;
    QZ_FriendManager* friends = QZ_FriendManager::getInstance();
    engine::Array* list = m_friendType == kEnemies ? friends->getEnemyList() : friends->getFriendList();
    if (listcmd) listcmd->setVisible(m_friendType != kEnemies);
    if (m_pContainer) m_scroll = m_cell.buildList(m_pContainer, list, m_cellSize, this, true);
    if (ItemCount) ItemCount->setString(QZ_Format::fill("%d/100", static_cast<int>(list->count())));
    bool friendsShown = m_friendType != kEnemies;
    // The open tab wears its pressed frame as its Normal look, the other its normal one. On the
    // friend tab that is m_friendPressed beside m_enemyNormal.
    look(btFriend, friendsShown ? m_friendPressed : m_friendNormal);
    look(btEnemy, friendsShown ? m_enemyNormal : m_enemyPressed);
}

// Serves all registered numbers alike and reads nothing from the reply, because the rows are
// rebuilt from the manager's lists.
void QZ_LayerFriend::onServerMsgRecv(engine::Node*, void*) {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    dirty();
}

void QZ_LayerFriend::switchTab(int type) {
    // Tapping the open tab asks for nothing. Otherwise the type changes at once, but the rows and
    // the tab looks follow with the refresh after the reply.
    if (m_friendType == type) return;
    m_friendType = type;
    QZ_FriendManager::getInstance()->cs_friend_get_list(static_cast<uint8_t>(type));
    QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
}

void QZ_LayerFriend::onFriendClicked(engine::Ref*, unsigned int) { switchTab(kFriends); }

void QZ_LayerFriend::onEnemyClicked(engine::Ref*, unsigned int) { switchTab(kEnemies); }

void QZ_LayerFriend::onAddClicked(engine::Ref*, unsigned int) {
    if (QZ_LayerFriendAdd* add = QZ_LayerFriendAdd::create()) pushLayer(add, true);
}

// Searches only the list of the open tab and returns an empty string when the id is not in it.
std::string QZ_LayerFriend::nameOf(uint32_t roleId) const {
    QZ_FriendManager* friends = QZ_FriendManager::getInstance();
    engine::Array* list = m_friendType == kEnemies ? friends->getEnemyList() : friends->getFriendList();
    for (engine::Ref* o : *list) {
        auto* f = static_cast<QZ_DataFriend*>(o);
        if (f->getRoleID() == roleId) return f->name;
    }
    return std::string();
}

void QZ_LayerFriend::onMailClicked(engine::Ref* sender) {
    if (QZ_MailEdit* editor = QZ_MailEdit::create(nameOf(FriendCell::tagOf(sender)))) pushLayer(editor, true);
}

void QZ_LayerFriend::onDelClicked(engine::Ref* sender) {
    uint32_t id = FriendCell::tagOf(sender);
    std::string name = nameOf(id);
    // The confirm button calls cs_friend_delete without the row, so the id has to be kept here
    // until then. Nothing is sent before the player confirms.
    m_delRoleID = id;
    bool enemies = m_friendType == kEnemies;
    std::string text = QZ_Format::fillKey(enemies ? "10000171" : "10000170", name);
    QZ_Message::sharedQZ_Message()->showMessage(
        QZ_TextMgr::getText(enemies ? "10000173" : "10000172").c_str(), text.c_str(),
        QZ_TextMgr::getText("10000014").c_str(), QZ_TextMgr::getText("10000003").c_str(), this,
        menu_selector(QZ_LayerFriend::cs_friend_delete), nullptr);
}

void QZ_LayerFriend::cs_friend_delete(engine::Ref*) {
    // The row is not removed here; it goes when the reply leads to a rebuild from the manager's
    // list.
    QZ_FriendManager::getInstance()->cs_friend_delete(static_cast<uint8_t>(m_friendType), m_delRoleID);
    QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
}

void QZ_LayerFriend::onCompareClicked(engine::Ref* sender) {
    // The tag already is the role id, so no search of the list is needed.
    QZ_TeamData::getInstance()->cs_ger_view_other(FriendCell::tagOf(sender), 0);
}
