// The first-login screen in both modes: the account server's steps, the busy flag, and the game
// server's version check and account login (wire harness).
#include <gtest/gtest.h>

#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Game/Login/QZ_LayerFirstLogin.h"
#include "Game/Login/QZ_LocalAccount.h"
#include "Game/Login/QZ_SceneLoading.h"
#include "Game/Login/QZ_SceneLoginBackground.h"
#include "Game/Login/QZ_SceneStory.h"
#include "Game/Login/QZ_ServerList.h"
#include "LoginFixture.h"
#include "engine/Director.h"
#include "engine/HttpRequest.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "MalformedBodies.h"

using logintest::md5;
using logintest::Reply;

namespace {

// The tests walk a login from the account server to the game server. A screen first gets its
// server list, from server_list? or together with an account check, and a press on the login
// button then sends 12301 to the game server. The reply 12302 seeds the check values and lets
// 10001 go out, and the reply 10002 decides which scene follows. Account server answers take
// effect at once, while game server replies need a step(). The busy flag spans this path and
// blocks a second press.
class FirstLoginTest : public logintest::LoginTest {
protected:
    // The first child of the running scene, which is the screen the player sees. It is null
    // without a scene or with an empty one, so a dynamic_cast on the result is safe to test in
    // either case.
    engine::Node* runningChild() {
        engine::Scene* s = engine::Director::getInstance()->getRunningScene();
        return s && s->getChildrenCount() ? static_cast<engine::Node*>(s->getChildren()->objectAtIndex(0)) : nullptr;
    }
    // Own mode: the list answered with servers 7 and 9 and no history.
    QZ_LayerFirstLogin* ownScreenWithList() {
        // The type is read when the screen opens, so it has to be set first.
        setPlatformType(1);
        QZ_LayerFirstLogin* screen = openFirstLogin();
        m_accounts->answer("server_list?", 200, Reply().result(0).servers().ticket("tk").body());
        return screen;
    }
    // Builds the version reply in its wire order: the result, then a name and a value for each of
    // a, b, m and x. The modulus m stands before x. The step() lets the client handle the reply
    // before the caller checks anything.
    void reply12302(uint8_t result, uint16_t a, uint16_t b, uint16_t m, uint16_t x) {
        m_wire->reply(12302).u8(result).str("a").u16(a).str("b").u16(b).str("m").u16(m).str("x").u16(x).push();
        step();
    }
};

TEST_F(FirstLoginTest, OwnModeWithoutAFileAsksForTheServerListBehindAWaitMask) {
    setPlatformType(1);
    QZ_LayerFirstLogin* screen = openFirstLogin();
    EXPECT_TRUE(prompted("wait(15)"));
    EXPECT_EQ(m_accounts->count(), 1u);
    EXPECT_EQ(m_accounts->lastUrl(), "http://acc.test/account/server_list?srctype=1&version=");
    // The content stays hidden until the list has come, so a player can't press login without a
    // server.
    EXPECT_FALSE(screen->getRoot()->isVisible());
    m_accounts->answer("server_list?", 200, Reply().result(0).servers().body());
    EXPECT_TRUE(screen->getRoot()->isVisible());
    EXPECT_TRUE(screen->hasServerList());
    EXPECT_EQ(screen->getSelectedServerID(), 9);  // the highest id without a history
    ASSERT_NE(screen->getServerIDLabel(), nullptr);
    EXPECT_EQ(screen->getServerIDLabel()->getString(), "zone9");
    EXPECT_EQ(screen->getServerNameLabel()->getString(), "Nine");
    EXPECT_EQ(screen->getServerStatusLabel()->getString(), "10000009");
    EXPECT_EQ(screen->getServerStatusLabel()->getColor(), engine::Color3B(0, 255, 0));
    EXPECT_FALSE(screen->isBusy());
    // An id that is not in the list blanks the labels but leaves the selection at 9, so a later
    // login still goes to a server from the list.
    screen->setServerID(4);  // not in the list
    EXPECT_EQ(screen->getServerNameLabel()->getString(), " ");
    EXPECT_EQ(screen->getServerIDLabel()->getString(), " ");
    EXPECT_EQ(screen->getSelectedServerID(), 9);
}

TEST_F(FirstLoginTest, ANonZeroListResultIsAskedAgainEachTimeWithANewMask) {
    setPlatformType(1);
    openFirstLogin();
    // The prompts are compared as a whole below, so those from the opening have to go first.
    clearPrompts();
    m_accounts->answer("server_list?", 200, Reply().result(4).body());
    // The order counts: the old messages are removed before the new mask is raised, otherwise the
    // mask would go with them.
    EXPECT_EQ(prompts(), "toast(10000050)\nremoveALLMessage\nwait(15)");
    EXPECT_EQ(m_accounts->count("server_list?"), 2u);
    // Another code is treated the same way, and the repeat is itself repeated: 1 request at the
    // start, 2 after the first refusal, 3 after the second.
    m_accounts->answer("server_list?", 200, Reply().result(7).body());
    EXPECT_EQ(m_accounts->count("server_list?"), 3u);
}

struct FailedBody {
    long status;
    const char* body;
};

class FirstLoginFailedListTest : public FirstLoginTest, public ::testing::WithParamInterface<FailedBody> {};

// A 503, a 200 that is not JSON, or JSON without an integer result: the HTTP failure's text.
TEST_P(FirstLoginFailedListTest, AFailedExchangeShowsTheListFailureText) {
    setPlatformType(1);
    QZ_LayerFirstLogin* screen = openFirstLogin();
    m_accounts->answer("server_list?", GetParam().status, GetParam().body);
    EXPECT_TRUE(prompted("toast(10000048)"));
    EXPECT_FALSE(screen->hasServerList());
    // A failed exchange is not asked again by itself, unlike a reply with a non-zero result. The
    // count therefore stays at the one request of the opening.
    EXPECT_EQ(m_accounts->count("server_list?"), 1u);
    EXPECT_FALSE(screen->isBusy());
}

// The first row has a good body, so the status alone makes it fail. The last one gives the result
// as the text "0", which does not count as the integer 0.
INSTANTIATE_TEST_SUITE_P(Bodies, FirstLoginFailedListTest,
                         ::testing::Values(FailedBody{503, "{\"result\":0}"}, FailedBody{200, "<html>ok</html>"},
                                           FailedBody{200, "{\"server_list\":\"\"}"},
                                           FailedBody{200, "{\"result\":\"0\"}"}));

// A good list reply that is not exactly one JSON object (a page after it, a comment, twice over,
// its result given twice, a NUL byte in or after it) is a failed exchange: the HTTP failure's text, no list.
class FirstLoginMalformedListTest : public FirstLoginTest, public ::testing::WithParamInterface<int> {};

TEST_P(FirstLoginMalformedListTest, ShowsTheListFailureText) {
    setPlatformType(1);
    QZ_LayerFirstLogin* screen = openFirstLogin();
    // The parameter is an index into the bodies, so each of them runs as a test of its own. They
    // are built from a reply with result 0, which would give a list if it were accepted.
    std::string body = logintest::malformedBodies(Reply().result(0).servers().body(), "result", "1")[GetParam()];
    m_accounts->answer("server_list?", 200, body);
    EXPECT_TRUE(prompted("toast(10000048)")) << body;
    EXPECT_FALSE(screen->hasServerList());
}

// The end of Range is exclusive, which gives the indices 0 to kMalformedBodyCount - 1.
INSTANTIATE_TEST_SUITE_P(Bodies, FirstLoginMalformedListTest, ::testing::Range(0, logintest::kMalformedBodyCount));

// Follows the longest path from one press to the story scene. Each answer sets off the next
// request without another press.
TEST_F(FirstLoginTest, OwnModeWithoutANameRegistersAGuestAndConnectsAtOnePress) {
    QZ_LayerFirstLogin* screen = ownScreenWithList();
    screen->onLoginClicked(nullptr, 0);
    ASSERT_EQ(m_accounts->count("guest?"), 1u);
    EXPECT_EQ(m_accounts->last("guest?")->getTag(), "guest login");
    // A guest registration succeeds with 1, while the account check after it succeeds with 0.
    m_accounts->answer("guest?", 200, Reply().result(1).text("account", "g100").text("password", "gpw").body());

    QZ_LocalAccount local;
    ASSERT_EQ(QZ_LocalAccount::read(local), 0);
    EXPECT_EQ(local.account, "g100");
    EXPECT_EQ(local.password, "gpw");
    EXPECT_TRUE(local.isGuest);
    // The guest check: the stored password signs as it is, and there is no version.
    engine::HttpRequest* check = m_accounts->last("baseinfo/");
    ASSERT_NE(check, nullptr);
    std::string time = std::to_string(static_cast<long long>(engine::Clock::get()->wallTime()));
    // Name and plain password are joined to "g100gpw" before the time and the salt, the same rule
    // that the popup follows for a stored guest.
    EXPECT_EQ(check->getUrl(), "http://acc.test/account/baseinfo/?account=g100&loginkey=" +
                                   md5("g100gpw" + time + logintest::kLoginKeySalt) + "&curtime=" + time);

    m_accounts->answer("baseinfo/", 200, Reply().result(0).servers().account(42).ticket("tk").body());
    // Connected at once: 12301 with the version, the server select, the socket's address.
    ASSERT_EQ(m_wire->sentCount(12301), 1u);
    EXPECT_EQ(m_accounts->last("select?")->getUrl(), "http://acc.test/account/select?accid=42&serverID=9");
    // The port must be that of server 9, the selected one, so the socket is pointed at the right
    // entry of the list.
    EXPECT_EQ(SocketClient::getServerPort(), 9009);
    EXPECT_EQ(QZ_ServerList::getNowServerID(), 9);
    EXPECT_TRUE(QZ_ServerList::getInstance()->getIsGuest());

    reply12302(1, 3, 5, 7, 2);
    ASSERT_EQ(m_wire->sentCount(10001), 1u);
    // The fields are read in the order they were written: account id, valid time, account name,
    // ticket, one more string and the server id. Each read moves on, so the string that is not
    // compared still has to be read before the server id.
    testsupport::WireFields f = m_wire->lastSent(10001)->fields();
    EXPECT_EQ(f.u32(), 42u);
    EXPECT_EQ(f.u32(), 3600u);
    EXPECT_EQ(f.str(), "g100");
    EXPECT_EQ(f.str(), "tk");
    f.str();
    EXPECT_EQ(f.u16(), 9u);
    // Nothing may be left over, which catches a field added at the end.
    EXPECT_EQ(f.remaining(), 0u);
    // The check values were seeded with x = 2, a = 3, b = 5, m = 7: (3 * 2 + 5) % 7 = 4.
    EXPECT_EQ(m_wire->lastSent(10001)->check, 4u);

    // Result 1 with both following flags 0 is a player without a role, who starts with the first
    // part of the story.
    m_wire->reply(10002).u16(1).u8(0).u8(0).u8(2).push();
    step(2);
    auto* story = dynamic_cast<QZ_SceneStory*>(runningChild());
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->getPart(), 1);
    EXPECT_EQ(SocketClient::getInstance()->getCanAutoConnect(), 1);
    EXPECT_EQ(QZ_ServerList::getInstance()->getIsShowCode(), 1);
}

TEST_F(FirstLoginTest, ADoublePressSendsOnce) {
    QZ_LayerFirstLogin* screen = ownScreenWithList();
    screen->onLoginClicked(nullptr, 0);
    // The first request is still unanswered, so the busy flag is set and this press sends nothing.
    screen->onLoginClicked(nullptr, 0);
    EXPECT_EQ(m_accounts->count("guest?"), 1u);
    EXPECT_TRUE(screen->isBusy());
    EXPECT_TRUE(m_log.contains("NO QZ_SceneLoginBackground"));
}

TEST_F(FirstLoginTest, AnUnreachableGuestRegistrationKeepsTheBusyFlagUntilAnEntryClearsIt) {
    QZ_LayerFirstLogin* screen = ownScreenWithList();
    screen->onLoginClicked(nullptr, 0);
    m_accounts->answer("guest?", 503, "");
    EXPECT_TRUE(prompted("toast(10000036)"));
    // The flag survives a failed exchange, so the next press is ignored and the count stays at 1.
    // Opening the account entry clears it and makes the button usable again.
    EXPECT_TRUE(screen->isBusy());
    screen->onLoginClicked(nullptr, 0);
    EXPECT_EQ(m_accounts->count("guest?"), 1u);
    screen->onClickInputAccount(nullptr);
    EXPECT_FALSE(screen->isBusy());
}

TEST_F(FirstLoginTest, ARefusedGuestRegistrationClearsTheBusyFlag) {
    QZ_LayerFirstLogin* screen = ownScreenWithList();
    screen->onLoginClicked(nullptr, 0);
    m_accounts->answer("guest?", 200, Reply().result(0).body());  // success is 1
    EXPECT_TRUE(prompted("toast(10000049)"));
    EXPECT_FALSE(screen->isBusy());
    // A refusal stops the chain here: without a registered guest there is nothing to check.
    EXPECT_EQ(m_accounts->count("baseinfo/"), 0u);
}

// A platform login: the whole login text is the account name the store keeps and 10001 carries.
TEST_F(FirstLoginTest, APlatformLoginSendsItsWholeLoginTextAsTheAccountName) {
    setPlatformType(9);
    QZ_LayerFirstLogin* screen = openFirstLogin();
    // For type 9 the platform's login opens together with the screen, with no press needed.
    EXPECT_EQ(m_h.shell().count("gologin"), 1u);
    const std::string text = R"({"arg1":"77","arg2":"sess 1"})";
    // The text is what the platform hands back. Its arg1 becomes the uid and its arg2 the session
    // id, encoded so that "sess 1" is sent as "sess+1".
    screen->onLoginStart(text);
    EXPECT_TRUE(prompted("wait(600)"));
    ASSERT_EQ(m_accounts->count("loginmi?"), 1u);
    EXPECT_EQ(m_accounts->lastUrl(), "http://acc.test/account/loginmi?uid=77&sessionid=sess+1&devid=&version=");
    EXPECT_TRUE(m_log.contains("get server list: postinfo=http://acc.test/account/loginmi?uid=77&sessionid=***&devid="));
    EXPECT_FALSE(m_log.contains("sess+1"));

    m_accounts->answer("loginmi?", 200, Reply().result(0).servers().history("7").account(5, "60").ticket("tk").body());
    EXPECT_EQ(screen->getSelectedServerID(), 7);  // the first latest id
    EXPECT_EQ(QZ_ServerList::getInstance()->getAccountName(), text);
    // The whole text is kept in memory because 10001 needs it, but what is saved to the settings
    // has the session id masked.
    EXPECT_EQ(engine::SettingsStore::getInstance()->getStringForKey("LastLogin"), R"({"arg1":"77","arg2":"***"})");

    screen->onLoginClicked(nullptr, 0);
    reply12302(1, 1, 1, 100, 1);
    ASSERT_EQ(m_wire->sentCount(10001), 1u);
    testsupport::WireFields f = m_wire->lastSent(10001)->fields();
    EXPECT_EQ(f.u32(), 5u);
    EXPECT_EQ(f.u32(), 60u);
    EXPECT_EQ(f.str(), text);
}

class FirstLoginPlatformTypeTest : public FirstLoginTest, public ::testing::WithParamInterface<int> {};

TEST_P(FirstLoginPlatformTypeTest, TypesTwoEighteenAndNineteenOpenTheLoginOnlyFromTheButton) {
    setPlatformType(GetParam());
    QZ_LayerFirstLogin* screen = openFirstLogin();
    // The expected counts come from the same function the screen offers for this choice. For 2, 18
    // and 19 they are 0 and then 1; for 9 the opening has already made one call, so the press
    // makes it 2.
    bool fromButton = QZ_LayerFirstLogin::opensLoginOnPress(GetParam());
    EXPECT_EQ(m_h.shell().count("gologin"), fromButton ? 0u : 1u);
    screen->onLoginClicked(nullptr, 0);
    EXPECT_EQ(m_h.shell().count("gologin"), fromButton ? 1u : 2u);
    // The press opened the platform's login and started no request to a server, so the button must
    // stay usable.
    EXPECT_FALSE(screen->isBusy());
}

INSTANTIATE_TEST_SUITE_P(Types, FirstLoginPlatformTypeTest, ::testing::Values(2, 18, 19, 9));

TEST_F(FirstLoginTest, TheSecondVariantOpensNoPlatformLogin) {
    setPlatformType(9);
    openFirstLogin(true);
    EXPECT_EQ(m_h.shell().count("gologin"), 0u);
}

TEST_F(FirstLoginTest, AStaleServerIdOnlyClearsTheBusyFlag) {
    setPlatformType(9);
    QZ_LayerFirstLogin* screen = openFirstLogin();
    screen->onLoginStart(R"({"arg1":"1","arg2":"s"})");
    m_accounts->answer("loginmi?", 200, Reply().result(0).servers().account().body());
    ASSERT_EQ(screen->getSelectedServerID(), 9);
    // The list is exchanged behind the screen's back, while the screen still has 9 selected. The
    // new list holds just server 7.
    QZ_ServerList::getInstance()->initList("", "1,Seven,7,h,1", "");  // 9 is gone
    clearPrompts();
    screen->onLoginClicked(nullptr, 0);
    EXPECT_FALSE(screen->isBusy());
    EXPECT_EQ(m_wire->sentCount(12301), 0u);
    // The player sees no message in this case; the log line below is the one trace of it.
    EXPECT_EQ(prompts(), "");
    EXPECT_TRUE(m_log.contains("cs_version: server 9 is not in the list"));
}

// 12302 refusing the version still seeds the check values, a modulus of 0 included; the 10002
// that follows is ignored.
TEST_F(FirstLoginTest, AVersionRefusedWithModulusZeroSeedsAndBlocksTheAccountLogin) {
    QZ_LayerFirstLogin* screen = ownScreenWithList();
    screen->onLoginClicked(nullptr, 0);
    m_accounts->answer("guest?", 200, Reply().result(1).text("account", "g").text("password", "p").body());
    m_accounts->answer("baseinfo/", 200, Reply().result(0).servers().account().body());
    reply12302(2, 3, 4, 0, 5);
    EXPECT_TRUE(screen->isVersionStopped());
    EXPECT_FALSE(screen->isBusy());
    // A result other than 1 stops the login with a confirm box. The values in the reply are used
    // all the same, and since a remainder by 0 is undefined, the modulus has to be left out when m
    // is 0.
    EXPECT_TRUE(prompted("confirm(10000040|10000042|10000041)"));
    EXPECT_EQ(m_wire->sentCount(10001), 0u);
    EXPECT_EQ(SocketClient::getInstance()->clacProtoCheckValue(), 19u);  // 3 * 5 + 4, no modulus
    // This reply would lead a player with a role on to loading. With the version stopped, the
    // screen must stay where it is.
    m_wire->reply(10002).u16(1).u8(1).u8(1).u8(0).push();
    step(2);
    EXPECT_EQ(runningChild(), screen);
    // Set to true so that the false read after the press proves that confirming clears it, which
    // goes together with the return to the login background.
    engine::SettingsStore::getInstance()->setBoolForKey("ischeckedupdate", true);
    pressFirst();
    step(2);
    EXPECT_FALSE(engine::SettingsStore::getInstance()->getBoolForKey("ischeckedupdate"));
    EXPECT_NE(dynamic_cast<QZ_SceneLoginBackground*>(runningChild()), nullptr);
}

TEST_F(FirstLoginTest, ACutVersionReplySeedsZeros) {
    QZ_LayerFirstLogin* screen = ownScreenWithList();
    screen->onLoginClicked(nullptr, 0);
    m_accounts->answer("guest?", 200, Reply().result(1).text("account", "g").text("password", "p").body());
    m_accounts->answer("baseinfo/", 200, Reply().result(0).servers().account().body());
    // The reply ends after the name "a", before its value. The result 1 has been read by then, so
    // the login goes on, and all four check values become 0 instead of a partly read set.
    m_wire->reply(12302).u8(1).str("a").push();
    step();
    EXPECT_TRUE(m_log.contains("seedProtoCheckValue a=0, b=0, m=0, x=0"));
    EXPECT_EQ(m_wire->sentCount(10001), 1u);
}

// One row for the reply 10002: its result, the two flags and where the player ends up. An outcome
// that is not one of the three words is the text id of a toast.
struct AccountLoginCase {
    uint16_t result;
    uint8_t hasRole, hasGer;
    const char* outcome;  // "story1", "story2", "loading" or the toast
};

class AccountLoginReplyTest : public FirstLoginTest, public ::testing::WithParamInterface<AccountLoginCase> {};

TEST_P(AccountLoginReplyTest, TheReplySendsThePlayerOn) {
    const AccountLoginCase& c = GetParam();
    QZ_LayerFirstLogin* screen = ownScreenWithList();
    screen->onLoginClicked(nullptr, 0);
    m_accounts->answer("guest?", 200, Reply().result(1).text("account", "g").text("password", "p").body());
    m_accounts->answer("baseinfo/", 200, Reply().result(0).servers().account().body());
    reply12302(1, 1, 0, 10, 0);
    // The two flags count only for result 1; the other rows leave them at 0.
    m_wire->reply(10002).u16(c.result).u8(c.hasRole).u8(c.hasGer).u8(0).push();
    step(2);
    std::string outcome = c.outcome;
    if (outcome == "story1" || outcome == "story2") {
        auto* story = dynamic_cast<QZ_SceneStory*>(runningChild());
        ASSERT_NE(story, nullptr);
        EXPECT_EQ(story->getPart(), outcome == "story1" ? 1 : 2);
    } else if (outcome == "loading") {
        // Loading is added as a child of the screen and does not replace it. The screen is thus
        // still the running one, and the busy flag stays set so that no second login starts
        // meanwhile.
        EXPECT_EQ(runningChild(), screen);
        bool loading = false;
        for (engine::Ref* r : *screen->getChildren()) loading |= dynamic_cast<QZ_SceneLoading*>(r) != nullptr;
        EXPECT_TRUE(loading);
        EXPECT_TRUE(screen->isBusy());
    } else {
        EXPECT_TRUE(prompted("toast(" + outcome + ")")) << prompts();
        EXPECT_FALSE(screen->isBusy());
        EXPECT_EQ(runningChild(), screen);
    }
}

// With result 1 the flags choose: no role gives the first story part, a role without the second
// flag gives the second part, and both give loading. The results 2 to 5 have texts of their own,
// and 9 stands for unknown ones, which share 10000047.
INSTANTIATE_TEST_SUITE_P(Results, AccountLoginReplyTest,
                         ::testing::Values(AccountLoginCase{1, 0, 0, "story1"}, AccountLoginCase{1, 1, 0, "story2"},
                                           AccountLoginCase{1, 1, 1, "loading"}, AccountLoginCase{2, 0, 0, "10000043"},
                                           AccountLoginCase{3, 0, 0, "10000044"}, AccountLoginCase{4, 0, 0, "10000045"},
                                           AccountLoginCase{5, 0, 0, "10000046"}, AccountLoginCase{9, 0, 0, "10000047"}));

TEST_F(FirstLoginTest, AStoredAccountLogsInAndALostReplyOffersARetryAfter25Seconds) {
    setPlatformType(1);
    ASSERT_TRUE(QZ_LocalAccount::write("cao", "pw1", false));
    QZ_LayerFirstLogin* screen = openFirstLogin();
    // A stored account is checked at once, without a server_list? request, because the reply to
    // the check brings the list along.
    ASSERT_EQ(m_accounts->count("baseinfo/"), 1u);
    std::string url = m_accounts->lastUrl();
    EXPECT_NE(url.find("account=cao&loginkey="), std::string::npos);
    EXPECT_NE(url.find("&version="), std::string::npos);
    EXPECT_TRUE(prompted("timed(10000039|25)"));
    // Half a second more than the 25 of the timed prompt, so the limit has surely passed.
    frames().runFor(25.5);
    EXPECT_TRUE(prompted("confirm(80000036|80000121|30000618)"));
    // The first button of the box sends the same check again, so the count goes from 1 to 2.
    pressFirst();
    EXPECT_EQ(m_accounts->count("baseinfo/"), 2u);
    m_accounts->answer("baseinfo/", 200, Reply().result(0).servers().history("7").account(1, "9").body());
    // The history names 7, and that wins over the highest id, 9.
    EXPECT_EQ(screen->getSelectedServerID(), 7);
    EXPECT_EQ(QZ_ServerList::getInstance()->getPassword(), "pw1");
    EXPECT_EQ(engine::SettingsStore::getInstance()->getStringForKey("LastLogin"), "cao");
}

TEST_F(FirstLoginTest, AValidTimeSentAsANumberReadsAsAbsent) {
    setPlatformType(1);
    ASSERT_TRUE(QZ_LocalAccount::write("cao", "pw1", false));
    QZ_LayerFirstLogin* screen = openFirstLogin();
    // Both values are added as bare numbers here. The account id is accepted in that form, but the
    // valid time is read from text alone and becomes 0, which 10001 then carries.
    m_accounts->answer("baseinfo/", 200, Reply().result(0).servers().with("accid", "8").with("valid_time", "3600").body());
    EXPECT_EQ(QZ_ServerList::getInstance()->getValidTime(), 0);
    EXPECT_EQ(QZ_ServerList::getInstance()->getAccountID(), "8");
    screen->onLoginClicked(nullptr, 0);
    reply12302(1, 1, 0, 10, 0);
    testsupport::WireFields f = m_wire->lastSent(10001)->fields();
    EXPECT_EQ(f.u32(), 8u);
    EXPECT_EQ(f.u32(), 0u);
}

// One refused check of a stored account: the result code and the prompt it must raise.
struct AccountCheckFailure {
    int result;
    const char* prompt;
};

class AccountCheckFailureTest : public FirstLoginTest, public ::testing::WithParamInterface<AccountCheckFailure> {};

TEST_P(AccountCheckFailureTest, ARefusedStoredAccountShowsItsTextAndFails) {
    setPlatformType(1);
    ASSERT_TRUE(QZ_LocalAccount::write("cao", "pw1", false));
    QZ_LayerFirstLogin* screen = openFirstLogin();
    m_accounts->answer("baseinfo/", 200, Reply().result(GetParam().result).body());
    EXPECT_TRUE(prompted(GetParam().prompt)) << prompts();
    EXPECT_FALSE(screen->hasServerList());
    // The content is shown although there is no list, so the player can still reach the account
    // entries.
    EXPECT_TRUE(screen->getRoot()->isVisible());
}

// Result 3 shows 10000030 here, while the popup shows 10000027 for the same code, so the two
// tables must stay apart. Result 6 has no text of its own and ends in a confirm box.
INSTANTIATE_TEST_SUITE_P(Codes, AccountCheckFailureTest,
                         ::testing::Values(AccountCheckFailure{1, "toast(10000034)"},
                                           AccountCheckFailure{2, "toast(10000035)"},
                                           AccountCheckFailure{3, "toast(10000030)"},
                                           AccountCheckFailure{6, "confirm(10000037|10000048|10000014)"}));

TEST_F(FirstLoginTest, ThePlatformCheckRefusedOffersThePlatformLoginAgain) {
    setPlatformType(9);
    QZ_LayerFirstLogin* screen = openFirstLogin();
    screen->onLoginStart(R"({"arg1":"1","arg2":"s"})");
    m_accounts->answer("loginmi?", 200, Reply().result(3).body());
    EXPECT_TRUE(prompted("toast(10000027)"));
    EXPECT_TRUE(prompted("confirm(10000037|10000038|10000014)"));
    // The first button opens the platform's login again: one call from the opening and one from
    // here make 2.
    pressFirst();
    EXPECT_EQ(m_h.shell().count("gologin"), 2u);
}

TEST_F(FirstLoginTest, TheZoneTextGoesThroughTheCheckedFormatter) {
    // The text has to be loaded before the list arrives, as the label is made from it then. The
    // length 16 covers the line with its newline but without the closing zero.
    QZ_TextMgr::getInstance()->loadTextFromBytes("10000007=zone%s\n", 16);
    QZ_LayerFirstLogin* screen = ownScreenWithList();
    // The server id is a number and "%s" wants a string, so passing it on to a printf-style call
    // would be undefined. The formatter shows the text unfilled and logs the mismatch.
    EXPECT_EQ(screen->getServerIDLabel()->getString(), "zone%s");
    EXPECT_TRUE(m_log.contains("format does not match its arguments"));
}

}  // namespace
