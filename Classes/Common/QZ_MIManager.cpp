/*
 * Connects the game with the Java object MISDKManager. Requests go out through shell or, for a
 * payment, directly through ShellCallHelper, and a finished login comes in through login. The
 * state kept between calls is the user id, set by login and cleared by logout.
 */
#include "Common/QZ_MIManager.h"

#include <json/json.h>

#include <cstdio>

#include "Common/PlatformHelper.h"
#include "Common/QZ_SDKPlatform.h"
#include "Common/ShellCallHelper.h"
#include "Game/Login/QZ_LayerFirstLogin.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Array.h"
#include "engine/Log.h"
#include "engine/String.h"

QZ_MIManager* QZ_MIManager::s_instance = nullptr;

QZ_MIManager* QZ_MIManager::getInstance() {
    if (!s_instance) s_instance = new QZ_MIManager();
    return s_instance;
}

void QZ_MIManager::distroy() {
    delete s_instance;
    s_instance = nullptr;
}

// A null text calls a method without parameters, so the signature must be "()V" then and take one
// String otherwise.
void QZ_MIManager::shell(const char* method, const char* signature, const std::string* text) {
    std::vector<ShellCallHelper::Arg> args;
    if (text) args.emplace_back(*text);
    ShellCallHelper::getInstance()->callInstance("MISDKManager", "instance", method, signature, args);
}

void QZ_MIManager::login(engine::Array* ids) {
    // A missing array, a short one or an entry that is not a string reads as "".
    auto text = [ids](unsigned i) {
        auto* s = ids && i < ids->count() ? dynamic_cast<engine::String*>(ids->objectAtIndex(i)) : nullptr;
        return s ? s->getString() : std::string();
    };
    m_userId = text(0);
    Json::Value root(Json::objectValue);
    root["arg1"] = m_userId;
    root["arg2"] = text(1);
    std::string login = Json::StyledWriter().write(root);
    // With a first-login screen as delegate, the JSON goes to it; with no delegate, the game
    // returns to the login background; with any other delegate, only the user id is stored.
    auto* firstLogin = dynamic_cast<QZ_LayerFirstLogin*>(m_delegate.get());
    if (!m_delegate.get()) QZ_SDKPlatform::resetToLoginBackground(true);
    if (firstLogin) firstLogin->onLoginStart(login);
}

void QZ_MIManager::logout() {
    if (!hasLogin()) return;
    m_userId.clear();
    QZ_SDKPlatform::resetToLoginBackground(true);
    QZ_SDKPlatform::playLobbyMusic();
}

void QZ_MIManager::goLogin() { shell("gologin", "()V"); }

// The local logout follows at once, without waiting for an answer from the Java side.
void QZ_MIManager::goLogout() {
    shell("logout", "()V");
    logout();
}

void QZ_MIManager::openBBS() { shell("goOpenMI", "()V"); }
void QZ_MIManager::openFAQ() { shell("setIsNotLogin", "()V"); }
// Leaves m_userId as it is; the text only goes to the Java side.
void QZ_MIManager::setUserId(const std::string& text) { shell("setRoleName", "(Ljava/lang/String;)V", &text); }
void QZ_MIManager::setNotifyuri(const std::string& text) { shell("setNotifyuri", "(Ljava/lang/String;)V", &text); }
void QZ_MIManager::setTocken(const std::string& text) { shell("setTocken", "(Ljava/lang/String;)V", &text); }

void QZ_MIManager::setPay(const std::string& productId) {
    int price = 0;
    // The price comes from the pay row, not from the caller, and an unknown product stops here
    // instead of going out with price 0.
    if (!QZ_SDKPlatform::priceOfProduct(std::atoi(productId.c_str()), price)) {
        engine::log("QZ_MIManager::setPay: no pay row for product %s, payment refused", productId.c_str());
        return;
    }
    QZ_RoleData* role = QZ_RoleData::getInstance();
    QZ_ServerList* servers = QZ_ServerList::getInstance();
    char payinfo[32];
    // Server 12 and role 3456 give "12.3456". Two 32-bit numbers, the dot and the closing zero
    // need at most 24 bytes.
    std::snprintf(payinfo, sizeof payinfo, "%d.%d", servers->getNowServerID(), role->getUID());
    // The list must follow the signature: one int, then three strings.
    ShellCallHelper::getInstance()->callInstance("MISDKManager", "instance", "pay",
                                                 "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                                 {price, payinfo, role->getName(), servers->getNowServerName()});
}

void QZ_MIManager::onGuestToNormal() { QZ_SDKPlatform::reenterRunningScene(); }

void QZ_MIManager::EnterBackGroud() { PlatformHelper::EnterBackGroud(); }
void QZ_MIManager::EnterFront() { PlatformHelper::EnterFront(); }
