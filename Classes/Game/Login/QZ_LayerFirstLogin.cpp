#include "Game/Login/QZ_LayerFirstLogin.h"

#include "Common/LogMask.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_SDKManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Login/LoginIds.h"
#include "Game/Login/QZ_AccountReply.h"
#include "Game/Login/QZ_AccountRequest.h"
#include "Game/Login/QZ_LayerAccoutManager.h"
#include "Game/Login/QZ_LocalAccount.h"
#include "Game/Login/QZ_SceneLoading.h"
#include "Game/Login/QZ_SceneLoginBackground.h"
#include "Game/Login/QZ_SceneServerList.h"
#include "Game/Login/QZ_SceneStory.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "SinaWeibo/WeiboManager.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/HttpResponse.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }

QZ_SDKPlatform* platform() { return QZ_SDKFactory::getInstance()->getSDKPlatform(); }

QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }

QZ_ServerList* store() { return QZ_ServerList::getInstance(); }

QZ_AccountReply replyOf(engine::Ref* response) {
    return QZ_AccountReply::fromResponse(dynamic_cast<engine::HttpResponse*>(response));
}

void logReply(const char* what, const QZ_AccountReply& reply) {
    if (!reply.reached())
        engine::log("%s: no answer", what);
    else
        engine::log("%s: %s", what, reply.maskedBody().c_str());
}

// The login identity of a platform login is its login text, whose session id is not kept by
// the sharing service's check: the text is compared and stored with that value masked.
std::string lastLoginName(const std::string& identity, bool ownMode) {
    return ownMode ? identity : LogMask::json(identity, {"arg2"});
}

}  // namespace

QZ_LayerFirstLogin::QZ_LayerFirstLogin() {
    platform()->registDelegate(this);
    if (SocketClient::isAlive()) {
        engine::log("firstlogin init socket is old");
        SocketClient::destroyInstance();
    }
}

QZ_LayerFirstLogin::~QZ_LayerFirstLogin() {
    platform()->unregistDelegate(this);
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    engine::safeRelease(m_pAnimationManager);
    engine::safeRelease(m_pGuest);
    engine::safeRelease(m_pNodeGuest);
    engine::safeRelease(m_pLabelAccount);
    engine::safeRelease(m_pServerID);
    engine::safeRelease(m_pServerName);
    engine::safeRelease(m_pServerStatus);
    engine::safeRelease(m_pNodeID);
    engine::safeRelease(m_pNodeServer);
}

QZ_LayerFirstLogin* QZ_LayerFirstLogin::create() {
    auto* screen = new QZ_LayerFirstLogin();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerFirstLogin* QZ_LayerFirstLogin::create2() {
    auto* screen = new QZ_LayerFirstLogin();
    return engine::autoreleasedIfInit(screen, screen->init2());
}

bool QZ_LayerFirstLogin::init() { return initVariant(Variant::First); }

bool QZ_LayerFirstLogin::init2() { return initVariant(Variant::Second); }

bool QZ_LayerFirstLogin::isOwnMode() const { return platform()->getPlatForm() == PLATFORM_OWN; }

void QZ_LayerFirstLogin::readLayout() {
    engine::Node* root = QZ_LayoutFile::readInto(this, LoginIds::kFirstLoginLayout, this, m_pAnimationManager);
    m_root = engine::WeakRef<engine::Node>(root);
}

// Own mode reads the local account: without one it asks for the server list, with one it logs
// it in. Platform mode opens the platform's login, unless the type opens it from the button or
// this is the second variant.
bool QZ_LayerFirstLogin::initVariant(Variant variant) {
    if (!QZ_LayerWindow::init()) return false;
    readLayout();
    showNode(m_pNodeID, true);
    showNode(m_pNodeGuest, true);
    showNode(m_pNodeServer, true);
    if (m_pAnimationManager) m_pAnimationManager->runAnimationsForSequenceNamed(LoginIds::kDefaultTimeline);
    if (isOwnMode()) {
        message()->showMessage("", 15.0f);
        showNode(m_root.get(), false);
        int read = getLocalAccountInfo();
        if (variant == Variant::Second) showNode(m_pNodeID, read == 0);
        if (read != 0)
            cs_http_getServerList();
        else
            onAppAccountLogin(m_account, m_password, m_isGuest);
    } else {
        showNode(m_pNodeID, false);
        showNode(m_pNodeGuest, false);
        showNode(m_pNodeServer, false);
        int type = platform()->getPlatForm();
        if (variant == Variant::First && !opensLoginOnPress(type)) platform()->goLogin();
    }
    return true;
}

bool QZ_LayerFirstLogin::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pGuest", engine::ControlButton*, m_pGuest);
    QZ_BIND_MEMBER("m_pNodeGuest", engine::Node*, m_pNodeGuest);
    QZ_BIND_MEMBER("LabelAccount", engine::LabelTTF*, m_pLabelAccount);
    QZ_BIND_MEMBER("ServerID", engine::LabelTTF*, m_pServerID);
    QZ_BIND_MEMBER("ServerName", engine::LabelTTF*, m_pServerName);
    QZ_BIND_MEMBER("ServerStatus", engine::LabelTTF*, m_pServerStatus);
    QZ_BIND_MEMBER("m_pNodeID", engine::Node*, m_pNodeID);
    QZ_BIND_MEMBER("m_pNodeServer", engine::Node*, m_pNodeServer);
    return false;
}

engine::SEL_MenuHandler QZ_LayerFirstLogin::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onClickInputAccountGuest", QZ_LayerFirstLogin::onClickInputAccountGuest);
    QZ_BIND_MENU("onClickInputAccount", QZ_LayerFirstLogin::onClickInputAccount);
    QZ_BIND_MENU("onClickServerList", QZ_LayerFirstLogin::onClickServerList);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerFirstLogin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_CONTROL("onLoginClicked", QZ_LayerFirstLogin::onLoginClicked);
    QZ_BIND_CONTROL("onClickServerList", QZ_LayerFirstLogin::onClickServerListControl);
    return nullptr;
}

void QZ_LayerFirstLogin::showNode(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void QZ_LayerFirstLogin::setLabel(engine::LabelTTF* label, const std::string& t) {
    if (label) label->setString(t);
}

// --------------------------------------------------------------- buttons

void QZ_LayerFirstLogin::onLoginClicked(engine::Ref*, unsigned int) {
    if (m_busy) return;
    m_busy = true;
    if (m_pAnimationManager) m_pAnimationManager->runAnimationsForSequenceNamed(LoginIds::kLoginButtonTimeline);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    auto* background = running ? dynamic_cast<QZ_SceneLoginBackground*>(running->getChildByTag(LoginIds::kLoginBackgroundTag))
                               : nullptr;
    if (background)
        background->onLoginClicked();
    else
        engine::log("NO QZ_SceneLoginBackground");

    if (m_listReceived) {
        if (isOwnMode() && m_account.empty())
            onGusetLoginStart();
        else
            cs_version();
    } else if (isOwnMode()) {
        if (!m_account.empty())
            onAppAccountLogin(m_account, m_password, m_isGuest);
        else
            cs_http_getServerList();
    } else {
        m_busy = false;
        platform()->goLogin();
    }
}

void QZ_LayerFirstLogin::onClickServerList(engine::Ref*) {
    if (!m_listReceived) return;
    m_busy = false;
    if (QZ_SceneServerList* list = QZ_SceneServerList::create()) pushLayer(list, true);
}

void QZ_LayerFirstLogin::onClickServerListControl(engine::Ref* sender, unsigned int) { onClickServerList(sender); }

void QZ_LayerFirstLogin::onClickInputAccount(engine::Ref*) {
    m_busy = false;
    if (QZ_LayerAccoutManager* manager = QZ_LayerAccoutManager::create(0)) pushLayer(manager, true);
}

void QZ_LayerFirstLogin::onClickInputAccountGuest(engine::Ref*) {
    m_busy = false;
    if (QZ_LayerAccoutManager* manager = QZ_LayerAccoutManager::create(1)) pushLayer(manager, true);
}

// --------------------------------------------------------------- server display

void QZ_LayerFirstLogin::showServerStatus(engine::LabelTTF* label, int status) {
    if (!label) return;
    if (status == 1) {
        label->setColor(engine::Color3B(166, 166, 166));
        label->setString(QZ_TextMgr::getText("10000008"));
    } else if (status == 2) {
        label->setColor(engine::Color3B(0, 255, 0));
        label->setString(QZ_TextMgr::getText("10000009"));
    } else {
        label->setColor(engine::Color3B(255, 0, 0));
        label->setString(QZ_TextMgr::getText("10000010"));
    }
}

void QZ_LayerFirstLogin::setServerID(int id) {
    const QZ_ServerEntry* entry = store()->getServerListByID(id);
    if (!entry) {
        blankServer();
        return;
    }
    setLabel(m_pServerName, entry->name);
    setLabel(m_pServerID, QZ_Format::fillKey("10000007", entry->id));
    m_selectedServerID = entry->id;
    showServerStatus(m_pServerStatus, entry->status);
}

void QZ_LayerFirstLogin::blankServer() {
    setLabel(m_pServerName, " ");
    setLabel(m_pServerID, " ");
    setLabel(m_pServerStatus, " ");
}

void QZ_LayerFirstLogin::showServerAtIndex(int index) {
    if (const QZ_ServerEntry* entry = store()->getServerListByIndex(index))
        setServerID(entry->id);
    else
        blankServer();
}

void QZ_LayerFirstLogin::onGetList() {
    showNode(m_root.get(), true);
    showNode(m_pNodeID, false);
    showNode(m_pNodeGuest, true);
    m_listReceived = true;
    showServerAtIndex(0);
}

void QZ_LayerFirstLogin::onLoginSuccess() {
    showNode(m_root.get(), true);
    m_listReceived = true;
    if (isOwnMode()) {
        setLabel(m_pLabelAccount, m_account);
        showNode(m_pNodeID, true);
        showNode(m_pNodeGuest, false);
    } else {
        showNode(m_pNodeID, false);
        showNode(m_pNodeGuest, false);
    }
    if (store()->getLatestCount() > 0)
        setServerID(store()->getLatestServerIDByIndex(0));
    else
        showServerAtIndex(0);
}

void QZ_LayerFirstLogin::onLoginFail() {
    showNode(m_root.get(), true);
    if (!isOwnMode()) return;
    setLabel(m_pLabelAccount, QZ_TextMgr::getText("10000052"));
    showNode(m_pNodeID, true);
    showNode(m_pNodeGuest, false);
    blankServer();
    m_listReceived = false;
}

// --------------------------------------------------------------- local account

int QZ_LayerFirstLogin::getLocalAccountInfo() {
    QZ_LocalAccount local;
    int read = QZ_LocalAccount::read(local);
    m_account = local.account;
    m_password = local.password;
    m_isGuest = local.isGuest;
    return read;
}

void QZ_LayerFirstLogin::createAccInfo(const std::string& account, const std::string& password) {
    QZ_LocalAccount::write(account, password, true);
}

// --------------------------------------------------------------- account server

void QZ_LayerFirstLogin::cs_http_getServerList() {
    message()->showMessage("", 15.0f);
    QZ_AccountRequest request =
        QZ_AccountRequest::serverList(QZ_AccountRequest::platformType(), QZ_AccountRequest::clientVersion());
    if (!request.send(this, httpresponse_selector(QZ_LayerFirstLogin::onHttpServerListRecv)))
        onHttpServerListRecv(nullptr, nullptr);
}

// Result 0: the servers; any other result asks again, without limit, each time with a new mask.
void QZ_LayerFirstLogin::onHttpServerListRecv(engine::Ref*, engine::Ref* response) {
    QZ_AccountReply reply = replyOf(response);
    logReply("server list", reply);
    if (!reply.hasResult()) {
        message()->showMessage(text("10000048"));
        onLoginFail();
        m_busy = false;
        return;
    }
    if (reply.result() != 0) {
        message()->showMessage(text("10000050"));
        cs_http_getServerList();
        return;
    }
    store()->initList(reply);
    if (isOwnMode()) {
        onGetList();
        m_busy = false;
    }
}

void QZ_LayerFirstLogin::onGusetLoginStart() {
    message()->showMessage(" ", 15.0f);
    QZ_AccountRequest request =
        QZ_AccountRequest::guestRegistration(QZ_AccountRequest::deviceId(), QZ_AccountRequest::clientVersion());
    if (!request.send(this, httpresponse_selector(QZ_LayerFirstLogin::onHttpGuestRecv)))
        onHttpGuestRecv(nullptr, nullptr);
}

// Result 1 hands out a guest account, which is kept in "info.xml" and checked at once. A result 1
// without its two texts cannot be used and counts as a refusal.
void QZ_LayerFirstLogin::onHttpGuestRecv(engine::Ref*, engine::Ref* response) {
    QZ_AccountReply reply = replyOf(response);
    logReply("guest registration", reply);
    if (!reply.hasResult()) {
        message()->removeALLMessage();
        message()->showMessage(text("10000036"));
        engine::log("couldn't connect to the account server.");
        return;
    }
    std::string account;
    std::string password;
    if (reply.result() != 1 || !reply.text("account", account) || !reply.text("password", password) ||
        account.empty()) {
        message()->removeALLMessage();
        message()->showMessage(text("10000049"));
        m_busy = false;
        return;
    }
    store()->setIsGuest(true);
    m_loginIdentity = account;
    createAccInfo(account, password);
    QZ_AccountRequest check = QZ_AccountRequest::guestAccountCheck(account, password, QZ_AccountRequest::currentTime());
    if (!check.send(this, httpresponse_selector(QZ_LayerFirstLogin::onHttpCheckRecv))) onHttpCheckRecv(nullptr, nullptr);
    store()->setPassword(password);
}

void QZ_LayerFirstLogin::onAppAccountLogin(const std::string& account, const std::string& password, bool isGuest) {
    message()->showMessage(text("10000039"), 25.0f, this, callfunc_selector(QZ_LayerFirstLogin::onLoginFailWithMsg),
                           nullptr);
    m_account = account;
    m_password = password;
    m_isGuest = isGuest;
    sendAccountCheck();
}

void QZ_LayerFirstLogin::sendAccountCheck() {
    QZ_AccountRequest request = QZ_AccountRequest::accountCheck(
        m_account, QZ_AccountRequest::secretOf(m_password, m_isGuest), QZ_AccountRequest::currentTime(), true,
        QZ_AccountRequest::clientVersion());
    if (!request.send(this, httpresponse_selector(QZ_LayerFirstLogin::onHttpAccountRecv)))
        onHttpAccountRecv(nullptr, nullptr);
}

void QZ_LayerFirstLogin::onHttpAccountRecv(engine::Ref*, engine::Ref* response) {
    QZ_AccountReply reply = replyOf(response);
    logReply("account check", reply);
    message()->removeALLMessage();
    if (!reply.hasResult()) {
        message()->showMessage(text("10000048"));
        onLoginFail();
        return;
    }
    switch (reply.result()) {
        case 0:
            store()->keepLogin(reply, m_account);
            store()->setPassword(m_password);
            store()->setIsGuest(m_isGuest);
            WeiboManager::getInstance()->lastUserCheck(m_account);
            onLoginSuccess();
            m_busy = false;
            return;
        case 1:
            message()->showMessage(text("10000034"));
            break;
        case 2:
            message()->showMessage(text("10000035"));
            break;
        case 3:
            message()->showMessage(text("10000030"));
            break;
        default:
            message()->showMessage(text("10000037"), text("10000048"), text("10000014"));
            break;
    }
    onLoginFail();
}

void QZ_LayerFirstLogin::onLoginFailWithMsg() {
    message()->showMessage(text("80000036"), text("80000121"), text("30000618"), this,
                           menu_selector(QZ_LayerFirstLogin::onLoginFailRelogin));
}

void QZ_LayerFirstLogin::onLoginFailRelogin(engine::Ref*) { onAppAccountLogin(m_account, m_password, m_isGuest); }

// The platform's login text is the login identity: the store keeps it as the account name the
// game server gets. The adapter writes the first part of the check from it.
void QZ_LayerFirstLogin::onLoginStart(const std::string& loginText) {
    m_loginIdentity = loginText;
    message()->showMessage(" ", 600.0f);
    showNode(m_root.get(), false);
    std::string adapterPart;
    platform()->getLoginInfo(loginText, adapterPart);
    QZ_AccountRequest request = QZ_AccountRequest::platformAccountCheck(adapterPart, QZ_AccountRequest::deviceId(),
                                                                        QZ_AccountRequest::clientVersion());
    engine::log("get server list: postinfo=%s",
                QZ_AccountRequest::masked(request.url(QZ_AccountRequest::accountServerURL())).c_str());
    if (adapterPart.empty()) {
        engine::log("the platform's login text cannot be used");
        onHttpCheckRecv(nullptr, nullptr);
        return;
    }
    if (!request.send(this, httpresponse_selector(QZ_LayerFirstLogin::onHttpCheckRecv))) onHttpCheckRecv(nullptr, nullptr);
}

void QZ_LayerFirstLogin::platformCheckFailed(bool removeBoxes) {
    if (removeBoxes) message()->removeALLMessage();
    if (platform()->getPlatForm() != PLATFORM_OWN)
        message()->showMessage(text("10000037"), text("10000038"), text("10000014"), this,
                               menu_selector(QZ_LayerFirstLogin::onPlatformRelogin));
}

// The reply of the guest account check (own mode) and of the platform account check.
void QZ_LayerFirstLogin::onHttpCheckRecv(engine::Ref*, engine::Ref* response) {
    QZ_AccountReply reply = replyOf(response);
    logReply("account check", reply);
    if (!reply.hasResult()) {
        message()->showMessage(text("10000036"));
        engine::log("couldn't connect to the account server.");
        platform()->setCanTouch();
        platformCheckFailed(false);
        return;
    }
    if (reply.result() != 0) {
        message()->removeALLMessage();
        switch (reply.result()) {
            case 1: message()->showMessage(text("10000034")); break;
            case 2: message()->showMessage(text("10000035")); break;
            case 3: message()->showMessage(text("10000027")); break;
            default: message()->showMessage(text("10000025")); break;
        }
        platformCheckFailed(false);
        m_busy = false;
        return;
    }
    store()->keepLogin(reply, m_loginIdentity);
    if (SocketClient::isAlive()) SocketClient::destroyInstance();
    if (auto* manager = dynamic_cast<QZ_SDKManager*>(platform()))
        manager->onLoginSuccess(reply.body());
    message()->removeALLMessage();
    WeiboManager::getInstance()->lastUserCheck(lastLoginName(m_loginIdentity, isOwnMode()));
    if (isOwnMode()) {
        store()->setIsGuest(true);
        cs_version();
    } else {
        showNode(m_pNodeID, true);
        showNode(m_pNodeGuest, true);
        showNode(m_pNodeServer, true);
        onLoginSuccess();
    }
}

void QZ_LayerFirstLogin::onPlatformRelogin(engine::Ref*) {
    showNode(m_pNodeID, false);
    showNode(m_root.get(), false);
    platform()->goLogin();
}
