// The first-login screen against a real HTTP account server and a real game server.
#include "Game/Login/QZ_LayerFirstLogin.h"
#include "Game/Login/QZ_LocalAccount.h"
#include "Game/Login/QZ_SceneLoading.h"
#include "Game/Login/QZ_ServerList.h"
#include "LoginNetFixture.h"
#include "support/WireFrame.h"

using testsupport::HttpAnswer;
using testsupport::HttpRecordedRequest;

namespace loginnet {
namespace {

class LoginLoopbackTest : public LoginNetTest {
protected:
    void SetUp() override {
        LoginNetTest::SetUp();
        setPlatformType(1);
        std::string list = "2,Loop," + std::to_string(kServerId) + ",127.0.0.1," + std::to_string(m_game.port());
        m_http.script("/account/server_list", HttpAnswer::json(R"({"result":0,"server_list":")" + list + "\"}"));
        m_http.script("/account/guest", HttpAnswer::json(R"({"result":1,"account":"g1","password":"p1"})"));
        m_http.script("/account/baseinfo/", HttpAnswer::json(R"({"result":0,"accid":77,"valid_time":"600",)"
                                                             R"("login_ticket":"tk","server_list":")" +
                                                             list + "\"}"));
        m_http.script("/account/select", HttpAnswer::ok(""));
        m_game.script(12301, [](const testsupport::ServerRequest&) {
            return testsupport::WireFrame(12302).u8(1).str("a").u16(3).str("b").u16(1).str("m").u16(1000).str("x").u16(9).bytes();
        });
        m_game.script(10001, [](const testsupport::ServerRequest&) {
            return testsupport::WireFrame(10002).u16(1).u8(1).u8(1).u8(0).bytes();
        });
    }
    QZ_LayerFirstLogin* open() {
        QZ_LayerFirstLogin* screen = QZ_LayerFirstLogin::create();
        scene->addChild(screen);
        return screen;
    }
    static bool hasLoading(QZ_LayerFirstLogin* screen) {
        for (engine::Ref* r : *screen->getChildren())
            if (dynamic_cast<QZ_SceneLoading*>(r)) return true;
        return false;
    }
    static constexpr int kServerId = 5;
};

TEST_F(LoginLoopbackTest, OwnModeGoesFromTheListToTheAccountLoginAtOnePress) {
    QZ_LayerFirstLogin* screen = open();
    ASSERT_TRUE(settleUntil([&] { return screen->hasServerList(); }));
    EXPECT_EQ(screen->getSelectedServerID(), kServerId);
    screen->onLoginClicked(nullptr, 0);
    ASSERT_TRUE(settleUntil([&] { return hasLoading(screen); }));
    EXPECT_EQ(httpPaths(), "/account/server_list /account/guest /account/baseinfo/ /account/select");
    std::vector<HttpRecordedRequest> http = m_http.requests();
    EXPECT_EQ(http[0].query, "srctype=1&version=1.0.5");
    EXPECT_EQ(http[1].query, "macaddr=dev-9&devid=dev-9&version=1.0.5");
    EXPECT_EQ(http[3].query, "accid=77&serverID=5");

    ASSERT_EQ(m_game.requestCount(12301), 1u);
    EXPECT_EQ(m_game.requests(12301)[0].fields().str(), "1.0.5");
    ASSERT_EQ(m_game.requestCount(10001), 1u);
    testsupport::WireFields f = m_game.requests(10001)[0].fields();
    EXPECT_EQ(f.u32(), 77u);
    EXPECT_EQ(f.u32(), 600u);
    EXPECT_EQ(f.str(), "g1");
    EXPECT_EQ(f.str(), "tk");
    EXPECT_EQ(m_game.requests(10001)[0].check, (3 * 9 + 1) % 1000);
    EXPECT_EQ(SocketClient::getInstance()->getCanAutoConnect(), 1);
    QZ_LocalAccount local;
    ASSERT_EQ(QZ_LocalAccount::read(local), 0);
    EXPECT_EQ(local.account, "g1");
    EXPECT_TRUE(local.isGuest);
}

TEST_F(LoginLoopbackTest, A503AndANonJsonBodyAreFailedExchanges) {
    m_http.scriptOnce("/account/server_list", HttpAnswer::withStatus(503, R"({"result":0})"));
    QZ_LayerFirstLogin* screen = open();
    ASSERT_TRUE(settleUntil([&] { return prompted("toast(10000048)"); }));
    EXPECT_FALSE(screen->hasServerList());
    m_http.scriptOnce("/account/server_list", HttpAnswer::ok("<html>maintenance</html>", "text/html"));
    QZ_Message::sharedQZ_Message()->clearCalls();
    screen->onLoginClicked(nullptr, 0);  // no list and no account: asks for the list again
    ASSERT_TRUE(settleUntil([&] { return prompted("toast(10000048)"); }));
    EXPECT_FALSE(screen->hasServerList());
    EXPECT_EQ(m_http.requestCount(), 2u);
}

TEST_F(LoginLoopbackTest, AnAccountServerSilentPast25sOffersARetryWithTheKeptAccount) {
    ASSERT_TRUE(QZ_LocalAccount::write("cao", "pw", false));
    m_http.scriptOnce("/account/baseinfo/", HttpAnswer::silent());
    QZ_LayerFirstLogin* screen = open();
    ASSERT_TRUE(m_http.waitForRequests(1));
    for (int i = 0; i < 26 * 4; ++i) step(1, 0.25f);
    EXPECT_TRUE(prompted("confirm(80000036|80000121|30000618)")) << prompts();
    pressFirst();
    ASSERT_TRUE(settleUntil([&] { return screen->hasServerList(); }));
    EXPECT_EQ(httpPaths(), "/account/baseinfo/ /account/baseinfo/");
    EXPECT_EQ(QZ_ServerList::getInstance()->getAccountID(), "77");
}

TEST_F(LoginLoopbackTest, AGameServerSilentOnTheVersionCheckGetsTheTimeOutToast) {
    m_game.setSilent(true);
    QZ_LayerFirstLogin* screen = open();
    ASSERT_TRUE(settleUntil([&] { return screen->hasServerList(); }));
    screen->onLoginClicked(nullptr, 0);
    ASSERT_TRUE(settleUntil([&] { return m_game.requestCount(12301) == 1; }));
    EXPECT_FALSE(screen->isBusy());
    for (int i = 0; i < 26 * 4; ++i) step(1, 0.25f);
    EXPECT_TRUE(prompted("toast(10000051)")) << prompts();
}

}  // namespace
}  // namespace loginnet
