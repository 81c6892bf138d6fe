#include "Common/QZ_SDKManager.h"

#include <json/json.h>

#include <cstdio>
#include <memory>

#include "Common/LogMask.h"
#include "Common/PlatformHelper.h"
#include "Common/UrlCoding.h"
#include "Game/Login/QZ_LayerFirstLogin.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/String.h"

namespace {

// The main layer's tag in the running scene.
constexpr int kMainLayerTag = 101;

// The reader refuses deep nesting by throwing; such a text is not JSON here.
bool parseJson(const std::string& text, Json::Value& out) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        return reader->parse(text.data(), text.data() + text.size(), &out, nullptr);
    } catch (const std::exception&) {
        return false;
    }
}

// A member as text: strings as they are, numbers and booleans written out, anything else "".
std::string memberText(const Json::Value& root, const char* key) {
    if (!root.isObject() || !root.isMember(key)) return std::string();
    const Json::Value& v = root[key];
    if (v.isString() || v.isNumeric() || v.isBool()) return v.asString();
    return std::string();
}

}  // namespace

QZ_SDKManager::QZ_SDKManager() {
    m_shellClassName = "MISDKManager";
    m_platformType = PLATFORM_XIAOMI;
    engine::log("QZ_SDKManager is %s", m_shellClassName.c_str());
}

// The shell's login result (the JSON text {"arg1": user id, "arg2": session id}) on the main
// thread: kept as the login info, then handed to the first-login screen when one is registered;
// without one the game goes back to a fresh login background first.
void QZ_SDKManager::login(engine::String* loginText) {
    m_loginInfo = loginText ? loginText->getString() : std::string();
    engine::Ref* delegate = m_delegate.get();
    if (delegate) {
        engine::log("m_pDelegate is %s ", LogMask::json(m_loginInfo, {"arg2"}).c_str());
    } else {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        resetToLoginBackground(!running || !running->getChildByTag(kMainLayerTag));
    }
    if (auto* firstLogin = dynamic_cast<QZ_LayerFirstLogin*>(delegate)) firstLogin->onLoginStart(m_loginInfo);
    m_loggedOut = 0;
}

// Appends the account server's login query; both values are percent-encoded, and the session id
// is masked in the log line.
std::string QZ_SDKManager::getLoginInfo(const std::string& loginText, std::string& request) {
    Json::Value root;
    if (parseJson(loginText, root)) {
        request += "loginmi?uid=" + UrlEncode(memberText(root, "arg1")) + "&sessionid=" +
                   UrlEncode(memberText(root, "arg2"));
        engine::log("postinfo is %s", LogMask::query(request, {"sessionid"}).c_str());
    }
    return std::string();
}

std::string QZ_SDKManager::getPayInfo(int price) {
    for (QZ_PayTemplete* row : QZ_RoleData::getInstance()->getPayTempleteArray()) {
        if (row->getPrice() != price) continue;
        QZ_RoleData* role = QZ_RoleData::getInstance();
        QZ_ServerList* servers = QZ_ServerList::getInstance();
        char payinfo[32];
        std::snprintf(payinfo, sizeof payinfo, "%d.%d", servers->getNowServerID(), role->getUID());
        Json::Value order(Json::objectValue);
        order["payinfo"] = payinfo;
        order["amount"] = price;
        order["uname"] = role->getName();
        order["servername"] = servers->getNowServerName();
        return Json::StyledWriter().write(order);
    }
    return std::string();
}

std::string QZ_SDKManager::getBackGround() {
    engine::log("QZ_SDKManager::getBackGround");
    return "ccbfiles/gui_login_main.ccbi";
}

// Writes value with two decimals ("6.00"); an int needs at most 15 bytes with the terminator.
void QZ_SDKManager::setShowStr(char* buffer, int value) {
    if (buffer) std::snprintf(buffer, 16, "%.2f", static_cast<double>(value));
}

void QZ_SDKManager::EnterBackGroud() { PlatformHelper::EnterBackGroud(); }

void QZ_SDKManager::EnterFront() { PlatformHelper::EnterFront(); }

void QZ_SDKManager::onLoginSuccess(const std::string& text) {
    Json::Value root;
    parseJson(text, root);
}

std::string QZ_SDKManager::getRoleName() { return QZ_RoleData::getInstance()->getName(); }

std::string QZ_SDKManager::getRoleLevel() { return std::to_string(QZ_RoleData::getInstance()->getLevel()); }

std::string QZ_SDKManager::getRoleServerName() { return QZ_ServerList::getInstance()->getNowServerName(); }

std::string QZ_SDKManager::getRoleServerId() { return std::to_string(QZ_ServerList::getInstance()->getNowServerID()); }

std::string QZ_SDKManager::UrlEncode(const std::string& text) { return UrlCoding::queryValue(text); }
