/*
 * Carries a share from the confirm button to the reward. Confirm hands the shown text to the
 * chat-app manager, which knows this popup from the constructor on; onSuccess then sends the
 * request to the game server, and the reply comes back through onServerMsgRecv to sc_share_reward.
 * That last step either shows the rewards over the popup or closes it. The destructor undoes the
 * links the constructor made, so the two must be kept in step.
 */
#include "SinaWeibo/QZ_LayerWeiboShare.h"

#include "Common/QZ_WeChatManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "SinaWeibo/WeiboIds.h"
#include "SinaWeibo/WeiboManager.h"
#include "engine/Actions.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace {
void toast(const char* text) { QZ_Message::sharedQZ_Message()->showMessage(text); }
}  // namespace

QZ_LayerWeiboShare* QZ_LayerWeiboShare::create() {
    QZ_LayerWeiboShare* popup = new QZ_LayerWeiboShare();
    return engine::autoreleasedIfInit(popup, popup->init());
}

// Both links are made before init runs, so they exist even if init fails; the destructor then
// takes them down again.
QZ_LayerWeiboShare::QZ_LayerWeiboShare() {
    QZ_WeChatManager::getInstance()->setShareWindow(this);
    SocketManager::getInstance()->registerResponseObject(
        weibo_ids::kShareReply, callfuncND_selector(QZ_LayerWeiboShare::onServerMsgRecv), this);
}

// Each link is cleared only while it still names this popup, so a popup that outlived another
// never unhooks the newer one.
QZ_LayerWeiboShare::~QZ_LayerWeiboShare() {
    engine::safeRelease(m_title);
    engine::safeRelease(text_message);
    engine::safeRelease(m_onOk);
    engine::safeRelease(m_onCancel);
    // The reply registration is dropped only while the socket client is alive, so teardown in
    // another order does not go through the manager after the client has gone.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterResponseObject(weibo_ids::kShareReply, this);
    if (WeiboManager::exists() && WeiboManager::getInstance()->getDelegate() == this)
        WeiboManager::getInstance()->setDelegate(nullptr);
    if (QZ_WeChatManager::exists() && QZ_WeChatManager::getInstance()->getShareWindow() == this)
        QZ_WeChatManager::getInstance()->setShareWindow(nullptr);
}

bool QZ_LayerWeiboShare::init() {
    if (!QZ_LayerWindow::init()) return false;
    setTouchPriority(kTouchPriority);
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

bool QZ_LayerWeiboShare::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    // The window base class is offered the name first, then the members of this popup.
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_title", engine::LabelTTF*, m_title);
    QZ_BIND_MEMBER("text_message", engine::LabelTTF*, text_message);
    QZ_BIND_MEMBER("m_onOk", engine::ControlButton*, m_onOk);
    QZ_BIND_MEMBER("m_onCancel", engine::ControlButton*, m_onCancel);
    return false;
}

// The layout's buttons are controls, so no menu selector is resolved here.
engine::SEL_MenuHandler QZ_LayerWeiboShare::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerWeiboShare::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_CONTROL("onConfirmClicked", QZ_LayerWeiboShare::onConfirmClicked);
    QZ_BIND_CONTROL("onBackClicked", QZ_LayerWeiboShare::onBackClicked);
    return nullptr;
}

// A null text keeps the previous one, while an empty text replaces it. The copy in m_text is kept
// even without a label.
void QZ_LayerWeiboShare::setString(const char* text, const char*) {
    if (text) {
        m_text = text;
        if (text_message) text_message->setString(m_text);
    }
    m_relay.clear();
}

// Reads the label first, so what is posted is what the player sees; m_text stands in when no label
// was bound.
std::string QZ_LayerWeiboShare::getShownText() const { return text_message ? text_message->getString() : m_text; }

// The lock holds for 3 s whatever the chat app answers; the post goes to the timeline.
void QZ_LayerWeiboShare::onConfirmClicked(engine::Ref*, unsigned int) {
    if (m_confirmLocked) return;
    // Locked before the send, so a second press during it returns at the check above. The unlock
    // is an action on this popup and therefore runs only while the popup's actions run.
    m_confirmLocked = true;
    runAction(engine::Sequence::create(engine::DelayTime::create(kConfirmLockSeconds),
                                       engine::CallFunc::create(this, callfunc_selector(QZ_LayerWeiboShare::onUnlock))));
    QZ_WeChatManager::getInstance()->sendText(getShownText(), QZ_WeChatManager::kSceneTimeline);
}

void QZ_LayerWeiboShare::onUnlock() { m_confirmLocked = false; }

void QZ_LayerWeiboShare::onBackClicked(engine::Ref*, unsigned int) { popLayer(false); }

void QZ_LayerWeiboShare::popSelf() { popLayer(false); }

// 11812: u16 share kind; the game's share buttons leave the kind at 0, which sends the level.
void QZ_LayerWeiboShare::onSuccess() {
    // A kind of 2 is sent as 2; a kind of 0 for a role of level 35 is sent as 35. The level is
    // read when the post succeeds, not when the popup opens.
    uint16_t kind = m_type ? m_type : QZ_RoleData::getInstance()->getLevel();
    engine::log("Send proto:%d", weibo_ids::kShareRequest);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* request = client->newRequest(weibo_ids::kShareRequest);
    // The body must be written between newRequest and sendRequest, as one 16-bit value.
    request->getBuffer()->WriteUINT16(kind);
    client->sendRequest(request);
}

// The popup is closed last, after the toast has been handed to the shared message object, which
// does not belong to this popup.
void QZ_LayerWeiboShare::onFail() {
    toast("分享失败");
    popLayer(false);
}

bool QZ_LayerWeiboShare::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    m_relay.began({m_onOk, m_onCancel}, touch, event);
    // Claims each touch, on a button or not, so the relay also gets its moves and its end.
    return true;
}

void QZ_LayerWeiboShare::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    m_relay.moved({m_onOk, m_onCancel}, touch, event, this);
}

void QZ_LayerWeiboShare::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    m_relay.ended({m_onOk, m_onCancel}, touch, event, this);
}

void QZ_LayerWeiboShare::ccTouchCancelled(engine::Touch* touch, engine::Event* event) {
    m_relay.cancelled({m_onOk, m_onCancel}, touch, event, this);
}

void QZ_LayerWeiboShare::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    SerBuffer* b = static_cast<SocketResponse*>(response)->startReading(number);
    // The number read from the response is checked again, so any other message is ignored without
    // touching its body.
    if (number == weibo_ids::kShareReply) sc_share_reward(b);
}

// 11813: u8 result; when 1: u16 count, then that many reward blocks. Result 1 keeps the popup
// (under the reward popup when something came); 2 (shared before), 3 (nothing to share) and any
// other value close it after the toast.
void QZ_LayerWeiboShare::sc_share_reward(SerBuffer* b) {
    ReplyReader r(b);
    // Clears the messages on show before any toast of this reply; done later, it would remove the
    // new toast as well.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint8_t result = 0;
    r.read(result);
    if (result != 1) {
        toast(result == 2 ? "不能重复分享" : result == 3 ? "没有可以分享的事件" : "分享成功");
        // Closing goes through an action instead of a direct call, so the popup is not popped
        // while this reply is still being handled.
        runAction(engine::CallFunc::create(this, callfunc_selector(QZ_LayerWeiboShare::popSelf)));
        return;
    }
    uint16_t count = 0;
    r.read(count);
    // The announced count is limited using the size of an empty block, the least a block can take,
    // before the loop relies on it.
    count = static_cast<uint16_t>(r.bounded(count, QZ_RewardData::kEmptyBlockBytes));
    engine::Array* values = engine::Array::create();
    // Stops early once the reader fails, keeping the values gathered so far. All blocks add to the
    // same array, so the reward popup shows them together.
    for (uint16_t i = 0; i < count && r.ok(); ++i)
        if (QZ_RewardData* block = QZ_RewardData::create(r)) block->convert2TemplateValueArray(values);
    // A count of 0 is still a success: no reward popup opens and only the toast below appears.
    if (count > 0) {
        if (QZ_LayerRewardMore* rewards = QZ_LayerRewardMore::create(values, 0)) {
            pushLayer(rewards, false);
            // The z-order is set after the push, since the rewards must already be a child to be
            // reordered; the sort then applies it at once.
            reorderChild(rewards, kRewardZOrder);
            sortAllChildren();
        }
    }
    toast("分享成功");
}
