/*
 * Runs the chat window for one channel at a time: it asks for that channel's recent messages,
 * shows them as rows, and sends what the player types. The messages themselves live in the chat
 * manager; m_shown is a filtered copy of one channel's list, and resetScrollView is the one path
 * that refills it and redraws the rows. Server replies arrive in onServerMsgRecv, which rebuilds
 * the rows, marks the window dirty so that onResetWnd runs again, or starts the send countdown. A
 * send is finished by its reply, not by the click: that is when the box is emptied, the own world
 * line is added and the button is locked.
 */
#include "Game/Social/QZ_LayerChatList.h"

#include <algorithm>

#include "Common/PlatformHelper.h"
#include "Common/QZ_DirtyWordsCheck.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/ChatIds.h"
#include "Game/Social/ChatRows.h"
#include "Game/Social/QZ_ChatDataManager.h"
#include "Game/Social/QZ_LayerGagList.h"
#include "Game/Social/QZ_NodeChatInformation.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/ScrollView.h"

using namespace ChatIds;

namespace {
// Each number here has its case in onServerMsgRecv; a number added here without one falls through
// to the default and does nothing.
constexpr uint16_t kRegistered[] = {kTalkReply, kTalkPush, kGagListReply, kRecentListReply};
constexpr const char* kSecondsFormat = "%d秒";

void toastKey(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }

void setPriority(engine::Layer* layer, int priority) {
    if (layer) layer->setTouchPriority(priority);
}

QZ_ChatDataManager* chat() { return QZ_ChatDataManager::getInstance(); }
}  // namespace

QZ_LayerChatList* QZ_LayerChatList::create(int channel) {
    auto* screen = new QZ_LayerChatList();
    return engine::autoreleasedIfInit(screen, screen->init(channel));
}

QZ_LayerChatList::QZ_LayerChatList() : m_shown(engine::Array::create()) {
    // The array is kept for the life of the window, so it needs a counted reference of its own,
    // given back in the destructor.
    m_shown->retain();
    // Registering comes before init, which may already ask for the recent list, so the reply finds
    // its target.
    for (uint16_t number : kRegistered)
        SocketManager::getInstance()->registerResponseObject(number, callfuncND_selector(QZ_LayerChatList::onServerMsgRecv),
                                                             this);
}

QZ_LayerChatList::~QZ_LayerChatList() {
    // The manager holds this window as a reply target, so the registration has to go before the
    // object does. It is skipped when the socket client is no longer alive.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // The edit box may outlive this window through another reference, so its pointer back to the
    // window is cleared before the release.
    if (m_pNodeEdit) m_pNodeEdit->setDelegate(nullptr);
    m_shown->release();
    engine::safeRelease(m_pBtnGog);
    engine::safeRelease(m_pBtnClose);
    engine::safeRelease(m_pSend);
    engine::safeRelease(m_pMenuEditor);
    engine::safeRelease(m_pMenuWorld);
    engine::safeRelease(m_pNodeChat);
    engine::safeRelease(m_pLabelMoney);
    engine::safeRelease(m_pMenuItem);
    engine::safeRelease(m_pGuildClicked);
    engine::safeRelease(m_pWorldClicked);
    engine::safeRelease(m_pNodeEdit);
}

bool QZ_LayerChatList::init(int channel) {
    if (!QZ_LayerWindow::init()) return false;
    // Any value other than kGuild opens the world channel, so m_channel holds one of two values
    // from here on.
    m_channel = channel == kGuild ? kGuild : kWorld;
    QZ_MessageBox3::addBackdrop(this, kBlockerPriority);
    // Reading the layout fills the m_p members through onAssignCCBMemberVariable. Whatever uses
    // them must come after this line, and tests for null because a name missing in the layout
    // leaves its member unset.
    QZ_LayoutFile::readInto(this, kLayout, this);
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // Below the chat level the edit box takes no touches and m_pMenuItem is enabled in its place;
    // from that level on it is the reverse. With a limit of 20, level 19 is still below and level
    // 20 may type.
    bool belowLimit = role->getLevel() < role->getRoleChatLimit();
    if (m_pNodeEdit) m_pNodeEdit->setTouchEnabled(!belowLimit);
    if (m_pMenuItem) m_pMenuItem->setEnabled(belowLimit);
    // The two amounts are added as 64-bit numbers: 2000000000 and 500000000 give 2500000000, which
    // a 32-bit int cannot hold.
    if (m_pLabelMoney) m_pLabelMoney->setString(std::to_string(static_cast<long long>(role->getGold()) + role->getGoldBoune()));
    m_scroll = ChatRows::addScroll(m_pNodeChat, this);
    // The manager remembers per channel whether the recent list was asked for, so reopening the
    // window shows the stored messages without a new request.
    bool asked = m_channel == kWorld ? chat()->getAskWorldRecentList() : chat()->getAskGuildRecentList();
    if (!asked) chat()->cs_talk_recent_list(static_cast<uint8_t>(m_channel));
    if (m_pWorldClicked) m_pWorldClicked->setZoomOnTouchDown(false);
    if (m_pGuildClicked) m_pGuildClicked->setZoomOnTouchDown(false);
    if (m_pNodeEdit) {
        m_pNodeEdit->setFontColor(engine::Color3B(255, 255, 255));
        m_pNodeEdit->setInputMode(engine::kEditBoxInputModeAny);
        m_pNodeEdit->setDelegate(this);
    }
    resetScrollView();
    onResetWnd();
    // Runs on every frame for as long as the window is active; tickCountdown returns at once while
    // no countdown is running.
    schedule(schedule_selector(QZ_LayerChatList::tickCountdown));
    return true;
}

bool QZ_LayerChatList::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pBtnGog", engine::ControlButton*, m_pBtnGog);
    QZ_BIND_MEMBER("m_pBtnClose", engine::ControlButton*, m_pBtnClose);
    QZ_BIND_MEMBER("m_pSend", engine::ControlButton*, m_pSend);
    QZ_BIND_MEMBER("m_pMenuEditor", engine::Menu*, m_pMenuEditor);
    QZ_BIND_MEMBER("m_pMenuWorld", engine::Menu*, m_pMenuWorld);
    QZ_BIND_MEMBER("m_pNodeChat", engine::Node*, m_pNodeChat);
    QZ_BIND_MEMBER("m_pLabelMoney", engine::LabelTTF*, m_pLabelMoney);
    QZ_BIND_MEMBER("m_pMenuItem", engine::MenuItemImage*, m_pMenuItem);
    QZ_BIND_MEMBER("m_pGuildClicked", engine::MenuItemImage*, m_pGuildClicked);
    QZ_BIND_MEMBER("m_pWorldClicked", engine::MenuItemImage*, m_pWorldClicked);
    QZ_BIND_MEMBER("m_pNodeEdit", engine::EditBox*, m_pNodeEdit);
    return false;
}

engine::SEL_MenuHandler QZ_LayerChatList::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                        const std::string& selectorName) {
    QZ_BIND_MENU("onSendTouch", QZ_LayerChatList::onSendTouch);
    QZ_BIND_MENU("onGuildClicked", QZ_LayerChatList::onGuildClicked);
    QZ_BIND_MENU("onWorldClicked", QZ_LayerChatList::onWorldClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerChatList::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_CONTROL("onCommitClicked", QZ_LayerChatList::onCommitClicked);
    QZ_BIND_CONTROL("onBackClicked", QZ_LayerChatList::onBackClicked);
    QZ_BIND_CONTROL("onGogClicked", QZ_LayerChatList::onGogClicked);
    return nullptr;
}

// Lower priorities get a touch first, so the controls at -71 must stay in front of the window's
// own blocker at -70, or it would take their touches. Both tabs are cleared before one is
// selected, which leaves a single tab lit whatever state a tap left them in.
void QZ_LayerChatList::onResetWnd() {
    setPriority(m_pMenuEditor, kControlPriority);
    setPriority(m_pMenuWorld, kControlPriority);
    setPriority(m_pBtnGog, kControlPriority);
    setPriority(m_pBtnClose, kControlPriority);
    setPriority(m_pSend, kControlPriority);
    setPriority(m_pNodeEdit, kControlPriority);
    if (m_pWorldClicked) m_pWorldClicked->unselected();
    if (m_pGuildClicked) m_pGuildClicked->unselected();
    engine::MenuItemImage* tab = m_channel == kGuild ? m_pGuildClicked : m_pWorldClicked;
    if (tab) tab->selected();
}

// Starts from an empty list and copies the channel's messages in the manager's order, leaving out
// gagged senders. A channel without a list gives no rows. The gag test is made only here, so a
// change of the gag list shows in the rows at the next call.
void QZ_LayerChatList::resetScrollView() {
    m_shown->removeAllObjects();
    QZ_ChatDataManager* manager = chat();
    if (engine::Array* list = manager->listOf(static_cast<uint8_t>(m_channel)))
        for (engine::Ref* o : *list)
            if (!manager->isCheckIsInGAG(static_cast<QZ_ChatData*>(o)->getName())) m_shown->addObject(o);
    resetScrollViewData();
}

// One row per shown message, tagged with its index, stacked from the top of the content down.
void QZ_LayerChatList::resetScrollViewData() {
    if (!m_scroll || !m_pNodeChat) return;
    ChatRows::stack(m_scroll, m_pNodeChat->getContentSize(), m_shown);
    // Offset 0 shows the lower end of the content, where the newest row is. With 500 points of
    // rows in a view 300 high, the lowest 300 are seen and the older ones are reached by
    // scrolling.
    m_scroll->setContentOffset(engine::Point(0, 0));
}

void QZ_LayerChatList::switchChannel(int channel) {
    if (channel != m_channel) {
        bool asked = channel == kWorld ? chat()->getAskWorldRecentList() : chat()->getAskGuildRecentList();
        if (!asked) chat()->cs_talk_recent_list(static_cast<uint8_t>(channel));
        // The channel must change before the rebuild, since resetScrollView picks the list by
        // m_channel.
        m_channel = channel;
        resetScrollView();
    }
    // Also needed when the open tab is tapped again: the tap can change the look of the tab, and
    // onResetWnd sets it right.
    dirty();
}

void QZ_LayerChatList::onWorldClicked(engine::Ref*) { switchChannel(kWorld); }

void QZ_LayerChatList::onGuildClicked(engine::Ref*) { switchChannel(kGuild); }

void QZ_LayerChatList::onSendTouch(engine::Ref*) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    if (role->getLevel() < role->getRoleChatLimit()) {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_Format::fillKey("10000666", static_cast<int>(role->getRoleChatLimit())).c_str());
        return;
    }
    if (!m_pNodeEdit) return;
    m_pNodeEdit->openKeyboard();
    m_pNodeEdit->setPlaceHolder(QZ_TextMgr::getText("10000667").c_str());
}

void QZ_LayerChatList::editBoxEditingDidEnd(engine::EditBox* box) { ChatRows::dropNarrowSpaces(box); }

// The word filter changes the text in place and the result goes back into the box, so the player
// sees what will be sent. The empty test follows the filter and so also catches text the filter
// emptied. A refused text stays in the box to be edited.
void QZ_LayerChatList::onCommitClicked(engine::Ref*, unsigned int) {
    if (!m_pNodeEdit) return;
    std::string text = m_pNodeEdit->getText();
    QZ_DirtyWordsCheck::getInstance()->replaceDirtys(text);
    m_pNodeEdit->setText(text);
    if (text.empty()) {
        toastKey("10000663");
        return;
    }
    // The reply carries only a result and a channel, so the text is kept here for addOwnLine.
    m_lastSent = text;
    // A clan of 0 means no guild, and the guild channel is refused here without asking the server.
    if (m_channel == kGuild && QZ_RoleData::getInstance()->getClan() == 0) {
        toastKey("10000664");
        return;
    }
    if (!PlatformHelper::safeContentChect(text)) {
        toastKey("50000131");
        return;
    }
    if (m_channel == kGuild) chat()->cs_talk_guild(text);
    else chat()->cs_talk_world(text);
}

void QZ_LayerChatList::onBackClicked(engine::Ref*, unsigned int) { popLayer(false); }

void QZ_LayerChatList::onGogClicked(engine::Ref*, unsigned int) {
    if (QZ_LayerGagList* list = QZ_LayerGagList::create()) pushLayer(list, false);
}

bool QZ_LayerChatList::dragging() const { return m_scroll && m_scroll->isDragging(); }

// Begins the lock after a send. An interval of 10 gives 10000 ms and the title "10秒". With no
// interval, or one of 0, the button stays usable. The disabled button is what holds back the next
// send, as onCommitClicked does not look at m_countdown.
void QZ_LayerChatList::startCountdown() {
    QZ_ChatInterval* interval = chat()->getChatIntervalInstance();
    m_countdown = interval ? interval->getInterval() * 1000 : 0;
    if (!m_pSend || m_countdown <= 0) return;
    m_pSend->setEnabled(false);
    m_pSend->setTitleForState(QZ_Format::fill(kSecondsFormat, m_countdown / 1000), engine::ControlState::Disabled);
}

void QZ_LayerChatList::tickCountdown(float dt) {
    if (m_countdown < 1) return;
    // A frame of 0.25 s takes 10000 down to 9750, and whole division shows "9秒"; during the last
    // second the title reads "0秒". The value may end below 0, which the first test treats as
    // finished.
    m_countdown -= static_cast<int32_t>(dt * 1000);
    if (!m_pSend) return;
    if (m_countdown > 0) {
        m_pSend->setTitleForState(QZ_Format::fill(kSecondsFormat, m_countdown / 1000), engine::ControlState::Disabled);
        return;
    }
    m_pSend->setTitleForState(QZ_TextMgr::getText("10000668"), engine::ControlState::Normal);
    m_pSend->setEnabled(true);
}

// The own line of a sent world message, listed at once (the server's echo is dropped); it goes
// by the channel of the reply, so a tab switched while the send was on its way does not misfile it.
void QZ_LayerChatList::addOwnLine(uint8_t channel) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    QZ_ChatData* own = QZ_ChatData::create();
    own->setChannel(channel);
    own->setName(role->getName());
    own->setText(m_lastSent);
    own->setTitle(role->getTitle());
    own->setTime(SocketClient::getInstance()->getServerTime());
    own->setRoleID(static_cast<uint32_t>(role->getUID()));
    own->setGuildJob(0);
    // The line must be stored first, because the rebuild below reads the manager's list and not
    // this object.
    chat()->appendMessage(own);
    if (channel != m_channel) return;
    // While the player drags, a list still under kListCapacity is left alone, since a rebuild
    // would throw the view back to the bottom. The line is stored and appears with the next
    // rebuild.
    if (m_shown->count() >= kListCapacity || !dragging()) resetScrollView();
}

// 12602: u8 result, u8 channel; 12603: a message (stored by the manager); 12607: the gag list
// (stored by the manager); 12609: u8 channel, u16 n, n messages.
void QZ_LayerChatList::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(response, number);
    if (!buffer) return;
    ReplyReader r(buffer);
    switch (number) {
        case kTalkReply: {
            uint8_t result = 0, channel = 0;
            r.u8(result);
            r.u8(channel);
            if (result == 1) {
                if (m_pNodeEdit) m_pNodeEdit->setText("");
                // Only world messages get an own line here; a guild message is not added by this
                // reply.
                if (channel == kWorld) addOwnLine(channel);
            }
            // Runs for a refused message too, so a failed send also locks the button for the
            // interval.
            startCountdown();
            break;
        }
        case kTalkPush: {
            engine::Array* list = chat()->listOf(static_cast<uint8_t>(m_channel));
            engine::Ref* newest = list ? list->lastObject() : nullptr;
            if (m_shown->count() == 0) {
                resetScrollView();
                dirty();
            } else if (newest == m_shown->lastObject()) {
                if (!dragging()) resetScrollView();
            } else {
                resetScrollView();
                dirty();
            }
            break;
        }
        case kGagListReply: dirty(); break;
        case kRecentListReply:
            QZ_Message::sharedQZ_Message()->removeALLMessage();
            // The manager has to store the list from this reply before the rebuild, which reads it
            // back from there.
            chat()->sc_talk_recent_list(r);
            resetScrollView();
            dirty();
            break;
        default: break;
    }
}
