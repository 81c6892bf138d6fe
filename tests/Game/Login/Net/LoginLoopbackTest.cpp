// The first-login screen against a real HTTP account server and a real game server.
#include "Game/Login/QZ_LayerFirstLogin.h"
#include "Game/Login/QZ_LocalAccount.h"
#include "Game/Login/QZ_SceneLoading.h"
#include "Common/SocketClient.h"
#include "Game/Login/QZ_ServerList.h"
#include "LoginNetFixture.h"
#include "support/WireFrame.h"

using testsupport::HttpAnswer;
using testsupport::HttpRecordedRequest;

namespace loginnet {
namespace {

// Account-server and game-server answers for one complete login, from the server list to the
// loading. The scripts set here are standing answers; a test that needs another answer replaces
// one with script() or covers a single request with scriptOnce(), after which the standing one
// applies again.
class LoginLoopbackTest : public LoginNetTest {
protected:
    void SetUp() override {
        LoginNetTest::SetUp();
        setPlatformType(1);
        // The address is the loopback game server's own, so whichever screen picks this entry
        // connects to m_game. The third field is the id that getSelectedServerID() gives back.
        std::string list = "2,Loop," + std::to_string(kServerId) + ",127.0.0.1," + std::to_string(m_game.port());
        m_http.script("/account/server_list", HttpAnswer::json(R"({"result":0,"server_list":")" + list + "\"}"));
        m_http.script("/account/guest", HttpAnswer::json(R"({"result":1,"account":"g1","password":"p1"})"));
        m_http.script("/account/baseinfo/", HttpAnswer::json(R"({"result":0,"accid":77,"valid_time":"600",)"
                                                             R"("login_ticket":"tk","server_list":")" +
                                                             list + "\"}"));
        m_http.script("/account/select", HttpAnswer::ok(""));
        // The version reply: a first byte of 1 accepts the version, then name and value pairs seed
        // the check value of later messages. With a=3, b=1, m=1000 and x=9 the account login must
        // carry (3 * 9 + 1) % 1000 = 28.
        m_game.script(12301, [](const testsupport::ServerRequest&) {
            return testsupport::WireFrame(12302).u8(1).str("a").u16(3).str("b").u16(1).str("m").u16(1000).str("x").u16(9).bytes();
        });
        // The leading 1 is the result of the account login; the three bytes after it belong to a
        // successful reply only.
        m_game.script(10001, [](const testsupport::ServerRequest&) {
            return testsupport::WireFrame(10002).u16(1).u8(1).u8(1).u8(0).bytes();
        });
    }
    // The scene holds the screen, so the pointer is good for as long as the screen stays on it.
    // Platform type, stored account and one-time answers have to be set before this call, as the
    // screen starts its first request on its own.
    QZ_LayerFirstLogin* open() {
        QZ_LayerFirstLogin* screen = QZ_LayerFirstLogin::create();
        scene->addChild(screen);
        return screen;
    }
    // The loading is added under the login screen itself, so its presence among the direct
    // children marks a finished account login.
    static bool hasLoading(QZ_LayerFirstLogin* screen) {
        for (engine::Ref* r : *screen->getChildren())
            if (dynamic_cast<QZ_SceneLoading*>(r)) return true;
        return false;
    }
    // Some tests below write this id as a plain 5 in queries, lists and log lines, so a change
    // here has to be carried there too.
    static constexpr int kServerId = 5;
};

// With no stored account, one press has to run the guest registration, the account info, the
// version check and the account login in a row, with no second press.
TEST_F(LoginLoopbackTest, OwnModeGoesFromTheListToTheAccountLoginAtOnePress) {
    QZ_LayerFirstLogin* screen = open();
    ASSERT_TRUE(settleUntil([&] { return screen->hasServerList(); }));
    EXPECT_EQ(screen->getSelectedServerID(), kServerId);
    screen->onLoginClicked(nullptr, 0);
    ASSERT_TRUE(settleUntil([&] { return hasLoading(screen); }));
    // Only the first path belongs to opening the screen; the other three follow from the press.
    // The order matters because the request indexes below rely on it.
    EXPECT_EQ(httpPaths(), "/account/server_list /account/guest /account/baseinfo/ /account/select");
    std::vector<HttpRecordedRequest> http = m_http.requests();
    // Version and device id are the shell answers given in the fixture's SetUp.
    EXPECT_EQ(http[0].query, "srctype=1&version=1.0.5");
    EXPECT_EQ(http[1].query, "macaddr=dev-9&devid=dev-9&version=1.0.5");
    EXPECT_EQ(http[3].query, "accid=77&serverID=5");

    ASSERT_EQ(m_game.requestCount(12301), 1u);
    EXPECT_EQ(m_game.requests(12301)[0].fields().str(), "1.0.5");
    ASSERT_EQ(m_game.requestCount(10001), 1u);
    // Fields are read in wire order, each read moving on to the next, so no line here can be
    // dropped or swapped. The 600 was sent as the string "600" and travels as a number.
    testsupport::WireFields f = m_game.requests(10001)[0].fields();
    EXPECT_EQ(f.u32(), 77u);
    EXPECT_EQ(f.u32(), 600u);
    EXPECT_EQ(f.str(), "g1");
    EXPECT_EQ(f.str(), "tk");
    EXPECT_EQ(m_game.requests(10001)[0].check, (3 * 9 + 1) % 1000);
    // A completed login leaves the automatic connection at 1.
    EXPECT_EQ(SocketClient::getInstance()->getCanAutoConnect(), 1);
    // The guest account the server handed out must have been written to the store, marked as a
    // guest, so that the next start can use it.
    QZ_LocalAccount local;
    ASSERT_EQ(QZ_LocalAccount::read(local), 0);
    EXPECT_EQ(local.account, "g1");
    EXPECT_TRUE(local.isGuest);
}

// Both answers arrive, yet neither is usable, and both must end in the same toast and leave the
// screen without a list.
TEST_F(LoginLoopbackTest, A503AndANonJsonBodyAreFailedExchanges) {
    // The body alone would pass as a success with result 0, so only the status can make this
    // exchange fail.
    m_http.scriptOnce("/account/server_list", HttpAnswer::withStatus(503, R"({"result":0})"));
    QZ_LayerFirstLogin* screen = open();
    ASSERT_TRUE(settleUntil([&] { return prompted("toast(10000048)"); }));
    EXPECT_FALSE(screen->hasServerList());
    m_http.scriptOnce("/account/server_list", HttpAnswer::ok("<html>maintenance</html>", "text/html"));
    // Without this the toast of the first failure would satisfy the next wait at once.
    QZ_Message::sharedQZ_Message()->clearCalls();
    screen->onLoginClicked(nullptr, 0);  // no list and no account: asks for the list again
    ASSERT_TRUE(settleUntil([&] { return prompted("toast(10000048)"); }));
    EXPECT_FALSE(screen->hasServerList());
    // One request for opening and one for the press: a failed exchange is not repeated by itself,
    // unlike a list reply with a non-zero result.
    EXPECT_EQ(m_http.requestCount(), 2u);
}

// A stored account makes the screen open with the account info request in place of the server list
// request.
TEST_F(LoginLoopbackTest, AnAccountServerSilentPast25sOffersARetryWithTheKeptAccount) {
    ASSERT_TRUE(QZ_LocalAccount::write("cao", "pw", false));
    m_http.scriptOnce("/account/baseinfo/", HttpAnswer::silent());
    QZ_LayerFirstLogin* screen = open();
    // The request must have reached the server before time is run forward, so that the silence is
    // counted against it.
    ASSERT_TRUE(m_http.waitForRequests(1));
    // 104 frames of 0.25 s make 26 s of frame time, one second past the limit.
    for (int i = 0; i < 26 * 4; ++i) step(1, 0.25f);
    EXPECT_TRUE(prompted("confirm(80000036|80000121|30000618)")) << prompts();
    // The silent answer was for one request only, so the retry meets the standing reply. The same
    // path twice shows that the retry used the stored account and registered no guest.
    pressFirst();
    ASSERT_TRUE(settleUntil([&] { return screen->hasServerList(); }));
    EXPECT_EQ(httpPaths(), "/account/baseinfo/ /account/baseinfo/");
    EXPECT_EQ(QZ_ServerList::getInstance()->getAccountID(), "77");
}

// The HTTP part works as usual here; only the game server takes the request and stays quiet.
TEST_F(LoginLoopbackTest, AGameServerSilentOnTheVersionCheckGetsTheTimeOutToast) {
    m_game.setSilent(true);
    QZ_LayerFirstLogin* screen = open();
    ASSERT_TRUE(settleUntil([&] { return screen->hasServerList(); }));
    screen->onLoginClicked(nullptr, 0);
    ASSERT_TRUE(settleUntil([&] { return m_game.requestCount(12301) == 1; }));
    // The screen is not busy while it waits for the version reply, so the time-out has to show
    // itself by the toast alone.
    EXPECT_FALSE(screen->isBusy());
    for (int i = 0; i < 26 * 4; ++i) step(1, 0.25f);
    EXPECT_TRUE(prompted("toast(10000051)")) << prompts();
}

// No frame runs between the two presses, so no reply can change the screen's state before the
// second one. The counts are taken once the loading is up, when each step of the login has had its
// turn.
TEST_F(LoginLoopbackTest, ADoublePressSendsOnce) {
    QZ_LayerFirstLogin* screen = open();
    ASSERT_TRUE(settleUntil([&] { return screen->hasServerList(); }));
    screen->onLoginClicked(nullptr, 0);
    screen->onLoginClicked(nullptr, 0);
    ASSERT_TRUE(settleUntil([&] { return hasLoading(screen); }));
    EXPECT_EQ(httpCount("/account/guest"), 1u);
    EXPECT_EQ(m_game.requestCount(12301), 1u);
    EXPECT_EQ(m_game.requestCount(10001), 1u);
}

// The exchange itself succeeds here but its result is 4. The screen shows a different toast and
// asks again without a press, and the second request gets the standing list.
TEST_F(LoginLoopbackTest, ANonZeroListResultIsAskedAgain) {
    m_http.scriptOnce("/account/server_list", HttpAnswer::json(R"({"result":4})"));
    QZ_LayerFirstLogin* screen = open();
    ASSERT_TRUE(settleUntil([&] { return screen->hasServerList(); }));
    EXPECT_TRUE(prompted("toast(10000050)")) << prompts();
    EXPECT_EQ(httpPaths(), "/account/server_list /account/server_list");
    EXPECT_EQ(screen->getSelectedServerID(), kServerId);
}

// A refused version still seeds the check values, a modulus of 0 included, and the 10002 the
// server sends anyway is ignored.
TEST_F(LoginLoopbackTest, AVersionRefusedWithModulusZeroSeedsAndIgnoresTheAccountLogin) {
    // The first byte of 2 refuses the version. The pairs are a=3, b=4, m=0 and x=5.
    m_game.script(12301, [](const testsupport::ServerRequest&) {
        return testsupport::WireFrame(12302).u8(2).str("a").u16(3).str("b").u16(4).str("m").u16(0).str("x").u16(5).bytes();
    });
    QZ_LayerFirstLogin* screen = open();
    ASSERT_TRUE(settleUntil([&] { return screen->hasServerList(); }));
    screen->onLoginClicked(nullptr, 0);
    ASSERT_TRUE(settleUntil([&] { return screen->isVersionStopped(); }));
    EXPECT_TRUE(prompted("confirm(10000040|10000042|10000041)")) << prompts();
    EXPECT_FALSE(screen->isBusy());
    // With a modulus of 0 the sum stays as it is, 3 * 5 + 4 = 19; taking a remainder by 0 would be
    // undefined.
    EXPECT_EQ(SocketClient::getInstance()->clacProtoCheckValue(), 3u * 5 + 4);
    // Nobody asked for this message, and its result of 1 would normally bring up the loading.
    ASSERT_TRUE(m_game.send(testsupport::WireFrame(10002).u16(1).u8(1).u8(1).u8(0).bytes()));
    // The condition never holds, so each call runs frames for its whole 10 ms. About 100 ms in all
    // give the message time to arrive, since its lack of effect can only be seen after that.
    for (int i = 0; i < 10; ++i) settleUntil([] { return false; }, 10);
    EXPECT_FALSE(hasLoading(screen));
    EXPECT_EQ(m_game.requestCount(10001), 0u);
}

// The screen has already selected server 5 when the list is swapped for one that holds only server
// 8. The press must then end with a log line, with no connection and without staying busy.
TEST_F(LoginLoopbackTest, AStaleServerIdConnectsNowhere) {
    ASSERT_TRUE(QZ_LocalAccount::write("cao", "pw", false));
    QZ_LayerFirstLogin* screen = open();
    ASSERT_TRUE(settleUntil([&] { return screen->hasServerList(); }));
    QZ_ServerList::getInstance()->initList("", "2,Other,8,127.0.0.1,1", "");  // 5 is gone
    screen->onLoginClicked(nullptr, 0);
    settleUntil([] { return false; }, 100);
    EXPECT_FALSE(screen->isBusy());
    EXPECT_EQ(m_game.requestCount(12301), 0u);
    EXPECT_TRUE(logs.contains("cs_version: server 5 is not in the list"));
}

// The account id is read from a JSON number, but the valid time only counts as a string, so 600
// without quotes gives 0 both in the server list and in the login message.
TEST_F(LoginLoopbackTest, AValidTimeSentAsANumberReadsAsAbsent) {
    ASSERT_TRUE(QZ_LocalAccount::write("cao", "pw", false));
    m_http.script("/account/baseinfo/", HttpAnswer::json(R"({"result":0,"accid":8,"valid_time":600,)"
                                                         R"("server_list":"2,Loop,5,127.0.0.1,)" +
                                                         std::to_string(m_game.port()) + "\"}"));
    QZ_LayerFirstLogin* screen = open();
    ASSERT_TRUE(settleUntil([&] { return screen->hasServerList(); }));
    EXPECT_EQ(QZ_ServerList::getInstance()->getValidTime(), 0);
    screen->onLoginClicked(nullptr, 0);
    ASSERT_TRUE(settleUntil([&] { return hasLoading(screen); }));
    testsupport::WireFields f = m_game.requests(10001)[0].fields();
    EXPECT_EQ(f.u32(), 8u);
    EXPECT_EQ(f.u32(), 0u);
    // The stored account's name goes out, not the guest name the standing scripts would give.
    EXPECT_EQ(f.str(), "cao");
}

// Platform mode: types 2, 18 and 19 open the platform's login only from the button; the login
// text the platform hands over is the account name 10001 carries.
class PlatformLoopbackTest : public LoginLoopbackTest, public ::testing::WithParamInterface<int> {};

// The login text is passed in by hand, as the platform would after its own login. A further press
// then takes the usual way through the version check to the account login.
TEST_P(PlatformLoopbackTest, ThePlatformLoginSendsItsWholeLoginTextAsTheAccountName) {
    // Replaces the type 1 of SetUp and has to come before open(), since a type such as 9 starts
    // the platform login while the screen is opening.
    setPlatformType(GetParam());
    std::string list = "2,Loop," + std::to_string(kServerId) + ",127.0.0.1," + std::to_string(m_game.port());
    m_http.script("/account/loginmi", HttpAnswer::json(R"({"result":0,"accid":31,"valid_time":"60",)"
                                                       R"("login_ticket":"tk","server_list":")" + list + "\"}"));
    QZ_LayerFirstLogin* screen = open();
    bool fromButton = GetParam() != 9;
    EXPECT_EQ(m_h.shell().count("gologin"), fromButton ? 0u : 1u);
    if (fromButton) {
        screen->onLoginClicked(nullptr, 0);
        EXPECT_EQ(m_h.shell().count("gologin"), 1u);
    }
    // The space in the session makes its URL forms differ from the raw text, which the log check
    // below depends on.
    const std::string loginText = R"({"arg1":"31","arg2":"sess 1"})";
    screen->onLoginStart(loginText);
    ASSERT_TRUE(settleUntil([&] { return screen->hasServerList(); })) << prompts();
    EXPECT_EQ(httpPaths(), "/account/loginmi");
    // The session must not reach the log raw, with a plus for the space, or percent-encoded.
    for (const char* session : {"sess 1", "sess+1", "sess%201"}) EXPECT_FALSE(logs.contains(session)) << session;
    screen->onLoginClicked(nullptr, 0);
    ASSERT_TRUE(settleUntil([&] { return hasLoading(screen); })) << prompts();
    testsupport::WireFields f = m_game.requests(10001)[0].fields();
    EXPECT_EQ(f.u32(), 31u);
    EXPECT_EQ(f.u32(), 60u);
    // The complete JSON text is expected here, not the account id taken out of it.
    EXPECT_EQ(f.str(), loginText);
}

// Type 9 is the contrast: its login opens without a press.
INSTANTIATE_TEST_SUITE_P(Types, PlatformLoopbackTest, ::testing::Values(2, 18, 19, 9));

}  // namespace
}  // namespace loginnet
