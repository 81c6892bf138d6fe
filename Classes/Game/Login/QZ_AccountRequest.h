// The requests of the account server and the update-check server: one builder for all of them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Selectors.h"

namespace engine {
class HttpRequest;
class Ref;
}

// One request: its path after the base address, its keys and values in order, its tag and
// method. Every value is percent-encoded where the address or form body is written, so a value
// such as "a&newpassword=x" stays one value. Values are given as the plain texts.
//
//     QZ_AccountRequest::accountCheck(name, QZ_AccountRequest::secretOf(password, isGuest),
//                                     QZ_AccountRequest::currentTime(), false)
//         .send(this, httpresponse_selector(QZ_LayerX::onHttpMsgRecv));
class QZ_AccountRequest {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    // --- the ten requests of the account server
    static QZ_AccountRequest serverList(int platformType, const std::string& version);
    static QZ_AccountRequest guestRegistration(const std::string& deviceId, const std::string& version);
    // The guest account check: the guest password, undigested, is the login key's secret.
    static QZ_AccountRequest guestAccountCheck(const std::string& account, const std::string& guestPassword,
                                               const std::string& time);
    // The account check, with "&version=" at the end when withVersion; secret as secretOf gives.
    static QZ_AccountRequest accountCheck(const std::string& account, const std::string& secret,
                                          const std::string& time, bool withVersion,
                                          const std::string& version = std::string());
    // The platform account check: the adapter's "loginmi?uid=...&sessionid=..." part (already
    // encoded by the adapter), then the device id and the version.
    static QZ_AccountRequest platformAccountCheck(const std::string& adapterPart, const std::string& deviceId,
                                                  const std::string& version);
    static QZ_AccountRequest serverSelect(const std::string& accountId, int serverId);
    // POST "create/" with a form body.
    static QZ_AccountRequest accountCreation(const std::string& account, const std::string& password,
                                             const std::string& phone, const std::string& deviceId);
    // The guest bind, signed with the guest's account name and stored password.
    static QZ_AccountRequest guestBind(const std::string& guestAccount, const std::string& guestPassword,
                                       const std::string& time, const std::string& newAccount,
                                       const std::string& newPassword, const std::string& phone,
                                       const std::string& deviceId);
    // The password change: login key made with the old password's digest.
    static QZ_AccountRequest passwordChange(const std::string& account, const std::string& oldPassword,
                                            const std::string& newPassword, const std::string& time);
    // --- the update-check server's one request
    static QZ_AccountRequest updateCheck(const std::string& projectName, const std::string& projectId);

    // --- the parts every request is made of
    // MD5 hex of password + the password salt (a setting).
    static std::string passwordDigest(const std::string& password);
    // MD5 hex of account + secret + time + the login-key salt (a setting).
    static std::string loginKey(const std::string& account, const std::string& secret, const std::string& time);
    // A guest's stored password as it is; a named account's password digested.
    static std::string secretOf(const std::string& password, bool isGuest);
    // The device's time in whole seconds since the epoch, in decimal.
    static std::string currentTime();
    // The device id, client version and platform type of the shell and the platform adapter.
    static std::string deviceId();
    static std::string clientVersion();
    static int platformType();
    // The base addresses (settings).
    static std::string accountServerURL();
    static std::string updateCheckURL();
    // A text with the secrets of request addresses, form bodies and replies masked.
    static std::string masked(const std::string& text);

    const std::string& getPath() const { return m_path; }
    const Fields& getFields() const { return m_fields; }
    const std::string& getTag() const { return m_tag; }
    bool isPost() const { return m_post; }
    // The encoded "key=value&..." of the fields.
    std::string encodedFields() const;
    // The address: the base, the path (or the adapter's part) and, for a GET, the query.
    std::string url(const std::string& base) const;
    // The form body of a POST ("" for a GET).
    std::string body() const;

    // Where requests go: the engine's HTTP client, unless tests route them elsewhere (the
    // function then owns the delivery of the answer). An empty function restores the client.
    using Transport = std::function<void(engine::HttpRequest*)>;
    static void setTransport(Transport transport);

    // Sends it to the account server (or, for the update check, the update-check server) with
    // the answer going to the target's handler (the target is kept alive until then); a null
    // selector sends it without reading the answer. Logs the masked address. The request, or
    // none when the server's base address is not set (nothing is sent, a line is logged).
    engine::HttpRequest* send(engine::Ref* target, engine::SEL_HttpResponse selector) const;

private:
    QZ_AccountRequest(std::string path, std::string tag, Fields fields, bool post = false)
        : m_path(std::move(path)), m_tag(std::move(tag)), m_fields(std::move(fields)), m_post(post) {}

    std::string m_path;
    std::string m_tag;
    Fields m_fields;
    bool m_post = false;
    bool m_updateServer = false;
    std::string m_adapterPart;
};
