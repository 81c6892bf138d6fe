/*
 * Draws one member's row in the guild member list and answers its clicks for the energy gift, the
 * management popup and the detail view. The row keeps no gift state of its own: onResetWnd asks
 * QZ_GuildDataManager at each drawing. A gift click registers the row with SocketManager and then
 * sends the request; the reply handler drops the registration and calls dirty(), so the next
 * drawing shows the new state. The destructor removes registrations that are still open when the
 * row goes first.
 */
#include "Game/Guild/QZ_LayerGuildNumberItem.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildMemberTemplete.h"
#include "Game/Guild/QZ_LayerGuildMember.h"
#include "Game/Guild/QZ_LayerGuildMemberManager.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemImage.h"
#include "engine/NodeSearch.h"

namespace {
constexpr float kManagerWait = 45;
// Nodes are bound from the layout by name, so one the layout lacks stays null and is skipped here.
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
}  // namespace

QZ_LayerGuildNumberItem* QZ_LayerGuildNumberItem::create(QZ_GuildMemberTemplete* member, bool ownerView) {
    auto* row = new QZ_LayerGuildNumberItem();
    return engine::autoreleasedIfInit(row, row->init(member, ownerView));
}

QZ_LayerGuildNumberItem::~QZ_LayerGuildNumberItem() {
    // A gift reply can still be pending when the row dies; without this the manager would keep a
    // callback into a deleted object. isAlive is asked first so that teardown does not reach for
    // the manager once the client is gone.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    engine::safeRelease(m_pIsEmper);
}

bool QZ_LayerGuildNumberItem::init(QZ_GuildMemberTemplete* member, bool ownerView) {
    m_ownerView = ownerView;
    // Drawing comes last, since onResetWnd needs the member and the nodes that initRow sets up.
    if (!initRow(member, kLayout)) return false;
    onResetWnd();
    return true;
}

bool QZ_LayerGuildNumberItem::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(GuildMemberRow);
    QZ_BIND_MEMBER("m_pIsEmper", engine::Node*, m_pIsEmper);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGuildNumberItem::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_MENU("onMemberFunctionClicked", QZ_LayerGuildNumberItem::onMemberFunctionClicked);
    QZ_BIND_MENU("onGiveActivityClicked", QZ_LayerGuildNumberItem::onGiveActivityClicked);
    QZ_BIND_MENU("onDetailClicked", QZ_LayerGuildNumberItem::onDetailClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGuildNumberItem::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The emperor mark when the member bears the sign-in emperor's name; the player's own row has
// neither the gift button nor a gift mark.
void QZ_LayerGuildNumberItem::onResetWnd() {
    if (!m_member) return;
    drawMember("30000055", "30000056");
    // Both marks start hidden because the player's own row returns below before one of them is
    // chosen.
    show(m_pNotGiveActivity, false);
    show(m_pHasGiveActivity, false);
    if (m_pGiveActivity) m_pGiveActivity->setEnabled(true);
    show(TeamName, true);
    const std::string& emperor = QZ_MoneyEevntManager::getInstance()->getSignEmperor()->getEmperorName();
    // Without the empty check, a member with an empty name would get the mark while no emperor is
    // known.
    show(m_pIsEmper, !emperor.empty() && emperor == m_member->getMemberName());
    if (isPlayer()) {
        show(m_pGiveActivity, false);
        show(TeamName, false);
        return;
    }
    bool sent = QZ_GuildDataManager::getInstance()->isMemberSendedEnergy(static_cast<int>(m_member->getMemberRoleID()));
    // The two marks are opposites, so another member's row shows one of them and hides the other.
    show(m_pHasGiveActivity, sent);
    show(m_pNotGiveActivity, !sent);
}

void QZ_LayerGuildNumberItem::onGiveActivityClicked(engine::Ref*) {
    if (!m_member) return;
    QZ_GuildDataManager* data = QZ_GuildDataManager::getInstance();
    // The gift button stays enabled after a gift, so the state is asked again at the click; a
    // repeated gift ends in a toast and sends nothing.
    if (data->isMemberSendedEnergy(static_cast<int>(m_member->getMemberRoleID()))) {
        GuildPrompts::toast("30000057");
        return;
    }
    // Registered before the request goes out, so the reply finds its handler in place.
    SocketManager::getInstance()->registerResponseObject(
        GuildMsg::kSendRoleEnergyReply, callfuncND_selector(QZ_LayerGuildNumberItem::onServerMsgRecv), this);
    data->cs_family_send_role_energy(m_member->getMemberRoleID());
}

// Not on the player's own row, without the right to change offices, nor for a member of the
// player's office; at most one management popup on the member screen.
void QZ_LayerGuildNumberItem::onMemberFunctionClicked(engine::Ref*) {
    QZ_GuildDataManager* data = QZ_GuildDataManager::getInstance();
    if (!m_member || isPlayer() || !data->getGuildCanChangePower() ||
        m_member->getMemberOfficalPosition() == data->getGuildOfficalPosition())
        return;
    QZ_LayerGuildMember* screen = engine::findAncestor<QZ_LayerGuildMember>(this);
    // Outside a member screen there is nothing to push the popup on, so the click has no effect.
    if (!screen || dynamic_cast<QZ_LayerGuildMemberManager*>(screen->getSubLayer())) return;
    QZ_Message::sharedQZ_Message()->showMessage("", kManagerWait);
    screen->pushLayer(QZ_LayerGuildMemberManager::create(m_member->getMemberName(), m_member->getMemberRoleID()), false);
}

void QZ_LayerGuildNumberItem::onDetailClicked(engine::Ref*) {
    if (m_member && !isPlayer()) QZ_TeamData::getInstance()->cs_ger_view_other(m_member->getMemberRoleID(), 0);
}

// 13245 (read by the manager): the row drops the registration and redraws its gift mark.
void QZ_LayerGuildNumberItem::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    // A reply with another number returns before the registration is touched, and the row goes on
    // waiting for its own.
    if (!QZ_Replies::open(response, number) || number != GuildMsg::kSendRoleEnergyReply) return;
    SocketManager::getInstance()->unregisterResponseObject(number, this);
    dirty();
}
