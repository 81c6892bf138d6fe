/*
 * Runs the guild popup for ranking, join requests, leaving and disbanding, offering each player
 * only what the guild data allows. init() reads the layout, which fills the button members through
 * the binding methods, and then onResetWnd() sets the buttons from the rights held by
 * QZ_GuildDataManager. Leaving and disbanding share one question and one request, while the
 * ranking is handed to the hub found among the popup's ancestors. A permission reply, registered
 * from constructor to destructor, closes the popup, so a popup opened later starts from the new
 * rights.
 */
#include "Game/Guild/QZ_LayerGuildManager.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenIds.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_LayerGuildMain.h"
#include "Game/Guild/QZ_LayerGuildMember.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Control.h"
#include "engine/Menu.h"
#include "engine/NodeSearch.h"

namespace {
// Goes with the empty message shown while the ranking is fetched; the hub removes every message
// when the ranking reply arrives.
constexpr float kRankWait = 15;
QZ_GuildDataManager* guild() { return QZ_GuildDataManager::getInstance(); }
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
}  // namespace

QZ_LayerGuildManager* QZ_LayerGuildManager::create() {
    auto* popup = new QZ_LayerGuildManager();
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_LayerGuildManager::QZ_LayerGuildManager() {
    SocketManager::getInstance()->registerResponseObject(
        GuildMsg::kGetMemberPowerReply, callfuncND_selector(QZ_LayerGuildManager::onServerMsgRecv), this);
}

QZ_LayerGuildManager::~QZ_LayerGuildManager() {
    // The socket client may already be gone when the popup is destroyed at shutdown, so the
    // registration is dropped only while it lives.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // The loop runs over the members' addresses, so safeRelease works on the members themselves
    // and not on copies of the pointers.
    for (engine::Control** b :
         {&m_pNodeGuildRank, &m_pNodeGuildVerify, &m_pNodeGuildMemberVerify, &m_pNodeGuildLeave, &m_pNodeGuildBreakOut})
        engine::safeRelease(*b);
    engine::safeRelease(m_pBtnClose);
}

bool QZ_LayerGuildManager::init() {
    if (!QZ_LayerWindow::init()) return false;
    // Must come before onResetWnd(), which works on the members bound during this read.
    engine::Node* root = QZ_LayoutFile::readInto(this, kLayout, this);
    GuildScreenKit::addPopupBackdrop(this, root);
    onResetWnd();
    return true;
}

bool QZ_LayerGuildManager::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeGuildRank", engine::Control*, m_pNodeGuildRank);
    QZ_BIND_MEMBER("m_pNodeGuildVerify", engine::Control*, m_pNodeGuildVerify);
    QZ_BIND_MEMBER("m_pNodeGuildMemberVerify", engine::Control*, m_pNodeGuildMemberVerify);
    QZ_BIND_MEMBER("m_pNodeGuildLeave", engine::Control*, m_pNodeGuildLeave);
    QZ_BIND_MEMBER("m_pNodeGuildBreakOut", engine::Control*, m_pNodeGuildBreakOut);
    QZ_BIND_MEMBER("m_pBtnClose", engine::Menu*, m_pBtnClose);
    return false;
}

// The close button is a menu item and the five feature buttons are controls, so their handlers are
// resolved separately; a selector listed under the wrong kind would not be found.
engine::SEL_MenuHandler QZ_LayerGuildManager::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerGuildManager::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGuildManager::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_CONTROL("onTeamRankClicked", QZ_LayerGuildManager::onTeamRankClicked);
    QZ_BIND_CONTROL("onTeamCodeClicked", QZ_LayerGuildManager::onTeamCodeClicked);
    QZ_BIND_CONTROL("onTeamNumberClicked", QZ_LayerGuildManager::onTeamNumberClicked);
    QZ_BIND_CONTROL("onCannelFamily", QZ_LayerGuildManager::onCannelFamily);
    QZ_BIND_CONTROL("outGuild", QZ_LayerGuildManager::outGuild);
    return nullptr;
}

// The request button with the right to accept (off for a player without an office), the disband
// button with the right to disband.
void QZ_LayerGuildManager::onResetWnd() {
    for (engine::Control* b :
         {m_pNodeGuildRank, m_pNodeGuildVerify, m_pNodeGuildMemberVerify, m_pNodeGuildLeave, m_pNodeGuildBreakOut})
        if (b) b->setTouchPriority(GuildIds::kPopupButtonPriority);
    if (m_pBtnClose) m_pBtnClose->setTouchPriority(GuildIds::kPopupButtonPriority);
    // A player who has lost the guild has no rights to show, so the popup closes before any are
    // read.
    if (!GuildScreenKit::inGuild()) {
        popLayer(false);
        return;
    }
    QZ_GuildDataManager* data = guild();
    // Both buttons go back to a known state first: the request button may have been disabled by an
    // earlier redraw and must work again once the player gains an office.
    show(m_pNodeGuildMemberVerify, false);
    if (m_pNodeGuildMemberVerify) m_pNodeGuildMemberVerify->setEnabled(true);
    show(m_pNodeGuildBreakOut, false);
    show(m_pNodeGuildMemberVerify, data->getGuildCanAgreeJoin());
    show(m_pNodeGuildBreakOut, data->getGuildCanBreakOut());
    // With the right to accept but position 0, the button stays visible and is merely disabled;
    // without the right it is hidden whatever the position.
    if (m_pNodeGuildMemberVerify && data->getGuildOfficalPosition() == 0) m_pNodeGuildMemberVerify->setEnabled(false);
}

// Only the question differs between callers: a yes always ends in onLeaveConfirmed().
void QZ_LayerGuildManager::askToLeave(const char* textKey) {
    QZ_Message::sharedQZ_Message()->showMessage(
        "", GuildPrompts::text(textKey).c_str(), GuildPrompts::text("30000035").c_str(),
        GuildPrompts::text("30000036").c_str(), this, menu_selector(QZ_LayerGuildManager::onLeaveConfirmed), nullptr);
}

// Sends the request and leaves the popup open; the hub redraws on the leave reply.
void QZ_LayerGuildManager::onLeaveConfirmed(engine::Ref*) { guild()->cs_family_leave(); }

// Disbanding is only offered to the last member; a guild of two or more only hears "30000043".
void QZ_LayerGuildManager::onCannelFamily(engine::Ref*, unsigned int) {
    QZ_GuildDataManager* data = guild();
    // Checked again at the click, since the rights may have changed after the button was shown.
    if (!data->getGuildCanBreakOut()) {
        GuildPrompts::toast("30000038");
        return;
    }
    if (data->getGuildMemberNumber() < 2) askToLeave("30000042");
    else GuildPrompts::boxKey("30000043", "30000044");
}

void QZ_LayerGuildManager::outGuild(engine::Ref*, unsigned int) {
    QZ_GuildDataManager* data = guild();
    // The owner is asked "30000040" when alone and "30000041" with, say, five members; everyone
    // else gets "30000039".
    if (data->getGuildOwerRoleID() == static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID()))
        askToLeave(data->getGuildMemberNumber() == 1 ? "30000040" : "30000041");
    else
        askToLeave("30000039");
}

void QZ_LayerGuildManager::onTeamNumberClicked(engine::Ref*, unsigned int) {
    if (!GuildScreenKit::inGuild()) {
        GuildScreenKit::showNotInGuildBox();
        return;
    }
    QZ_GuildDataManager* data = guild();
    // The same two conditions that make the button visible and enabled; the member screen then
    // takes the popup's place, opened on its request page.
    if (data->getGuildCanAgreeJoin() && data->getGuildOfficalPosition() != 0)
        replaceLayer(QZ_LayerGuildMember::create(kmGuildPageRequest), false);
    else
        GuildPrompts::toast("30000038");
}

void QZ_LayerGuildManager::onTeamCodeClicked(engine::Ref*, unsigned int) { GuildPrompts::toast("30000037"); }

void QZ_LayerGuildManager::onTeamRankClicked(engine::Ref*, unsigned int) {
    QZ_Message::sharedQZ_Message()->showMessage("", kRankWait);
    // The hub is looked up before popLayer(), because the search climbs the parents and a closed
    // popup no longer has the hub above it.
    QZ_LayerGuildMain* hub = engine::findAncestor<QZ_LayerGuildMain>(this);
    if (hub) hub->onRankClicked(this);
    popLayer(false);
}

void QZ_LayerGuildManager::onCloseClick(engine::Ref*) { popLayer(false); }

// 13251: the permissions again (stored by the manager): every message removed, the popup closes
// and the hub redraws.
void QZ_LayerGuildManager::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    // Anything unreadable or with another number leaves the messages and the popup untouched.
    if (!QZ_Replies::open(response, number) || number != GuildMsg::kGetMemberPowerReply) return;
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    popLayer(true);
}
