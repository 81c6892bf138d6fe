/*
 * Shows a tip while mining invitations are waiting and asks for their list when tapped. Server
 * replies and a local notice both mark it dirty, and onResetWnd then decides visibility from the
 * manager's pending count. Taps pass through the m_ready latch, which keeps a second request from
 * going out before the list reply has arrived.
 */
#include "Game/Dungeon/QZ_NodeMineInviteTip.h"

#include "Common/QZ_ReplyManager.h"
#include "Game/Dungeon/MiningIds.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/NotificationCenter.h"

using namespace MiningIds;

QZ_NodeMineInviteTip* QZ_NodeMineInviteTip::create() {
    auto* tip = new QZ_NodeMineInviteTip();
    return engine::autoreleasedIfInit(tip, tip->init());
}

QZ_NodeMineInviteTip::~QZ_NodeMineInviteTip() {
    // Both registrations were made with this object as the target, so they must end here or a
    // later message would reach a destroyed tip.
    QZ_Replies::unregisterAll(this);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    engine::safeRelease(m_pNodeNum);
    engine::safeRelease(m_pInviteNum);
}

bool QZ_NodeMineInviteTip::init() {
    if (!QZ_LayerWindow::init()) return false;
    // The fixed tag lets other code find the tip among its parent's children.
    setTag(kTag);
    QZ_Replies::registerAll(this, {kInviteTipPush, kInviteListReply},
                            callfuncND_selector(QZ_NodeMineInviteTip::onServerMsgRecv));
    engine::NotificationCenter::getInstance()->addObserver(
        this, notification_selector(QZ_NodeMineInviteTip::onInviteListNotice), kInviteListNotice);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Run once by hand so that invitations already waiting show without a new message.
    onResetWnd();
    return true;
}

bool QZ_NodeMineInviteTip::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeNum", engine::Node*, m_pNodeNum);
    QZ_BIND_MEMBER("m_pInviteNum", engine::LabelTTF*, m_pInviteNum);
    return false;
}

engine::SEL_MenuHandler QZ_NodeMineInviteTip::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onMineInviteClick", QZ_NodeMineInviteTip::onMineInviteClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeMineInviteTip::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// With nothing pending the whole tip disappears, not just its badge. The number label is blanked,
// so the badge marks that invitations exist without giving the count.
void QZ_NodeMineInviteTip::onResetWnd() {
    bool waiting = QZ_MiningDataManager::getInstance()->pendingInviteCount() > 0;
    if (m_pNodeNum) m_pNodeNum->setVisible(waiting);
    setVisible(waiting);
    if (m_pInviteNum) m_pInviteNum->setString(" ");
}

// 13719 and 13721 (read by the manager first); 13721 lets the next click ask again.
void QZ_NodeMineInviteTip::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    // Data that cannot be opened as a reply is ignored and changes neither the latch nor the
    // display.
    if (!QZ_Replies::open(data, number)) return;
    // A push only refreshes the tip; it does not release a click that still waits for its list.
    if (number == kInviteListReply) m_ready = true;
    dirty();
}

// Covers changes announced inside the client, with no server message to this tip.
void QZ_NodeMineInviteTip::onInviteListNotice(engine::Ref*) { dirty(); }

void QZ_NodeMineInviteTip::onMineInviteClick(engine::Ref*) {
    if (!m_ready) return;
    // Closed before asking, so a quick second tap is dropped until kInviteListReply opens the
    // latch again.
    m_ready = false;
    QZ_MiningDataManager::getInstance()->askInviteListToShow();
}
