/*
 * Takes a name for a new guild and asks the guild manager to found it for silver or for gold. Both
 * buttons run nameChecked, which either returns the name or shows a prompt and returns an empty
 * string, and only a non-empty name is sent. The prices live in the guild manager: the constructor
 * requests them, onResetWnd shows what the manager holds, and the price reply marks the popup
 * dirty so that they are drawn again.
 */
#include "Game/Guild/QZ_LayerCreatGuild.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/EditBox.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace {
// The payment kinds passed to cs_family_create along with the name.
constexpr uint8_t kPaySilver = 0;
constexpr uint8_t kPayGold = 1;
QZ_GuildDataManager* guild() { return QZ_GuildDataManager::getInstance(); }
const char* text(const char* key) { return GuildPrompts::text(key).c_str(); }
}  // namespace

QZ_LayerCreatGuild* QZ_LayerCreatGuild::create() {
    auto* popup = new QZ_LayerCreatGuild();
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_LayerCreatGuild::QZ_LayerCreatGuild() {
    SocketManager* sockets = SocketManager::getInstance();
    // One handler serves both replies and tells them apart by message number.
    sockets->registerResponseObject(GuildMsg::kCreateReply, callfuncND_selector(QZ_LayerCreatGuild::onServerMsgRecv),
                                    this);
    sockets->registerResponseObject(GuildMsg::kCreateConsumeReply,
                                    callfuncND_selector(QZ_LayerCreatGuild::onServerMsgRecv), this);
    // The request goes out after both registrations, so its reply finds the handler in place. One
    // price of 0 is enough to ask for both.
    if (guild()->getCreate_need_gold() == 0 || guild()->getCreate_need_silver() == 0)
        guild()->cs_family_create_consume();
}

QZ_LayerCreatGuild::~QZ_LayerCreatGuild() {
    // Drops both registrations at once, since the manager would otherwise keep calling a deleted
    // popup.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    engine::safeRelease(TeamName);
    engine::safeRelease(Gold);
    engine::safeRelease(Silver);
}

bool QZ_LayerCreatGuild::init() {
    if (!QZ_LayerWindow::init()) return false;
    engine::Node* root = QZ_LayoutFile::readInto(this, kLayout, this);
    GuildScreenKit::addPopupBackdrop(this, root);
    // TeamName is bound while the layout is read, so the name box can only be set up after that
    // step. This popup is passed along as the delegate that receives the editing callbacks.
    GuildScreenKit::setUpNameBox(TeamName, this);
    onResetWnd();
    return true;
}

bool QZ_LayerCreatGuild::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("TeamName", engine::EditBox*, TeamName);
    QZ_BIND_MEMBER("Gold", engine::LabelTTF*, Gold);
    QZ_BIND_MEMBER("Silver", engine::LabelTTF*, Silver);
    return false;
}

engine::SEL_MenuHandler QZ_LayerCreatGuild::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerCreatGuild::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerCreatGuild::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_CONTROL("onGoldClick", QZ_LayerCreatGuild::onGoldClick);
    QZ_BIND_CONTROL("onSilverClick", QZ_LayerCreatGuild::onSilverClick);
    return nullptr;
}

void QZ_LayerCreatGuild::onResetWnd() {
    // The first call comes from init, possibly before the price reply, and then shows whatever the
    // manager holds at that moment.
    if (Gold) Gold->setString(QZ_Format::fill("%d", guild()->getGuildCreateGold()));
    if (Silver) Silver->setString(QZ_Format::fill("%d", guild()->getGuildCreateCoin()));
}

void QZ_LayerCreatGuild::editBoxEditingDidBegin(engine::EditBox* editBox) {
    engine::log("editBox %p DidBegin !", static_cast<void*>(editBox));
}

void QZ_LayerCreatGuild::editBoxEditingDidEnd(engine::EditBox* editBox) {
    engine::log("editBox %p DidEnd !", static_cast<void*>(editBox));
    // The box is rewritten with the filtered text, so nameChecked later reads this result and not
    // the raw input.
    editBox->setText(GuildScreenKit::withoutBlanks(editBox->getText(), "30000006"));
}

void QZ_LayerCreatGuild::onCloseClick(engine::Ref*) { popLayer(false); }

// The checks in their order: a name, the price (silver: coins; gold: gold and bonus gold, in 64
// bits), the dirty words, then the characters a name may hold.
std::string QZ_LayerCreatGuild::nameChecked(bool withGold) {
    // A layout without the name box is treated like an empty name and ends at the first check.
    std::string name = TeamName ? TeamName->getText() : "";
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    if (name.empty()) {
        GuildPrompts::toast("30000007");
        return "";
    }
    QZ_RoleData* role = QZ_RoleData::getInstance();
    if (withGold) {
        // Widening the first operand makes the whole addition 64-bit: 2000000000 + 500000000 would
        // not fit in 32 bits. A balance equal to the price passes.
        int64_t held = static_cast<int64_t>(role->getGold()) + role->getGoldBoune();
        if (held < static_cast<int64_t>(guild()->getGuildCreateGold())) {
            // Too little gold brings a message that carries QZ_RoleData::goCharge as a callback on
            // the role; the silver branch below shows a plain message without one.
            message->showMessage("", text("30000011"), text("30000012"), text("30000013"), role,
                                 menu_selector(QZ_RoleData::goCharge), nullptr);
            return "";
        }
    } else if (static_cast<int64_t>(role->getCoin()) < static_cast<int64_t>(guild()->getGuildCreateCoin())) {
        message->showMessage("", text("30000017"), text("30000018"));
        return "";
    }
    if (!GuildScreenKit::isClean(name)) {
        // The same refusal has its own set of texts for each way of paying.
        if (withGold) message->showMessage(text("30000009"), text("30000008"), text("30000010"));
        else message->showMessage(text("30000014"), text("30000015"), text("30000016"));
        return "";
    }
    if (!PlatformHelper::safeContentChect(name)) {
        GuildPrompts::toast("50000131");
        return "";
    }
    return name;
}

// The flag given to nameChecked and the payment kind sent must agree, because nameChecked compares
// only the balance that the flag selects.
void QZ_LayerCreatGuild::onSilverClick(engine::Ref*, unsigned int) {
    std::string name = nameChecked(false);
    // An empty name means that the player has already seen the reason, so nothing more is shown.
    if (!name.empty()) guild()->cs_family_create(name, kPaySilver);
}

void QZ_LayerCreatGuild::onGoldClick(engine::Ref*, unsigned int) {
    std::string name = nameChecked(true);
    if (!name.empty()) guild()->cs_family_create(name, kPayGold);
}

// 13222 (prices, stored by the manager) -> redraw. 13208: the result byte is the manager's and
// the list's to act on.
void QZ_LayerCreatGuild::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(response, number);
    if (!buffer) return;
    // Only the price reply changes something this popup displays, so the founding reply causes no
    // redraw.
    if (number == GuildMsg::kCreateConsumeReply) dirty();
}
