/*
 * Fills and runs a list row that either invites a player as a guard or answers that player's
 * invitation. The mode given at creation decides which buttons refreshData offers, and the role id
 * and relation stored there identify the player in later requests. Each button handler sends its
 * request through the mining manager and then runs the list's callback. The exception is an invite
 * to a player whose guard places are full, which ends with a message.
 */
#include "Game/Dungeon/QZ_NodeMineFriendInvite.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Dungeon/MinePortrait.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"

namespace {
QZ_MiningDataManager* mining() { return QZ_MiningDataManager::getInstance(); }
// Tolerates a null node, so a layout without one of the optional parts needs no test at the call.
void show(engine::Node* n, bool on) {
    if (n) n->setVisible(on);
}
void setText(engine::LabelTTF* l, const std::string& text) {
    if (l) l->setString(text);
}
// Button and caption are switched together, and the button is also disabled, so a hidden one
// cannot be pressed.
void offer(engine::MenuItemSprite* button, engine::Node* label, bool on) {
    show(button, on);
    if (button) button->setEnabled(on);
    show(label, on);
}
}  // namespace

QZ_NodeMineFriendInvite* QZ_NodeMineFriendInvite::create(int mode) {
    auto* row = new QZ_NodeMineFriendInvite();
    return engine::autoreleasedIfInit(row, row->init(mode));
}

QZ_NodeMineFriendInvite::~QZ_NodeMineFriendInvite() {
    // The loops are split by pointer type, because the address of a Sprite* or LabelTTF* member
    // does not convert to Node**. Going through addresses hands safeRelease the members themselves
    // rather than copies.
    for (engine::Node** n : {&m_pCellSize, &m_pIsEmper}) engine::safeRelease(*n);
    engine::safeRelease(m_pRoleIcon);
    for (engine::LabelTTF** l : {&m_pLabelPower, &m_pLabelLv, &m_pLabelName, &m_pLabelAlliance, &m_pLabelFriend,
                                 &m_pLabelInvite, &m_pLabelAgree, &m_pLabelDecline, &m_pUnion})
        engine::safeRelease(*l);
    for (engine::MenuItemSprite** b : {&m_pBtnInvite, &m_pBtnAgree, &m_pBtnDecline}) engine::safeRelease(*b);
}

bool QZ_NodeMineFriendInvite::init(int mode) {
    if (!QZ_LayerWindow::init()) return false;
    m_mode = mode;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // All buttons stay off until refreshData has stored a player, as a press before that would
    // send role id 0.
    offer(m_pBtnInvite, m_pLabelInvite, false);
    offer(m_pBtnAgree, m_pLabelAgree, false);
    offer(m_pBtnDecline, m_pLabelDecline, false);
    return true;
}

bool QZ_NodeMineFriendInvite::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_pCellSize);
    QZ_BIND_MEMBER("m_pRoleIcon", engine::Sprite*, m_pRoleIcon);
    QZ_BIND_MEMBER("m_pLabelPower", engine::LabelTTF*, m_pLabelPower);
    QZ_BIND_MEMBER("m_pLabelLv", engine::LabelTTF*, m_pLabelLv);
    QZ_BIND_MEMBER("m_pLabelName", engine::LabelTTF*, m_pLabelName);
    QZ_BIND_MEMBER("m_pLabelAlliance", engine::LabelTTF*, m_pLabelAlliance);
    QZ_BIND_MEMBER("m_pLabelFriend", engine::LabelTTF*, m_pLabelFriend);
    QZ_BIND_MEMBER("m_pLabelInvite", engine::LabelTTF*, m_pLabelInvite);
    QZ_BIND_MEMBER("m_pLabelAgree", engine::LabelTTF*, m_pLabelAgree);
    QZ_BIND_MEMBER("m_pLabelDecline", engine::LabelTTF*, m_pLabelDecline);
    QZ_BIND_MEMBER("m_pBtnInvite", engine::MenuItemSprite*, m_pBtnInvite);
    QZ_BIND_MEMBER("m_pBtnAgree", engine::MenuItemSprite*, m_pBtnAgree);
    QZ_BIND_MEMBER("m_pBtnDecline", engine::MenuItemSprite*, m_pBtnDecline);
    QZ_BIND_MEMBER("m_pIsEmper", engine::Node*, m_pIsEmper);
    QZ_BIND_MEMBER("m_pUnion", engine::LabelTTF*, m_pUnion);
    return false;
}

engine::SEL_MenuHandler QZ_NodeMineFriendInvite::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_MENU("onInviteClicked", QZ_NodeMineFriendInvite::onInviteClicked);
    QZ_BIND_MENU("onAgreeClicked", QZ_NodeMineFriendInvite::onAgreeClicked);
    QZ_BIND_MENU("onDeclineClicked", QZ_NodeMineFriendInvite::onDeclineClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeMineFriendInvite::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_NodeMineFriendInvite::getCellSize() const {
    return m_pCellSize ? m_pCellSize->getContentSize() : engine::Size();
}

// Must run before the row can be used: it stores who the requests are about, fills the labels and
// offers the buttons of the row's mode.
void QZ_NodeMineFriendInvite::refreshData(const QZ_MineFriendData& row) {
    m_roleID = row.roleID;
    m_relation = row.relation;
    QZ_MoneySignEmperor* emperor = QZ_MoneyEevntManager::getInstance()->getSignEmperor();
    // The emperor is recognised by name alone. The test for an empty name keeps a row with no name
    // from matching when there is no emperor.
    show(m_pIsEmper, emperor && !emperor->getEmperorName().empty() && emperor->getEmperorName() == row.name);
    // Without an alliance the label is emptied, not hidden, so a reused row does not keep the
    // former alliance.
    setText(m_pUnion, row.allianceName.empty() ? std::string() : QZ_Format::fill("联盟:%s", row.allianceName.c_str()));
    show(m_pUnion, true);
    setText(m_pLabelPower, QZ_Format::fill("%d", row.power));
    setText(m_pLabelLv, QZ_Format::fill("%d", row.level));
    setText(m_pLabelName, row.name);
    // The relation also selects the source of the portrait. For any other relation the icon is
    // left as it is.
    if (row.relation == kFriend || row.relation == kGuildMember)
        MinePortrait::show(m_pRoleIcon, row.roleID, row.relation == kFriend ? MinePortrait::kFriends : MinePortrait::kGuild);
    bool guild = row.relation == kGuildMember;
    show(m_pLabelFriend, !guild);
    show(m_pLabelAlliance, guild);
    if (m_mode == kAnswer) {
        offer(m_pBtnAgree, m_pLabelAgree, true);
        offer(m_pBtnDecline, m_pLabelDecline, true);
    } else {
        offer(m_pBtnInvite, m_pLabelInvite, true);
        // Worked out for invite rows only. With a limit of 3, a count of 3 is full and 2 is not.
        m_full = row.guardCount >= row.guardLimit;
    }
}

void QZ_NodeMineFriendInvite::onInviteClicked(engine::Ref*) {
    QZ_Message* messages = QZ_Message::sharedQZ_Message();
    // Earlier messages are dropped first, so repeated presses do not pile up.
    messages->removeALLMessage();
    // A full player ends here: no request is sent and the callback does not run, so the list stays
    // as it is.
    if (m_full) {
        messages->showMessage(QZ_TextMgr::getText("80000034").c_str());
        return;
    }
    // Shown as the request is sent, without waiting for the server's answer.
    messages->showMessage(QZ_TextMgr::getText("80000035").c_str());
    mining()->cs_mine_invite_guard(m_roleID, m_relation);
    // Asks for the player's own mining state after the invite has been sent.
    mining()->cs_mine_self();
    callBack();
}

void QZ_NodeMineFriendInvite::onAgreeClicked(engine::Ref*) { answer(true); }

void QZ_NodeMineFriendInvite::onDeclineClicked(engine::Ref*) { answer(false); }

// The server takes 1 for agree and 2 for decline. The invitation is removed from the local list
// before the callback, so that a list reloading there no longer finds it.
void QZ_NodeMineFriendInvite::answer(bool agree) {
    mining()->cs_mine_partner_invite(agree ? 1 : 2, m_roleID);
    mining()->RemovePartnerInviteFromList(m_roleID, m_relation);
    // Kept as the last step, because the callback may rebuild the list and release this row;
    // members should not be touched after it.
    callBack();
}

void QZ_NodeMineFriendInvite::callBack() {
    // Runs only when both target and method were set, so a row without a callback just sends its
    // request.
    if (m_target && m_method) (m_target->*m_method)();
}
