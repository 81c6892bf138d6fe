/*
 * Opens the login backdrop, decides whether a client update has to be offered and then puts the
 * next login step on top of it. init either moves on at once or starts the check as an action. The
 * answer, or a null one when nothing could be sent, ends in onVersionCheckRecv, which shows the
 * update dialog or calls enterVersionLayer. While the setting written there stays set, a later
 * backdrop passes the check without a request. The layout has to be read before the version label
 * and the timelines are used, as reading it fills both members.
 */
#include "Game/Login/QZ_SceneLoginBackground.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SettingKeys.h"
#include "Game/Login/LoginIds.h"
#include "Game/Login/QZ_AccountReply.h"
#include "Game/Login/QZ_AccountRequest.h"
#include "Game/Login/QZ_LayerFirstLogin.h"
#include "Game/Login/QZ_LayerVersionCheck.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Actions.h"
#include "engine/HttpResponse.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace {

const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }

// The callers here use the result without a null test, so the factory must already hold a platform
// when the scene is built.
QZ_SDKPlatform* platform() { return QZ_SDKFactory::getInstance()->getSDKPlatform(); }

// A logout of a platform with skip access comes back straight to the first-login screen.
bool skipsAfterLogout() { return platform()->hasSkipAccess() && platform()->isLoggedOut(); }

}  // namespace

QZ_SceneLoginBackground::~QZ_SceneLoginBackground() {
    engine::safeRelease(m_pLabelVersion);
    engine::safeRelease(m_pAnimationManager);
}

engine::Scene* QZ_SceneLoginBackground::scene() {
    engine::Scene* scene = engine::Scene::create();
    // A layer that cannot be created leaves the scene empty; the caller still gets a scene.
    if (QZ_SceneLoginBackground* layer = create()) scene->addChild(layer, 0, LoginIds::kLoginBackgroundTag);
    return scene;
}

bool QZ_SceneLoginBackground::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, platform()->getBackGround(), this, m_pAnimationManager);
    if (m_pLabelVersion) m_pLabelVersion->setString(PlatformHelper::getVervion());
    if (m_pAnimationManager) m_pAnimationManager->runAnimationsForSequenceNamed(LoginIds::kDefaultTimeline);
    // These two cases need no request and go on within init itself. The check is started as an
    // action instead, so it runs after init has returned.
    if (platform()->hasAutoUpdate() || skipsAfterLogout())
        enterVersionLayer();
    else
        runAction(engine::CallFunc::create(this, callfunc_selector(QZ_SceneLoginBackground::sendMainVersionCheck)));
    return true;
}

bool QZ_SceneLoginBackground::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelVersion", engine::LabelTTF*, m_pLabelVersion);
    return false;
}

engine::SEL_MenuHandler QZ_SceneLoginBackground::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_SceneLoginBackground::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_SceneLoginBackground::onLoginClicked() {
    if (m_pAnimationManager) m_pAnimationManager->runAnimationsForSequenceNamed(LoginIds::kLoginPressTimeline);
}

// The request keeps this layer alive until its answer has been delivered.
void QZ_SceneLoginBackground::sendMainVersionCheck() {
    if (engine::SettingsStore::getInstance()->getBoolForKey(SettingKeys::kCheckedUpdate)) {
        enterVersionLayer();
        return;
    }
    QZ_Message::sharedQZ_Message()->showMessage(" ", 15.0f);
    QZ_AccountRequest check =
        QZ_AccountRequest::updateCheck(PlatformHelper::getProjectName(), PlatformHelper::getProjectID());
    if (!check.send(this, httpresponse_selector(QZ_SceneLoginBackground::onVersionCheckRecv)))
        onVersionCheckRecv(nullptr, nullptr);  // no server to ask: as an unreachable one
}

// Keys: "type" (a decimal text: 1 forced, 2 optional, other none), "version", "url". A body
// without a usable "type" is a reply of any other type.
void QZ_SceneLoginBackground::onVersionCheckRecv(engine::Ref*, engine::Ref* response) {
    // Set before the reply is looked at, so a failed or unreadable answer also counts as the
    // check, and sendMainVersionCheck goes straight on while the flag stays set.
    engine::SettingsStore::getInstance()->setBoolForKey(SettingKeys::kCheckedUpdate, true);
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    QZ_AccountReply reply = QZ_AccountReply::fromResponse(dynamic_cast<engine::HttpResponse*>(response));
    if (!reply.reached()) {
        QZ_Message::sharedQZ_Message()->showMessage(text("10000002"));
        engine::log("couldn't connect to the account server.");
        enterVersionLayer();
        return;
    }
    engine::log("version check: %s", reply.maskedBody().c_str());
    int64_t type = 0;
    if (!reply.decimalText("type", type) || (type != 1 && type != 2)) {
        enterVersionLayer();
        return;
    }
    // Type and address are kept in members because showUpdateDialog and onUpdateClick need them
    // after this reply is gone. They are set even when the version turns out to be current.
    m_updateType = static_cast<int>(type);
    m_updateURL = reply.text("url");
    if (!isUpdateDue(PlatformHelper::getVervion(), reply.text("version"))) {
        enterVersionLayer();
        return;
    }
    showUpdateDialog();
}

// For client "1.2.0" and server text "130", '1' equals '1', the dot is skipped and '2' is below
// '3', so the answer is true. With server text "120" the compared pairs are equal and the answer
// is false, as it is when one text runs out before a difference is found. The index moves on after
// an equal pair only, so client dots do not shift it.
bool QZ_SceneLoginBackground::isUpdateDue(const std::string& clientVersion, const std::string& serverVersion) {
    size_t i = 0;
    for (char ch : clientVersion) {
        if (i >= serverVersion.size() || ch == '.') continue;
        unsigned char c = static_cast<unsigned char>(ch);
        unsigned char s = static_cast<unsigned char>(serverVersion[i]);
        if (c < s) return true;
        if (c > s) return false;
        ++i;
    }
    return false;
}

// Type 2 may be skipped: its second button ("10000003") continues the road, on every showing.
// Type 1 has only the update button, so the player never gets past the backdrop.
void QZ_SceneLoginBackground::showUpdateDialog() {
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    if (m_updateType == 2)
        message->showMessage(text("10000001"), text("10000004"), text("10000001"), text("10000003"), this,
                             menu_selector(QZ_SceneLoginBackground::onUpdateClick),
                             menu_selector(QZ_SceneLoginBackground::enterVersionLayer));
    else
        message->showMessage(text("10000001"), text("10000004"), text("10000001"), this,
                             menu_selector(QZ_SceneLoginBackground::onUpdateClick));
}

// The dialog is put up again after the address is handed over, so a type 1 player who returns
// still faces the update button and a type 2 player can still choose to go on.
void QZ_SceneLoginBackground::onUpdateClick(engine::Ref*) {
    PlatformHelper::goUpdate(m_updateURL);
    showUpdateDialog();
}

// Reached from init, from the check and from the dialog's button, so the logout test is made here
// again at the time of the call. When the next layer cannot be created, nothing is pushed and the
// backdrop stays alone.
void QZ_SceneLoginBackground::enterVersionLayer(engine::Ref*) {
    QZ_LayerWindow* next = nullptr;
    if (skipsAfterLogout())
        next = QZ_LayerFirstLogin::create2();
    else
        next = QZ_LayerVersionCheck::create();
    if (next) pushLayer(next, false);
}
