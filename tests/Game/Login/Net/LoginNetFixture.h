// Set-up of the login road over real peers: a loopback HTTP server as account, update-check and
// resource server, a loopback game server, the engine with the shipped layouts, a recording shell.
#pragma once

#include <string>

#include "Common/Net/NetFixture.h"
#include "support/LoopbackGameServer.h"
#include "support/LoopbackHttpServer.h"
#include "support/ShellHarness.h"

class QZ_MessageBox2;

namespace loginnet {

constexpr const char* kPasswordSalt = "pw-salt-15chars";
constexpr const char* kLoginKeySalt = "lk-salt-12ch";

class LoginNetTest : public nettest::NetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void setPlatformType(int type);
    // Steps frames until cond holds, waiting on the HTTP client's transfers and the socket
    // threads between frames.
    bool settleUntil(const std::function<bool()>& cond, int timeoutMs = 5000);
    std::string prompts() const;
    bool prompted(const std::string& line) const;
    QZ_MessageBox2* box() const;
    void pressFirst();
    void pressSecond();
    // Paths the HTTP server was asked for, in order, separated by spaces.
    std::string httpPaths() const;
    size_t httpCount(const std::string& path) const;

    testsupport::ShellHarness m_h;
    testsupport::LoopbackHttpServer m_http;
    testsupport::LoopbackGameServer m_game;
};

}  // namespace loginnet
