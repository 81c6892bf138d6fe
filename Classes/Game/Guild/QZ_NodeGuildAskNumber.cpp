/*
 * Draws one guild's row from a layout and sends the player's request to join that guild or to
 * withdraw the request. Creation retains the guild, binds the layout's nodes by name and draws the
 * row once. A button press registers the row for the matching reply and then sends the request.
 * The reply handler drops that registration and marks the row for a redraw, so the buttons follow
 * the guild's request flag. That flag is shared with the data manager: the row reads it and leaves
 * the writing to the manager.
 */
#include "Game/Guild/QZ_NodeGuildAskNumber.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/Util.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildTemplete.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"

namespace {
constexpr float kJoinWait = 15.0f;
}

QZ_NodeGuildAskNumber* QZ_NodeGuildAskNumber::create(QZ_GuildTemplete* guild, bool canApply) {
    auto* row = new QZ_NodeGuildAskNumber();
    return engine::autoreleasedIfInit(row, row->init(guild, canApply));
}

QZ_NodeGuildAskNumber::~QZ_NodeGuildAskNumber() {
    // The row can be torn down after the socket client, so the manager is touched only while the
    // client is alive. One call by target covers both replies; without it the manager would still
    // list a row that is gone.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // Balances the retain in init.
    engine::safeRelease(m_guild);
    engine::safeRelease(TeamName);
    engine::safeRelease(TeamLv);
    engine::safeRelease(TeamSay);
    engine::safeRelease(TeamRank);
    engine::safeRelease(TeamBossName);
    engine::safeRelease(m_pFightPower);
    engine::safeRelease(TeamNumber);
    engine::safeRelease(AskJoin);
    engine::safeRelease(CannelAskJoin);
    engine::safeRelease(nodeSize);
}

bool QZ_NodeGuildAskNumber::init(QZ_GuildTemplete* guild, bool canApply) {
    if (!QZ_LayerWindow::init()) return false;
    m_guild = guild;
    // The reference keeps the guild readable for a late reply and its redraw, even if the list it
    // came from has been dropped by then.
    engine::safeRetain(m_guild);
    m_canApply = canApply;
    // Reading the layout calls back into the binding methods below and fills the node pointers. It
    // has to come before onResetWnd, which skips each label that is still null and would draw
    // nothing.
    QZ_LayoutFile::readInto(this, kLayout, this);
    onResetWnd();
    return true;
}

// A name that the layout lacks leaves its pointer null, which is why the other methods test a node
// before they use it.
bool QZ_NodeGuildAskNumber::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("TeamName", engine::LabelTTF*, TeamName);
    QZ_BIND_MEMBER("TeamLv", engine::LabelTTF*, TeamLv);
    QZ_BIND_MEMBER("TeamSay", engine::LabelTTF*, TeamSay);
    QZ_BIND_MEMBER("TeamRank", engine::LabelTTF*, TeamRank);
    QZ_BIND_MEMBER("TeamBossName", engine::LabelTTF*, TeamBossName);
    QZ_BIND_MEMBER("m_pFightPower", engine::LabelTTF*, m_pFightPower);
    QZ_BIND_MEMBER("TeamNumber", engine::LabelTTF*, TeamNumber);
    QZ_BIND_MEMBER("AskJoin", engine::Node*, AskJoin);
    QZ_BIND_MEMBER("CannelAskJoin", engine::Node*, CannelAskJoin);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, nodeSize);
    return false;
}

// Both buttons are controls, not menu items, so they are resolved in the next method.
engine::SEL_MenuHandler QZ_NodeGuildAskNumber::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeGuildAskNumber::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_CONTROL("onJoinClick", QZ_NodeGuildAskNumber::onJoinClick);
    QZ_BIND_CONTROL("onCancelJoinClick", QZ_NodeGuildAskNumber::onCancelJoinClick);
    return nullptr;
}

// Without a "nodeSize" in the layout the result is a default Size, and a list that takes its cell
// size from here gets that.
engine::Size QZ_NodeGuildAskNumber::get_node_size() const {
    return nodeSize ? nodeSize->getContentSize() : engine::Size();
}

void QZ_NodeGuildAskNumber::onResetWnd() {
    // Two cases share the hiding. A row without a guild stops here; a guild that can't be applied
    // to goes on to fill its labels and leaves at the second m_canApply test, before the buttons
    // could be shown again.
    if (!m_guild || !m_canApply) {
        if (AskJoin) AskJoin->setVisible(false);
        if (CannelAskJoin) CannelAskJoin->setVisible(false);
        if (!m_guild) return;
    }
    QZ_GuildDataManager* data = QZ_GuildDataManager::getInstance();
    int level = m_guild->getGuildLevel();
    if (TeamName) TeamName->setString(m_guild->getGuildName());
    // A next level that needs 0 experience marks the top level, which gets a prompt text in place
    // of the number. At level 7, with a nonzero value for level 8, the label reads "[7]".
    if (TeamLv)
        TeamLv->setString(data->getGuildExperienceByLevel(level + 1) == 0 ? GuildPrompts::text("30000045")
                                                                           : QZ_Format::fill("[%d]", level));
    if (TeamSay) TeamSay->setString(m_guild->getGuildNotice());
    if (TeamRank) TeamRank->setString(QZ_Format::fill("%d", m_guild->getGuildRank()));
    if (TeamBossName) TeamBossName->setString(m_guild->getGuildOwerName());
    // Members over the capacity of the guild's level: 12 members where the level allows 30 read
    // "12/30".
    if (TeamNumber)
        TeamNumber->setString(
            QZ_Format::fill("%d/%d", m_guild->getGuildMemberNumber(), data->getGuildMembersByLevel(level)));
    if (m_pFightPower) m_pFightPower->setString(Util::getShortDesc(m_guild->getGuildFightPower()));
    if (!m_canApply) return;
    // One button shows at a time: a flag of 0 offers to apply, any other value offers to cancel.
    bool requested = m_guild->getGuildIsRequest() != 0;
    if (CannelAskJoin) CannelAskJoin->setVisible(requested);
    if (AskJoin) AskJoin->setVisible(!requested);
}

void QZ_NodeGuildAskNumber::onJoinClick(engine::Ref*, unsigned int) {
    // The guild test comes first, so a row without one never raises the cooldown box. A true
    // result ends the press before anything is registered or sent.
    if (!m_guild || GuildScreenKit::showCooldownBox()) return;
    if (GuildScreenKit::inGuild()) {
        GuildScreenKit::showAlreadyInGuildBox();
        return;
    }
    // Registered before the request goes out, so the row is already listening when the reply
    // comes.
    SocketManager::getInstance()->registerResponseObject(
        GuildMsg::kRequestJoinReply, callfuncND_selector(QZ_NodeGuildAskNumber::onServerMsgRecv), this);
    QZ_Message::sharedQZ_Message()->showMessage("", kJoinWait);
    QZ_GuildDataManager::getInstance()->cs_family_request_join(m_guild->getGuildID());
}

// Same path as onJoinClick but without the cooldown test, so a pending request can be withdrawn
// during a cooldown.
void QZ_NodeGuildAskNumber::onCancelJoinClick(engine::Ref*, unsigned int) {
    if (!m_guild) return;
    if (GuildScreenKit::inGuild()) {
        GuildScreenKit::showAlreadyInGuildBox();
        return;
    }
    SocketManager::getInstance()->registerResponseObject(
        GuildMsg::kCancelJoinReply, callfuncND_selector(QZ_NodeGuildAskNumber::onServerMsgRecv), this);
    QZ_Message::sharedQZ_Message()->showMessage("", kJoinWait);
    QZ_GuildDataManager::getInstance()->cs_family_cancel_join(m_guild->getGuildID());
}

// 13210 and 13212 (read by the manager, which set the guild's request flag): the row drops that
// registration and redraws its buttons.
void QZ_NodeGuildAskNumber::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    // A reply that can't be opened, or that has another number, leaves the registrations as they
    // are.
    if (!QZ_Replies::open(response, number)) return;
    if (number != GuildMsg::kRequestJoinReply && number != GuildMsg::kCancelJoinReply) return;
    // Only the registration of the number that arrived is dropped; one still waiting for the other
    // reply stays.
    SocketManager::getInstance()->unregisterResponseObject(number, this);
    dirty();
}
