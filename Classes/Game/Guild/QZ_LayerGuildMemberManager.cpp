/*
 * Lets an officer act on one guild member: kick, promote, demote, hand the guild over or impeach
 * the owner. onResetWnd looks the member up by name and enables just the buttons that the two
 * offices and the player's rights allow; the handlers rely on that and send their requests by role
 * id without checking again. The popup changes nothing itself on a press but waits for the reply,
 * and onServerMsgRecv closes it, telling popLayer whether the screen below has to redraw.
 */
#include "Game/Guild/QZ_LayerGuildMemberManager.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenIds.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildMemberTemplete.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Control.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"

namespace {
constexpr uint16_t kRegistered[] = {GuildMsg::kGetInfoReply, GuildMsg::kKickReply, GuildMsg::kChangeMemberPowerReply,
                                    GuildMsg::kUpdateFamilyInfo, GuildMsg::kOwnerImpeachReply};
// Codes sent with the change request, not offices as stored: the owner is 1 here but 3 in the
// member data, so the two must not be compared or mixed.
constexpr uint16_t kOfficeOwner = 1, kOfficeUp = 2, kOfficeDown = 3;
constexpr float kActionWait = 15;
QZ_GuildDataManager* guild() { return QZ_GuildDataManager::getInstance(); }
void wait() { QZ_Message::sharedQZ_Message()->showMessage(" ", kActionWait); }
}  // namespace

QZ_LayerGuildMemberManager* QZ_LayerGuildMemberManager::create(const std::string& name, uint32_t roleId) {
    auto* popup = new QZ_LayerGuildMemberManager();
    return engine::autoreleasedIfInit(popup, popup->init(name, roleId));
}

QZ_LayerGuildMemberManager::~QZ_LayerGuildMemberManager() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // The list holds the addresses of the members, so safeRelease works on the fields themselves
    // and not on copies.
    for (engine::Control** b : {&m_pButtonKick, &m_pButtonTurnDown, &m_pButtonTurnUp, &m_pButtonTurnOver, &m_pButtonTurnKick})
        engine::safeRelease(*b);
    engine::safeRelease(m_pMemberName);
    engine::safeRelease(m_pBtnClose);
}

bool QZ_LayerGuildMemberManager::init(const std::string& name, uint32_t roleId) {
    if (!QZ_LayerWindow::init()) return false;
    // Both must be set before onResetWnd at the end: it finds the member by m_name, while m_roleId
    // is what the requests carry.
    m_name = name;
    m_roleId = roleId;
    // Registered before the layout is read; the destructor takes all of them back by target, so it
    // needs no list of its own.
    for (uint16_t number : kRegistered)
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerGuildMemberManager::onServerMsgRecv), this);
    engine::Node* root = QZ_LayoutFile::readInto(this, kLayout, this);
    GuildScreenKit::addPopupBackdrop(this, root);
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    onResetWnd();
    return true;
}

bool QZ_LayerGuildMemberManager::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                           engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pButtonKick", engine::Control*, m_pButtonKick);
    QZ_BIND_MEMBER("m_pButtonTurnDown", engine::Control*, m_pButtonTurnDown);
    QZ_BIND_MEMBER("m_pButtonTurnUp", engine::Control*, m_pButtonTurnUp);
    QZ_BIND_MEMBER("m_pButtonTurnOver", engine::Control*, m_pButtonTurnOver);
    QZ_BIND_MEMBER("m_pButtonTurnKick", engine::Control*, m_pButtonTurnKick);
    QZ_BIND_MEMBER("m_pMemberName", engine::LabelTTF*, m_pMemberName);
    QZ_BIND_MEMBER("m_pBtnClose", engine::Menu*, m_pBtnClose);
    // False leaves the name unclaimed. A button the layout lacks stays null, which onResetWnd
    // allows for.
    return false;
}

engine::SEL_MenuHandler QZ_LayerGuildMemberManager::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                   const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerGuildMemberManager::onCloseClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGuildMemberManager::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const std::string& selectorName) {
    QZ_BIND_CONTROL("onKickClicked", QZ_LayerGuildMemberManager::onKickClicked);
    QZ_BIND_CONTROL("onTurnDownClicked", QZ_LayerGuildMemberManager::onTurnDownClicked);
    QZ_BIND_CONTROL("onTurnUpClicked", QZ_LayerGuildMemberManager::onTurnUpClicked);
    QZ_BIND_CONTROL("onTurnOverClicked", QZ_LayerGuildMemberManager::onTurnOverClicked);
    // Two handlers differ by two letters: onKickClick asks for the owner's impeachment, while
    // onKickClicked above kicks the member. The layout's strings decide which button gets which.
    QZ_BIND_CONTROL("onKickClick", QZ_LayerGuildMemberManager::onKickClick);
    return nullptr;
}

// Offices as stored (0 a member, the owner's 3 the only one above 2). With M the member's and P
// the player's: kick with the kick right and M < P; demote with the office right, M < P and M not
// 0; promote with the office right, P > 2 and M 0; hand over with the hand-over right; impeach
// with the impeachment right and M > 2.
void QZ_LayerGuildMemberManager::onResetWnd() {
    engine::Control* buttons[] = {m_pButtonKick, m_pButtonTurnDown, m_pButtonTurnUp, m_pButtonTurnOver, m_pButtonTurnKick};
    // Each redraw starts with all buttons off, since rights or offices may have been lost since
    // the last one and the code below only switches on.
    for (engine::Control* b : buttons)
        if (b) {
            b->setTouchPriority(GuildIds::kPopupButtonPriority);
            b->setEnabled(false);
        }
    if (m_pBtnClose) m_pBtnClose->setTouchPriority(GuildIds::kPopupButtonPriority);
    if (m_pMemberName) m_pMemberName->setString(m_name);
    QZ_GuildDataManager* data = guild();
    QZ_GuildMemberTemplete* member = data->getMemberInfoByRoleName(m_name);
    // A name no longer in the member list leaves the popup open with every action disabled; only
    // the close button works.
    if (!member) return;
    int m = member->getMemberOfficalPosition();
    int p = data->getGuildOfficalPosition();
    // Never disables, so it depends on the reset above; a null button is passed over.
    auto enable = [](engine::Control* b, bool on) {
        if (b && on) b->setEnabled(true);
    };
    // A player of office 2 facing a plain member (0) can kick with the right, but neither demote,
    // as M is 0, nor promote, as P is not above 2. Against an owner (3) kick and demote fail on M
    // < P whatever the player's office, and impeachment opens.
    enable(m_pButtonKick, data->getGuildCanKickout() && m < p);
    enable(m_pButtonTurnDown, data->getGuildCanChangePower() && m < p && m != 0);
    enable(m_pButtonTurnUp, data->getGuildCanChangePower() && p > 2 && m == 0);
    // Hangs on the right alone; neither office is compared.
    enable(m_pButtonTurnOver, data->getGuildCanTurnOwner());
    enable(m_pButtonTurnKick, data->getGuildCanReportOwner() && m > 2);
}

void QZ_LayerGuildMemberManager::onKickClicked(engine::Ref*, unsigned int) {
    wait();
    guild()->cs_family_kick(m_roleId);
    // Set as the request goes out, without waiting for the kick's reply.
    QZ_RoleData::getInstance()->setRoleIsKickGuild(true);
}

// Promotion, demotion and handing over share one request and differ only in the office code, so
// their replies meet in the same case of onServerMsgRecv.
void QZ_LayerGuildMemberManager::onTurnUpClicked(engine::Ref*, unsigned int) {
    wait();
    guild()->cs_family_change_member_power(m_roleId, kOfficeUp);
}

void QZ_LayerGuildMemberManager::onTurnDownClicked(engine::Ref*, unsigned int) {
    wait();
    guild()->cs_family_change_member_power(m_roleId, kOfficeDown);
}

// Nothing is sent yet: handing the guild over goes through a prompt, and only its confirming
// button has a handler. The strings behind the c_str() pointers are temporaries that live until
// the call returns.
void QZ_LayerGuildMemberManager::onTurnOverClicked(engine::Ref*, unsigned int) {
    QZ_Message::sharedQZ_Message()->showMessage(
        GuildPrompts::text("30000133").c_str(), GuildPrompts::text("30000134").c_str(),
        GuildPrompts::text("30000127").c_str(), GuildPrompts::text("30000128").c_str(), this,
        menu_selector(QZ_LayerGuildMemberManager::onTurnOverConfirmed), nullptr);
}

// Reached only through the prompt. The member may have been chosen long before, but m_roleId is
// fixed for the popup's life, so the request names the same one.
void QZ_LayerGuildMemberManager::onTurnOverConfirmed(engine::Ref*) {
    wait();
    guild()->cs_family_change_member_power(m_roleId, kOfficeOwner);
}

void QZ_LayerGuildMemberManager::onKickClick(engine::Ref*, unsigned int) {
    QZ_Message::sharedQZ_Message()->showMessage("", kActionWait);
    // Carries no role id, unlike the other requests: only the owner's office is above 2, so the
    // target is already settled.
    guild()->cs_family_owner_impeach();
}

// False, as nothing changed that the member screen would have to redraw; the successful replies
// below pass true.
void QZ_LayerGuildMemberManager::onCloseClicked(engine::Ref*) { popLayer(false); }

// Read after the manager applied them. 13218, 13243: redraw. 13220: u8 result; the popup closes,
// the member screen redraws on 0. 13242: u8 result, messages removed; 1 closes (the member screen
// redraws). 13265: u8 result; 1 removes the messages and closes (the member screen redraws).
void QZ_LayerGuildMemberManager::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(response, number);
    if (!buffer) return;
    ReplyReader reader(buffer);
    // 0xFF is neither 0 nor 1, the two values tested below, so it can't be taken for a success.
    uint8_t result = 0xFF;
    switch (number) {
        case GuildMsg::kGetInfoReply:
        case GuildMsg::kUpdateFamilyInfo:
            dirty();
            return;
        case GuildMsg::kKickReply:
            // Success is 0 for a kick but 1 for the other two results. Any readable result closes
            // the popup: 0 passes true to popLayer, 5 would pass false.
            if (reader.u8(result)) popLayer(result == 0);
            return;
        case GuildMsg::kChangeMemberPowerReply:
            if (!reader.u8(result)) return;
            // The wait message goes whatever the result, so after a refused change the popup is
            // usable again and another action can be tried.
            QZ_Message::sharedQZ_Message()->removeALLMessage();
            if (result == 1) popLayer(true);
            return;
        case GuildMsg::kOwnerImpeachReply:
            // Stricter than the office change: a result other than 1 returns before the messages
            // are removed, and the popup stays as it is.
            if (!reader.u8(result) || result != 1) return;
            QZ_Message::sharedQZ_Message()->removeALLMessage();
            popLayer(true);
            return;
        default:
            return;
    }
}
