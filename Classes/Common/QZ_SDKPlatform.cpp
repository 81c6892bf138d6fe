#include "Common/QZ_SDKPlatform.h"

#include "Common/QZ_Audio.h"
#include "Common/QZ_GameInfo.h"
#include "Common/SettingKeys.h"
#include "Common/ShellCallHelper.h"
#include "Common/SocketClient.h"
#include "Game/Login/QZ_SceneLoading.h"
#include "Game/Login/QZ_SceneLoginBackground.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"

namespace {

void mark(const char* name, int step) { engine::log("%s %d", name, step); }

}  // namespace

// A "()V" call on the shell class between the operation's two log lines; with onlyWithClass
// nothing is called when the platform has no shell class.
void QZ_SDKPlatform::markedCall(const char* name, const char* method, bool onlyWithClass) {
    mark(name, 1);
    if (!onlyWithClass || !m_shellClassName.empty())
        ShellCallHelper::getInstance()->callInstance(m_shellClassName, "instance", method, "()V");
    mark(name, 2);
}

void QZ_SDKPlatform::goLogin() { markedCall("QZ_SDKPlatform::goLogin", "gologin", true); }

void QZ_SDKPlatform::goLogout() {
    if (!m_shellClassName.empty()) engine::log("GoLogout PackageName is %s ", m_shellClassName.c_str());
    markedCall("QZ_SDKPlatform::goLogout", "logout", true);
    logout();
}

void QZ_SDKPlatform::goRegist() { markedCall("QZ_SDKPlatform::goRegist", "goRegest", false); }

void QZ_SDKPlatform::showFloatWindow() { markedCall("QZ_SDKPlatform::showFloatWindow", "showFlow", true); }

void QZ_SDKPlatform::hideFloatWindow() { markedCall("QZ_SDKPlatform::hideFloatWindow", "hideFlow", true); }

bool QZ_SDKPlatform::getCurrentLoginState() {
    mark("QZ_SDKPlatform::getCurrentLoginState", 1);
    if (m_shellClassName.empty()) {
        mark("QZ_SDKPlatform::getCurrentLoginState", 2);
        return false;
    }
    return ShellCallHelper::getInstance()->callInstance(m_shellClassName, "instance", "isGuest", "()Z").b;
}

void QZ_SDKPlatform::openBBS() { markedCall("QZ_SDKPlatform::openBBS", "openBBS", false); }

// The forum is the platform's FAQ as well.
void QZ_SDKPlatform::openFAQ() { markedCall("QZ_SDKPlatform::openFAQ", "openBBS", false); }

std::string QZ_SDKPlatform::getProductID() {
    mark("QZ_SDKPlatform::getProductID", 1);
    m_productID = ShellCallHelper::getInstance()
                      ->callInstance(m_shellClassName, "instance", "getProductID", "()Ljava/lang/String;")
                      .text;
    mark("QZ_SDKPlatform::getProductID", 2);
    return m_productID;
}

void QZ_SDKPlatform::onLoginInfoReceivd(const std::string& a, const std::string& b, const std::string& c,
                                        const std::string& d) {
    ShellCallHelper::getInstance()->callInstance(
        m_shellClassName, "instance", "onLoginInfoReceivd",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", {a, b, c, d});
    mark("QZ_SDKPlatform::onLoginInfoReceivd", 2);
}

void QZ_SDKPlatform::sendStyledString(const std::string& text, const std::string& method) {
    mark("QZ_SDKPlatform::sendStyledString", 1);
    if (!m_shellClassName.empty())
        ShellCallHelper::getInstance()->callInstance(m_shellClassName, "instance", method, "(Ljava/lang/String;)V",
                                                     {text});
    mark("QZ_SDKPlatform::sendStyledString", 2);
}

// A product without a pay row is refused: it would otherwise go out with a price of 0.
void QZ_SDKPlatform::setPay(const std::string& productId) {
    mark("QZ_SDKPlatform::setPay", 1);
    int price = 0;
    if (!priceOfProduct(std::atoi(productId.c_str()), price)) {
        engine::log("setPay: no pay row for product %s, payment refused", productId.c_str());
        return;
    }
    std::string info = getPayInfo(price);
    if (info.empty()) {
        engine::log("setPay: no payment text for product %s, payment refused", productId.c_str());
        return;
    }
    sendStyledString(info, "pay");
    mark("QZ_SDKPlatform::setPay", 2);
}

bool QZ_SDKPlatform::priceOfProduct(int productId, int& price) {
    for (QZ_PayTemplete* row : QZ_RoleData::getInstance()->getPayTempleteArray()) {
        if (static_cast<int>(row->getID()) == productId) {
            price = row->getPrice();
            return true;
        }
    }
    return false;
}

void QZ_SDKPlatform::logout() {
    m_loggedOut = 1;
    m_loginInfo.clear();
    resetToLoginBackground(true);
    playLobbyMusic();
}

bool QZ_SDKPlatform::isLogined() { return !m_loginInfo.empty(); }

void QZ_SDKPlatform::onGuestToNormal() { reenterRunningScene(); }

// Runs the running scene's enter step again, as its exit and enter, so the tree stays balanced.
void QZ_SDKPlatform::reenterRunningScene() {
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) {
        running->onExit();
        running->onEnter();
    }
}

void QZ_SDKPlatform::registDelegate(engine::Ref* delegate) { m_delegate = engine::WeakRef<engine::Ref>(delegate); }

void QZ_SDKPlatform::unregistDelegate(engine::Ref* delegate) {
    if (m_delegate.raw() == delegate) m_delegate.reset();
}

void QZ_SDKPlatform::openGameShop() { QZ_RoleData::getInstance()->goCharge(); }

// Leaving the game: the role goes first, then every other manager the loading made (the loading
// layer's teardown, which starts with the role), so no data of this login outlives it. The scene
// being left stops first: it stays the running scene until the frame's scene change, and its
// timers (the main scene's per-second tick) would otherwise make managers and the socket client
// again after the teardown.
void QZ_SDKPlatform::resetToLoginBackground(bool popToRoot) {
    engine::Director* director = engine::Director::getInstance();
    if (engine::Scene* leaving = director->getRunningScene()) leaving->cleanup();
    if (popToRoot) director->popToRootScene();
    QZ_SceneLoading::UnloadInstance();
    QZ_ServerList::destroyInstance();
    SocketClient::destroyInstance();
    engine::SettingsStore::getInstance()->setBoolForKey(SettingKeys::kGameInitOver, false);
    director->replaceScene(QZ_SceneLoginBackground::scene());
}

void QZ_SDKPlatform::playLobbyMusic() {
    std::string music = QZ_GameInfo::GetConfigValue("background_music.xml", 0, "filepath");
    QZ_Audio::getInstance()->playBackGround(music.c_str(), true, 0.0f);
}
