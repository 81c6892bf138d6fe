/*
 * Keeps which microblog service is bound and carries logins, logouts and shares between the game
 * and the shell. A login call notes its service in m_pendingKind and returns; the shell's later
 * report arrives in one of the on... methods, which stores the service under LastWeiboType,
 * refreshes the delegate window and may request the binding reward. The server's answer to that
 * request comes in through onServerMsgRecv. The service texts are read once on construction, while
 * the share texts are read from their file on each request.
 */
#include "SinaWeibo/WeiboManager.h"

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/ShellCallHelper.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_Message.h"
#include "SinaWeibo/QZ_LayerWeiboShare.h"
#include "SinaWeibo/WeiboIds.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace {

constexpr const char* kShellClass = "WeiboManager";
constexpr const char* kAccessor = "instance";
constexpr const char* kConfigFile = "xml/weiboconfig.xml";
constexpr const char* kShareTextFile = "xml/role_weibo.xml";

engine::SettingsStore* settings() { return engine::SettingsStore::getInstance(); }

void toast(const char* text) { QZ_Message::sharedQZ_Message()->showMessage(text); }

// The first child element of that name whose first attribute reads as the number.
xmlNode* numberedBlock(xmlNode* parent, const char* name, int number) {
    for (xmlNode* block : QZ_XmlElements(parent, name)) {
        QZ_XmlAttrCursor c(block);
        // An element without attributes has no number to compare, so it is passed over and cannot
        // match as 0.
        if (c.done()) continue;
        int value = 0;
        c.read(value);
        if (value == number) return block;
    }
    return nullptr;
}

// The four texts of one service, in the element's attribute order.
void readService(xmlNode* block, const char* name, std::string& key, std::string& secret, std::string& url,
                 std::string& title) {
    for (xmlNode* service : QZ_XmlElements(block, name)) {
        QZ_XmlAttrCursor c(service);
        c.take("appkey", key);
        c.take("secret", secret);
        c.take("url", url);
        c.take("name", title);
        // Leaves after the first element of that name; later ones are ignored. If there is none,
        // the four strings keep what they held.
        return;
    }
}

}  // namespace

WeiboManager* WeiboManager::m_pSharedManager = nullptr;

WeiboManager* WeiboManager::getInstance() {
    if (!m_pSharedManager) m_pSharedManager = new WeiboManager();
    return m_pSharedManager;
}

void WeiboManager::destroy() { engine::safeRelease(m_pSharedManager); }

bool WeiboManager::exists() { return m_pSharedManager != nullptr; }

WeiboManager::WeiboManager() {
    // The registration names this object as its target, which is what lets the destructor withdraw
    // it by target alone.
    SocketManager::getInstance()->registerResponseObject(weibo_ids::kBindReply,
                                                         callfuncND_selector(WeiboManager::onServerMsgRecv), this);
    loadConfig();
}

WeiboManager::~WeiboManager() {
    // The socket manager is only reached for while the socket client is alive. If the client has
    // gone first, as can happen at shutdown, the registration is left as it is.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
}

// Nothing of what is read is logged: the texts are the services' credentials.
void WeiboManager::loadConfig() {
    QZ_XmlDoc doc = QZ_XmlReader::load(kConfigFile);
    xmlNode* block = numberedBlock(QZ_XmlReader::root(doc), "platform", m_platformIndex);
    // Without a matching block the texts stay as they were: empty after construction, or the
    // earlier values if loadConfig is called again.
    if (!block) return;
    readService(block, "sina", m_sinaAppKey, m_sinaAppSecret, m_sinaURL, m_sinaName);
    readService(block, "tc", m_tcAppKey, m_tcAppSecret, m_tcURL, m_tcName);
}

const std::string& WeiboManager::getRandmessage(int index, int kind) {
    // Set before the first exit so that each failing path returns the single space. The result is
    // a reference to this member, so the next call overwrites it; copy the text if it must last
    // longer.
    m_shareText = " ";
    // These kinds count from 0 and differ from the stored service type: Tencent is 1 here but 2 in
    // LastWeiboType. Passing getWeiboType() straight in would pick the wrong service's text.
    const char* attr = kind == 0 ? "sina" : kind == 1 ? "tc" : nullptr;
    if (!attr || index < 0) return m_shareText;
    QZ_XmlDoc doc = QZ_XmlReader::load(kShareTextFile);
    xmlNode* block = numberedBlock(QZ_XmlReader::root(doc), "weibos", m_platformIndex);
    int at = 0;
    for (xmlNode* entry : QZ_XmlElements(block, "weibo")) {
        // The counter advances on each entry, matching or not. For index 2 it compares 0, 1 and 2,
        // so the third "weibo" element is used; an index past the end leaves the space.
        if (at++ != index) continue;
        std::string text;
        if (QZ_XmlAttrCursor::find(entry, attr, text)) m_shareText = text;
        break;
    }
    return m_shareText;
}

int WeiboManager::getWeiboType() const { return settings()->getIntegerForKey(weibo_ids::kLastWeiboType); }

void WeiboManager::lastUserCheck(const std::string& account) {
    // The old name must be read before the new one is written, or the comparison below would
    // always find them equal.
    std::string last = settings()->getStringForKey(weibo_ids::kLastLogin);
    settings()->setStringForKey(weibo_ids::kLastLogin, account);
    if (account == last) return;
    // The type is fetched before it is cleared below, because it decides which of the two counters
    // goes back to 0. The other counter keeps its value.
    int kind = getWeiboType();
    if (kind == weibo_ids::kSina) weibo_oc = 0;
    if (kind == weibo_ids::kTencent) bo_oc = 0;
    settings()->setIntegerForKey(weibo_ids::kLastWeiboType, 0);
    settings()->flush();
}

void WeiboManager::setDelegate(QZ_LayerWindow* window) { m_delegate = window; }

// The answer matters for the "()Z" methods, whose callers return it; the "()V" callers drop it.
// Both go through here for the log lines around the call, which show whether the shell call came
// back.
bool WeiboManager::markedCall(const char* name, const char* method, const char* signature) {
    engine::log("%s 1", name);
    bool answer = ShellCallHelper::getInstance()->callInstance(kShellClass, kAccessor, method, signature).b;
    engine::log("%s 2", name);
    return answer;
}

void WeiboManager::sinaLogin() {
    // Set before the shell is called, because onLoginSuccess is not told which service succeeded
    // and stores this value as the bound one.
    m_pendingKind = weibo_ids::kSina;
    markedCall("WeiboManager::sinaLogin", "loginSina", "()V");
}

void WeiboManager::tcLogin() {
    m_pendingKind = weibo_ids::kTencent;
    markedCall("WeiboManager::tcLogin", "login", "()V");
}

// The shell reports the result through its logout entry point.
void WeiboManager::sinaLogout() {
    m_pendingKind = weibo_ids::kSina;
    markedCall("WeiboManager::sinaLogout", "logSinaOut", "()V");
}

// The Tencent service logs out at once, without a report.
void WeiboManager::tcLogout() {
    markedCall("WeiboManager::tcLogout", "logout", "()V");
    // Called directly because no report will follow. It clears the stored type and refreshes the
    // delegate window before tcLogout returns.
    onLogOutSuccess();
}

bool WeiboManager::isSinaAuthorizeExpired() {
    return markedCall("WeiboManager::isSinaAuthorizeExpired", "isSinaAuthorExpired", "()Z");
}

bool WeiboManager::isTCAuthorizeExpired() {
    return markedCall("WeiboManager::isTCAuthorizeExpired", "isAuthorizeExpired", "()Z");
}

void WeiboManager::postWithStringAndImage(const std::string& text, const std::string&) {
    ShellCallHelper::getInstance()->callInstance(kShellClass, kAccessor, "sendSinaMessage", "(Ljava/lang/String;)V",
                                                 {text});
}

void WeiboManager::postWithStringAndImageTC(const std::string& text, const std::string&) {
    ShellCallHelper::getInstance()->callInstance(kShellClass, kAccessor, "sendMessage", "(Ljava/lang/String;)V",
                                                 {text});
}

void WeiboManager::postSMS(const std::string& text) {
    engine::log("test1");
    ShellCallHelper::getInstance()->callInstance(kShellClass, kAccessor, "postSMS", "(Ljava/lang/String;)V", {text});
    engine::log("test3");
    engine::log("test4");
}

void WeiboManager::onLoginSuccess() {
    toast("登录成功");
    // Stored before the window is refreshed, since onResetWnd reads the type back from the
    // settings. After tcLogin the pending kind is 2, so LastWeiboType becomes 2 and the window
    // shows Tencent's state.
    settings()->setIntegerForKey(weibo_ids::kLastWeiboType, m_pendingKind);
    settings()->flush();
    // The delegate is a weak reference, so a window closed while the shell was busy gives null
    // here and the binding is still stored.
    if (QZ_LayerWindow* window = m_delegate.get()) window->onResetWnd();
    // The reward is requested only while the role data does not yet say that a microblog is bound,
    // so logging in again later does not ask for it.
    if (!QZ_RoleData::getInstance()->getisBindWeibo()) cs_invite_bind_weibo();
}

void WeiboManager::onLoginFail() { toast("微博登录失败"); }

void WeiboManager::onLogOutSuccess() {
    toast("解除绑定成功");
    // The type has to be 0 before the refresh below, which then shows the not-logged-in node
    // without asking the shell about expiry.
    settings()->setIntegerForKey(weibo_ids::kLastWeiboType, 0);
    settings()->flush();
    if (QZ_LayerWindow* window = m_delegate.get()) window->onResetWnd();
    m_pendingKind = 0;
}

void WeiboManager::onLogOutFail() { toast("解除绑定失败"); }

// A share popup as delegate takes the result; otherwise the toast says it.
void WeiboManager::shareResult(bool success, const char* text) {
    // The cast gives null both for no delegate and for another kind of window, such as the
    // settings unit, and both end in the toast. A popup is told success or failure but not the
    // text, so a repeated share looks to it like any other failure.
    if (auto* popup = dynamic_cast<QZ_LayerWeiboShare*>(m_delegate.get())) {
        if (success)
            popup->onSuccess();
        else
            popup->onFail();
        return;
    }
    toast(text);
}

void WeiboManager::onShareSuccess() { shareResult(true, "分享成功"); }
void WeiboManager::onShareFail() { shareResult(false, "分享失败"); }
void WeiboManager::onShareFail2() { shareResult(false, "重复分享"); }
void WeiboManager::onShareFail(const std::string& text) { shareResult(false, text.c_str()); }

void WeiboManager::cs_invite_bind_weibo() { sendEmptyRequest(weibo_ids::kBindRequest); }

// 11811: u8 result. The toast does not depend on the result.
void WeiboManager::sc_invite_bind_weibo(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    r.read(result);
    engine::log("sc_invaite_bind_weibo result :%d", result);
    toast("微博绑定成功，奖品已经发放到邮箱！");
}

void WeiboManager::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    SerBuffer* b = static_cast<SocketResponse*>(response)->startReading(number);
    // The number comes out of startReading, which also yields the buffer to read from. Other
    // numbers are ignored.
    if (number == weibo_ids::kBindReply) sc_invite_bind_weibo(b);
}
