/*
 * Hands text and picture shares to the shell through ShellCallHelper and takes the outcome back in
 * onSendSuccess or onFail. Both kinds of send share one throttle and one stored scene. The
 * callbacks carry no detail of the send they answer, so success is judged by the scene stored
 * last. A registered share popup takes the outcome in place of the manager's own handling.
 */
#include "Common/QZ_WeChatManager.h"

#include <cmath>

#include "Common/QZ_Format.h"
#include "Common/QZ_LayerWebChatInvite.h"
#include "Common/QZ_TextMgr.h"
#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/SendRequest.h"
#include "Common/ShellCallHelper.h"
#include "Common/SocketClient.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "SinaWeibo/QZ_LayerWeiboShare.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/SettingsStore.h"

namespace {

constexpr const char* kShellClass = "WeChatSDkManager";
constexpr const char* kAccessor = "getInstance";
constexpr const char* kConfigFile = "xml/webchatconfig.xml";
constexpr int kConfigIndex = 3;

// The "appkeyid" of the first "platform" numbered kConfigIndex; "" when there is none. The
// "appkey" after it is read and dropped: the client has no use for the secret.
std::string configuredAppID(xmlNode* root) {
    for (xmlNode* platform : QZ_XmlElements(root, "platform")) {
        QZ_XmlAttrCursor c(platform);
        if (c.done()) continue;
        int index = 0;
        // The number comes from the first attribute, whatever its name. read leaves the cursor in
        // place, so next() must follow before the takes, and "appkeyid" is found only directly
        // after the number.
        c.read(index);
        if (index != kConfigIndex) continue;
        c.next();
        std::string id, secret;
        c.take("appkeyid", id);
        c.take("appkey", secret);
        return id;
    }
    return std::string();
}

}  // namespace

QZ_WeChatManager* QZ_WeChatManager::m_pSharedManager = nullptr;

QZ_WeChatManager* QZ_WeChatManager::getInstance() {
    if (!m_pSharedManager) m_pSharedManager = new QZ_WeChatManager();
    return m_pSharedManager;
}

void QZ_WeChatManager::destroyInstance() { engine::safeRelease(m_pSharedManager); }

bool QZ_WeChatManager::exists() { return m_pSharedManager != nullptr; }

const char* QZ_WeChatManager::defaultAppID() { return "wx0000000000000000"; }

// The creation stamps the send time, so a send within 4 s of it is dropped too.
QZ_WeChatManager::QZ_WeChatManager() : m_lastSendTime(nowSeconds()) {
    m_appID = engine::SettingsStore::getInstance()->getStringForKey(kAppIDSetting, defaultAppID());
    engine::log("config index %d", kConfigIndex);
    QZ_XmlDoc doc = QZ_XmlReader::load(kConfigFile);
    // A file that loads decides alone: without a platform numbered 3 the id ends up empty, and the
    // setting read above is not used.
    if (doc) m_appID = configuredAppID(QZ_XmlReader::root(doc));
}

int64_t QZ_WeChatManager::nowSeconds() {
    return static_cast<int64_t>(std::floor(engine::Clock::get()->wallTime()));
}

bool QZ_WeChatManager::throttled(int64_t now) const {
    // Zero stands for no send yet. With the last send at 100, a send at 104 is dropped and one at
    // 105 passes; both times are whole seconds, rounded down.
    if (m_lastSendTime == 0 || now - m_lastSendTime > kThrottleSeconds) return false;
    engine::log("QZ_WeChatManager timedis is %d ; lasttime is %d", static_cast<int>(now - m_lastSendTime),
                static_cast<int>(m_lastSendTime));
    return true;
}

void QZ_WeChatManager::setShareWindow(QZ_LayerWeiboShare* popup) { m_shareWindow = popup; }

void QZ_WeChatManager::sendText(const std::string& text, int scene) {
    engine::log("QZ_WeChatManager sendText");
    int64_t now = nowSeconds();
    if (throttled(now)) return;
    // Stored only after the throttle check, so a dropped send does not change the scene by which
    // the earlier send's result is judged.
    m_scene = scene;
    m_lastSendTime = now;
    // The signature means an int and a String with no return value; the argument list must keep
    // that order and those types.
    ShellCallHelper::getInstance()->callInstance(kShellClass, kAccessor, "sendText", "(ILjava/lang/String;)V",
                                                 {scene, text});
}

// The card is drawn off screen at the window's size into kInvitePicture; only a saved picture is
// sent (the text goes to the log only). A failed save keeps the scene stored.
void QZ_WeChatManager::sendTextAndImage(const std::string& text, const std::string& inviteCode, int scene) {
    engine::log("QZ_WeChatManager sendTextAndImage");
    int64_t now = nowSeconds();
    if (throttled(now)) return;
    // Stamped before the drawing, so an attempt whose picture fails to save also holds back the
    // next send.
    m_lastSendTime = now;
    engine::log("QZ_WeChatManager invitation text %s", text.c_str());
    bool saved = false;
    if (QZ_LayerWebChatInvite* card = QZ_LayerWebChatInvite::create()) {
        QZ_ServerList* servers = QZ_ServerList::getInstance();
        // The code and the text must be on the card before visit, which draws it as it stands.
        card->setInviteCode(inviteCode);
        card->setTextDetail(QZ_Format::fill("我在[%d区%s ]等你！", servers->getNowServerID(), servers->getNowServerName()));
        engine::Size win = engine::Director::getInstance()->getWinSize();
        if (engine::RenderTexture* picture =
                engine::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height))) {
            // Between begin and end, drawing goes to the texture instead of the screen.
            picture->begin();
            card->visit();
            picture->end();
            saved = picture->saveToFile(kInvitePicture);
        }
    }
    m_scene = scene;
    if (!saved) return;
    // The save takes the bare name while the shell gets the full path, so both must use
    // kInvitePicture.
    std::string path = engine::FileUtils::getInstance()->getWritablePath() + kInvitePicture;
    ShellCallHelper::getInstance()->callInstance(kShellClass, kAccessor, "sendImage", "(ILjava/lang/String;)V",
                                                 {scene, path});
}

void QZ_WeChatManager::onSendSuccess() {
    // With a popup open, nothing below runs: no report, no task count, no toast, and the scene
    // stays stored.
    if (QZ_LayerWeiboShare* popup = m_shareWindow.get()) {
        popup->onSuccess();
        return;
    }
    // Only a timeline share is reported and counted; the toast and the share time follow for a
    // chat share too.
    if (m_scene == kSceneTimeline) {
        sendEmptyRequest(kShareReport, kShareReport);
        QZ_TaskManager::getInstance()->addTime(kShareTaskType, 1);
    }
    QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("30000346").c_str());
    QZ_RoleData::getInstance()->setLastWeiXinShareSec(SocketClient::getInstance()->getServerTime());
    // Cleared so that a second success without a new send is not reported and counted again.
    m_scene = -1;
}

// Without a popup a failure passes silently, and the stored scene stays until the next accepted
// send replaces it.
void QZ_WeChatManager::onFail() {
    if (QZ_LayerWeiboShare* popup = m_shareWindow.get()) popup->onFail();
}
