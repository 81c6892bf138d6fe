#include "Game/Login/QZ_AccountRequest.h"

#include <cinttypes>
#include <cstdio>

#include "Common/LogMask.h"
#include "Common/MD5.h"
#include "Common/PlatformHelper.h"
#include "Common/QZ_SDKFactory.h"
#include "Common/UrlCoding.h"
#include "Game/Login/LoginIds.h"
#include "engine/Clock.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace {

std::string md5(const std::string& text) {
    char out[33];
    GetMD5Code(text.data(), text.size(), out);
    return out;
}

QZ_AccountRequest::Transport& transport() {
    static QZ_AccountRequest::Transport t;
    return t;
}

std::string setting(const char* key) { return engine::SettingsStore::getInstance()->getStringForKey(key); }

}  // namespace

void QZ_AccountRequest::setTransport(Transport t) { transport() = std::move(t); }

QZ_AccountRequest QZ_AccountRequest::serverList(int platformType, const std::string& version) {
    return {"server_list", LoginIds::kTagServerList, {{"srctype", std::to_string(platformType)}, {"version", version}}};
}

QZ_AccountRequest QZ_AccountRequest::guestRegistration(const std::string& deviceId, const std::string& version) {
    return {"guest", LoginIds::kTagGuestLogin, {{"macaddr", deviceId}, {"devid", deviceId}, {"version", version}}};
}

QZ_AccountRequest QZ_AccountRequest::guestAccountCheck(const std::string& account, const std::string& guestPassword,
                                                       const std::string& time) {
    return accountCheck(account, guestPassword, time, false);
}

QZ_AccountRequest QZ_AccountRequest::accountCheck(const std::string& account, const std::string& secret,
                                                  const std::string& time, bool withVersion,
                                                  const std::string& version) {
    Fields fields{{"account", account}, {"loginkey", loginKey(account, secret, time)}, {"curtime", time}};
    if (withVersion) fields.emplace_back("version", version);
    return {"baseinfo/", LoginIds::kTagServerList, std::move(fields)};
}

QZ_AccountRequest QZ_AccountRequest::platformAccountCheck(const std::string& adapterPart, const std::string& deviceId,
                                                          const std::string& version) {
    QZ_AccountRequest r("loginmi", LoginIds::kTagServerList, {{"devid", deviceId}, {"version", version}});
    r.m_adapterPart = adapterPart;
    return r;
}

QZ_AccountRequest QZ_AccountRequest::serverSelect(const std::string& accountId, int serverId) {
    return {"select", LoginIds::kTagServerSelect, {{"accid", accountId}, {"serverID", std::to_string(serverId)}}};
}

QZ_AccountRequest QZ_AccountRequest::accountCreation(const std::string& account, const std::string& password,
                                                     const std::string& phone, const std::string& deviceId) {
    return {"create/",
            LoginIds::kTagAccountCreate,
            {{"account", account}, {"password", passwordDigest(password)}, {"phoneNum", phone}, {"devid", deviceId}},
            true};
}

QZ_AccountRequest QZ_AccountRequest::guestBind(const std::string& guestAccount, const std::string& guestPassword,
                                               const std::string& time, const std::string& newAccount,
                                               const std::string& newPassword, const std::string& phone,
                                               const std::string& deviceId) {
    return {"bind",
            LoginIds::kTagGuestBind,
            {{"account", guestAccount},
             {"loginkey", loginKey(guestAccount, guestPassword, time)},
             {"curtime", time},
             {"newaccount", newAccount},
             {"newpassword", passwordDigest(newPassword)},
             {"phoneNum", phone},
             {"devid", deviceId}}};
}

QZ_AccountRequest QZ_AccountRequest::passwordChange(const std::string& account, const std::string& oldPassword,
                                                    const std::string& newPassword, const std::string& time) {
    return {"change_password/",
            LoginIds::kTagServerList,
            {{"account", account},
             {"loginkey", loginKey(account, passwordDigest(oldPassword), time)},
             {"newpassword", passwordDigest(newPassword)},
             {"curtime", time}}};
}

QZ_AccountRequest QZ_AccountRequest::updateCheck(const std::string& projectName, const std::string& projectId) {
    QZ_AccountRequest r("update_info", LoginIds::kTagVersionCheck, {{"name", projectName}, {"projectID", projectId}});
    r.m_updateServer = true;
    return r;
}

std::string QZ_AccountRequest::passwordDigest(const std::string& password) {
    return md5(password + setting(LoginIds::kPasswordSalt));
}

std::string QZ_AccountRequest::loginKey(const std::string& account, const std::string& secret,
                                        const std::string& time) {
    return md5(account + secret + time + setting(LoginIds::kLoginKeySalt));
}

std::string QZ_AccountRequest::secretOf(const std::string& password, bool isGuest) {
    return isGuest ? password : passwordDigest(password);
}

std::string QZ_AccountRequest::currentTime() {
    char text[24];
    std::snprintf(text, sizeof text, "%" PRId64, static_cast<int64_t>(engine::Clock::get()->wallTime()));
    return text;
}

std::string QZ_AccountRequest::deviceId() { return PlatformHelper::getUniString(); }

std::string QZ_AccountRequest::clientVersion() { return PlatformHelper::getVervion(); }

int QZ_AccountRequest::platformType() {
    return static_cast<int>(QZ_SDKFactory::getInstance()->getSDKPlatform()->getPlatForm());
}

std::string QZ_AccountRequest::accountServerURL() { return setting(LoginIds::kAccountServerURL); }

std::string QZ_AccountRequest::updateCheckURL() { return setting(LoginIds::kUpdateCheckURL); }

std::string QZ_AccountRequest::masked(const std::string& text) {
    return LogMask::query(text, {"loginkey", "password", "newpassword", "sessionid", "login_ticket"});
}

std::string QZ_AccountRequest::encodedFields() const {
    std::string out;
    for (const auto& field : m_fields) {
        if (!out.empty()) out += '&';
        out += field.first;
        out += '=';
        out += UrlCoding::queryValue(field.second);
    }
    return out;
}

std::string QZ_AccountRequest::url(const std::string& base) const {
    if (!m_adapterPart.empty()) return base + m_adapterPart + "&" + encodedFields();
    if (m_post) return base + m_path;
    return base + m_path + "?" + encodedFields();
}

std::string QZ_AccountRequest::body() const { return m_post ? encodedFields() : std::string(); }

engine::HttpRequest* QZ_AccountRequest::send(engine::Ref* target, engine::SEL_HttpResponse selector) const {
    std::string base = m_updateServer ? updateCheckURL() : accountServerURL();
    if (base.empty()) {
        engine::log("http %s: the %s address is not set", m_tag.c_str(),
                    m_updateServer ? "update-check server" : "account server");
        return nullptr;
    }
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(url(base));
    request->setTag(m_tag);
    if (m_post) {
        request->setRequestType(engine::HttpRequest::Type::Post);
        request->setRequestData(body());
        request->addHeader("Content-Type: application/x-www-form-urlencoded");
        engine::log("http POST %s (%s): %s", masked(request->getUrl()).c_str(), m_tag.c_str(),
                    masked(request->getRequestData()).c_str());
    } else {
        request->setRequestType(engine::HttpRequest::Type::Get);
        engine::log("http GET %s (%s)", masked(request->getUrl()).c_str(), m_tag.c_str());
    }
    if (target && selector) request->setResponseCallback(target, selector);
    if (transport())
        transport()(request);
    else
        engine::HttpClient::getInstance()->send(request);
    return request;
}
