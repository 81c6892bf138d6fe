// Shared set-up of the login road's tests: the engine with a running scene and the shipped
// layouts, the wire harness, a recording shell, and the account server's requests captured.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/ShellHarness.h"
#include "support/WireHarness.h"

namespace engine {
class HttpRequest;
class Scene;
}
class QZ_LayerFirstLogin;
class QZ_MessageBox2;

namespace logintest {

// Fixed salts of the tests (15 and 12 characters), as the settings hold them.
constexpr const char* kPasswordSalt = "pw-salt-15chars";
constexpr const char* kLoginKeySalt = "lk-salt-12ch";
constexpr const char* kBase = "http://acc.test/";

std::string md5(const std::string& text);
// The tests' stand-in of the shell's credential protection and its inverse ("" for a text it did
// not seal).
std::string seal(const std::string& plain);
std::string unseal(const std::string& sealed);

// Captures the requests sent to the account and update-check servers (nothing goes out) and
// answers them as the engine's HTTP client would, on the test's call.
class AccountWire {
public:
    AccountWire();
    ~AccountWire();

    size_t count() const { return m_requests.size(); }
    // Requests whose address contains the text.
    size_t count(const std::string& part) const;
    engine::HttpRequest* at(size_t i) const { return m_requests.at(i); }
    engine::HttpRequest* last() const { return m_requests.empty() ? nullptr : m_requests.back(); }
    // The last request whose address contains the text, or none.
    engine::HttpRequest* last(const std::string& part) const;
    std::string lastUrl() const;

    // Answers the request (status 0: no answer at all) with the body.
    void answer(engine::HttpRequest* request, long status, const std::string& body);
    // Answers the last request whose address contains the text; false when there is none.
    bool answer(const std::string& part, long status, const std::string& body);

private:
    std::vector<engine::HttpRequest*> m_requests;  // retained
};

// A reply body of the account server, with its server-list keys.
struct Reply {
    std::string json = "{";
    Reply& with(const std::string& key, const std::string& rawValue);
    Reply& text(const std::string& key, const std::string& value) { return with(key, "\"" + value + "\""); }
    Reply& result(int code) { return with("result", std::to_string(code)); }
    // "server_list": two servers by default, ids 7 and 9 on 127.0.0.1.
    Reply& servers(const std::string& list = "1,Seven,7,127.0.0.1,9007\n2,Nine,9,127.0.0.1,9009");
    Reply& history(const std::string& ids) { return text("login_history", ids); }
    Reply& ticket(const std::string& t) { return text("login_ticket", t); }
    // "accid" 42 and "valid_time" "3600".
    Reply& account(int accid = 42, const std::string& validTime = "3600");
    std::string body() const { return json + "}"; }
};

class LoginTest : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void setPlatformType(int type);
    engine::Scene* scene() const { return m_scene; }
    // A first-login screen (first variant, or the second) on the running scene.
    QZ_LayerFirstLogin* openFirstLogin(bool second = false);
    // The message service's calls since the last clear, one per line.
    std::string prompts() const;
    void clearPrompts();
    bool prompted(const std::string& line) const;
    QZ_MessageBox2* box() const;
    void pressFirst();
    // Writes "info.xml" as an older client did, with the password in the clear.
    void writePlainAccountFile(const std::string& account, const std::string& password, bool guest);
    std::string accountFile() const;

    testsupport::ShellHarness m_h;
    testsupport::LogCapture m_log;
    std::unique_ptr<testsupport::WireHarness> m_wire;
    std::unique_ptr<AccountWire> m_accounts;
    engine::Scene* m_scene = nullptr;
};

}  // namespace logintest
