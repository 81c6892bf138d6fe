/*
 * Draws the war's message screen from what QZ_QZWarData stores and hands it the player's line for
 * sending. onServerMsgRecv empties the edit box after an accepted send and calls dirty() for the
 * other registered messages. onResetWnd fills the one view that m_tab picks: rebuildChat for the
 * talk, or the joined notices in m_box. m_shown carries items and rows from one rebuild to the
 * next, so an entry that leaves it must pass through release() or be handed on to the new map.
 */
#include "Game/CityWar/QZ_LayerQZWarMessage.h"

#include <algorithm>
#include <vector>

#include "Common/PlatformHelper.h"
#include "Common/QZ_DirtyWordsCheck.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/Util.h"
#include "Game/CityWar/QZWarMessages.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Social/ChatRows.h"
#include "Game/Social/QZ_ChatData.h"
#include "Game/Social/QZ_NodeChatInformation.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/RichBox.h"
#include "engine/Array.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/ScrollView.h"
#include "engine/TextFieldTTF.h"

namespace {
// The constructor and the destructor both walk this list, so a number added here is registered and
// unregistered alike.
const uint16_t kReplies[] = {QZWarMsg::kMsgNewReply, QZWarMsg::kTalkPush, QZWarMsg::kTalkSendReply};
constexpr uint8_t kChannel = 1;
constexpr int kBoxPriority = -1;
QZ_QZWarData* war() { return QZ_QZWarData::getInstance(); }
void toastKey(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
}  // namespace

QZ_LayerQZWarMessage* QZ_LayerQZWarMessage::create() {
    auto* screen = new QZ_LayerQZWarMessage();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerQZWarMessage::QZ_LayerQZWarMessage() : m_items(engine::Array::create()) {
    m_items->retain();
    war()->cs_alliance_talk_enter(kChannel);
    for (uint16_t n : kReplies)
        SocketManager::getInstance()->registerResponseObject(
            n, callfuncND_selector(QZ_LayerQZWarMessage::onServerMsgRecv), this);
}

QZ_LayerQZWarMessage::~QZ_LayerQZWarMessage() {
    // getInstance() is reached only while both the socket client and the manager exist; otherwise
    // the unregistering is skipped.
    if (SocketClient::isAlive() && SocketManager::exists())
        for (uint16_t n : kReplies) SocketManager::getInstance()->unregisterResponseObject(n, this);
    for (auto& kept : m_shown) release(kept.second);
    m_items->release();
    // This class calls no retain() on m_scroll or m_box, so they are absent from these releases;
    // the node tree holds them.
    engine::safeRelease(m_pMenuItemChat);
    engine::safeRelease(m_pMenuItemNotify);
    engine::safeRelease(m_pNodeChat);
    engine::safeRelease(m_pSend);
    engine::safeRelease(m_pEditChat);
    engine::safeRelease(m_pMenuEditor);
    engine::safeRelease(m_pMenuItem);
}

bool QZ_LayerQZWarMessage::init() {
    if (!QZ_LayerWindow::init()) return false;
    // The layout has to be read first: m_pNodeChat, m_pEditChat and m_pMenuItem are null until it
    // binds them, and the scroll and the rich box are built on m_pNodeChat.
    QZ_LayoutFile::readInto(this, kLayout, this);
    m_scroll = ChatRows::addScroll(m_pNodeChat, this);
    if (m_scroll) {
        m_scroll->setSwallowsTouches(false);
        m_box = RichBox::create();
        m_box->setTouchPriority(kBoxPriority);
        m_pNodeChat->addChild(m_box);
    }
    if (m_pEditChat) {
        m_pEditChat->setFontColor(engine::Color3B(255, 255, 255));
        m_pEditChat->setInputMode(engine::kEditBoxInputModeAny);
        m_pEditChat->setDelegate(this);
        m_pEditChat->setPlaceHolder(QZ_TextMgr::getText("10000667").c_str());
        m_pEditChat->setTouchEnabled(true);
    }
    if (m_pMenuItem) m_pMenuItem->setEnabled(false);
    m_tab = kChat;
    // Draws at once from the talk already stored, without waiting for a reply; the request below
    // brings the notices later.
    onResetWnd();
    war()->cs_alliance_msg_new();
    return true;
}

bool QZ_LayerQZWarMessage::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pMenuItemChat", engine::MenuItemImage*, m_pMenuItemChat);
    QZ_BIND_MEMBER("m_pMenuItemNotify", engine::MenuItemImage*, m_pMenuItemNotify);
    QZ_BIND_MEMBER("m_pNodeChat", engine::Node*, m_pNodeChat);
    QZ_BIND_MEMBER("m_pSend", engine::ControlButton*, m_pSend);
    QZ_BIND_MEMBER("m_pEditChat", engine::EditBox*, m_pEditChat);
    QZ_BIND_MEMBER("m_pMenuEditor", engine::Menu*, m_pMenuEditor);
    QZ_BIND_MEMBER("m_pMenuItem", engine::MenuItemImage*, m_pMenuItem);
    return false;
}

engine::SEL_MenuHandler QZ_LayerQZWarMessage::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onChatClicked", QZ_LayerQZWarMessage::onChatClicked);
    QZ_BIND_MENU("onNotifyClicked", QZ_LayerQZWarMessage::onNotifyClicked);
    QZ_BIND_MENU("onSendTouch", QZ_LayerQZWarMessage::onSendTouch);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerQZWarMessage::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerQZWarMessage::onCloseClick);
    QZ_BIND_CONTROL("onCommitClicked", QZ_LayerQZWarMessage::onCommitClicked);
    return nullptr;
}

void QZ_LayerQZWarMessage::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    if (m_pMenuItemChat) m_pMenuItemChat->unselected();
    if (m_pMenuItemNotify) m_pMenuItemNotify->unselected();
    show(m_scroll, false);
    show(m_box, false);
    if (m_tab == kChat) {
        if (m_pMenuItemChat) m_pMenuItemChat->selected();
        show(m_scroll, true);
        rebuildChat();
        return;
    }
    if (m_pMenuItemNotify) m_pMenuItemNotify->selected();
    show(m_box, true);
    std::string text;
    // Type 2 notices come first, then the others. The line break goes in front of a text only when
    // something is already there, so A and B become A, a break, B, and empty texts at the start
    // add no blank line.
    for (const auto* list : {&war()->getMsgType2(), &war()->getMsgOther()})
        for (const p_alliance_msg& m : *list) text += (text.empty() ? "" : "\n") + m.text;
    Util::setRbfText(m_box, text, true);
}

// Gives back both references of an entry. The row leaves its parent while this reference still
// keeps it alive, and goes before the item it was created from. Resetting the entry to nulls makes
// a second call do nothing.
void QZ_LayerQZWarMessage::release(Shown& shown) {
    if (shown.row) {
        shown.row->removeFromParentAndCleanup(true);
        shown.row->release();
    }
    if (shown.item) shown.item->release();
    shown = Shown();
}

// Stored ids only, ascending, between the channel's low and high ids. Ids whose message is the
// one already shown keep their item and row.
void QZ_LayerQZWarMessage::rebuildChat() {
    // The array drops its references here, but the items survive through the retain held by
    // m_shown, so they can be compared and reused below.
    m_items->removeAllObjects();
    std::map<uint32_t, Shown> shown;
    if (const p_alliance_channel* channel = war()->getChatData(kChannel)) {
        // Stored ids 3, 5 and 9 with low_id 4 and high_id 9 give 5 and 9: lower_bound skips the 3,
        // and gaps between ids need no handling.
        for (auto it = channel->msgs.lower_bound(channel->low_id); it != channel->msgs.end() && it->first <= channel->high_id;
             ++it) {
            const p_alliance_talk_msg& m = it->second;
            Shown entry;
            auto known = m_shown.find(it->first);
            if (known != m_shown.end()) {
                const QZ_ChatData* was = known->second.item;
                if (was->getName() == m.name && was->getText() == m.msg && was->getTime() == m.time) {
                    // Ownership moves with the copied pointers. Erasing the old entry keeps the
                    // cleanup loop further down from releasing an item and row that are still in
                    // use.
                    entry = known->second;
                    m_shown.erase(known);
                }
            }
            if (!entry.item) {
                entry.item = QZ_ChatData::create();
                entry.item->retain();
                entry.item->setName(m.name);
                entry.item->setText(m.msg);
                entry.item->setTime(m.time);
                entry.item->setChannel(kChannel);
                entry.item->setTitle(0);
                entry.item->setRoleID(0);
            }
            m_items->addObject(entry.item);
            shown.emplace_hint(shown.end(), it->first, entry);
        }
    }
    // What is left in m_shown has either dropped out of the id range or changed its name, text or
    // time; its old row goes away before the new ones are placed.
    for (auto& gone : m_shown) release(gone.second);
    m_shown.swap(shown);
    // Without a scroll no rows are made, but the items are already up to date for getItems().
    if (!m_scroll || !m_pNodeChat) return;
    std::vector<QZ_NodeChatInformation*> rows;
    rows.reserve(m_shown.size());
    int index = 0;
    for (auto& kept : m_shown) {
        Shown& entry = kept.second;
        if (!entry.row) {
            entry.row = QZ_NodeChatInformation::create(entry.item);
            if (entry.row) entry.row->retain();
        }
        if (entry.row) {
            // The tag is the position among all shown messages. index also advances when a row
            // could not be created, so tags still match the positions in m_items while rows is
            // shorter.
            entry.row->setTag(index);
            rows.push_back(entry.row);
        }
        ++index;
    }
    engine::Size area = m_pNodeChat->getContentSize();
    engine::log("m_pNodeChat www:::%f   hhh:%f", area.width, area.height);
    // Longer than the area: the end (the newest lines) shows.
    if (ChatRows::place(m_scroll, area, rows) > area.height) m_scroll->setContentOffset(engine::Point(0, 0));
}

void QZ_LayerQZWarMessage::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    if (number == QZWarMsg::kTalkSendReply) {
        ReplyReader r(buffer);
        uint8_t result = 0;
        if (r.u8(result) && result == 1 && m_pEditChat) m_pEditChat->setText("");
        return;
    }
    dirty();
}

void QZ_LayerQZWarMessage::selectTab(int tab) {
    m_tab = tab;
    dirty();
}
void QZ_LayerQZWarMessage::onChatClicked(engine::Ref*) { selectTab(kChat); }
void QZ_LayerQZWarMessage::onNotifyClicked(engine::Ref*) { selectTab(kNotices); }
void QZ_LayerQZWarMessage::onSendTouch(engine::Ref*) { engine::log("QZ_LayerQZWarMessage::onSendTouch"); }
void QZ_LayerQZWarMessage::onCloseClick(engine::Ref*, unsigned int) { popLayer(false); }

void QZ_LayerQZWarMessage::onCommitClicked(engine::Ref*, unsigned int) {
    if (!m_pEditChat) return;
    std::string text = m_pEditChat->getText();
    // Filtering comes before the tests and its result is written back, so the player sees the text
    // that will be sent, and a line filtered down to nothing counts as empty.
    QZ_DirtyWordsCheck::getInstance()->replaceDirtys(text);
    m_pEditChat->setText(text);
    if (text.empty()) {
        toastKey("10000663");
        return;
    }
    if (!PlatformHelper::safeContentChect(text)) {
        toastKey("50000131");
        return;
    }
    war()->cs_alliance_talk_send(text, kChannel);
}

void QZ_LayerQZWarMessage::editBoxEditingDidEnd(engine::EditBox* box) { ChatRows::dropNarrowSpaces(box); }

bool QZ_LayerQZWarMessage::onTextFieldAttachWithIME(engine::TextFieldTTF*) {
    engine::log("QZ_LayerQZWarMessage::onTextFieldAttachWithIME");
    return false;
}

bool QZ_LayerQZWarMessage::onTextFieldDetachWithIME(engine::TextFieldTTF*) {
    if (m_pEditChat) m_pEditChat->setPlaceHolder(QZ_TextMgr::getText("10000662").c_str());
    return false;
}

// A newline is left to the default handling; an insertion that would reach kMaxInputBytes is
// refused with "10000213".
bool QZ_LayerQZWarMessage::onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, int length) {
    if (!sender || !text || length < 0) return false;
    if (std::string(text, static_cast<size_t>(length)).find('\n') != std::string::npos) return false;
    // Sizes are in bytes. With 48 bytes present, a 3 byte insertion makes 51 and passes; with 49
    // it makes 52 and is refused.
    if (sender->getString().size() + static_cast<size_t>(length) >= kMaxInputBytes) {
        toastKey("10000213");
        return true;
    }
    return false;
}
