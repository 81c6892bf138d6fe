// The account server's ten requests and the update check: paths, keys in order, encoding, keys.
#include <gtest/gtest.h>

#include <functional>

#include "Game/Login/LoginIds.h"
#include "Game/Login/QZ_AccountRequest.h"
#include "LoginFixture.h"
#include "engine/HttpRequest.h"
#include "engine/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/ShellHarness.h"

using logintest::md5;

namespace {

const std::string kTime = "1700000000";
// The same salts are put in the settings store by SetUp. The builders and the expected values
// agree only while both sides use these two strings.
const std::string kPs = logintest::kPasswordSalt;
const std::string kLk = logintest::kLoginKeySalt;

// One request with everything expected of it. The request is held as a function and not as a
// finished object, because the table is evaluated before any SetUp has run and the builders need
// the salts from the store.
struct RequestCase {
    const char* name;
    std::function<QZ_AccountRequest()> build;
    std::string url;  // after the base address
    // An empty body also means GET: the test derives the expected method from it.
    std::string body;
    const char* tag;
};

class AccountRequestTest : public ::testing::TestWithParam<RequestCase> {
protected:
    // The harness is a member and so exists before this runs. The salts must be stored before a
    // row's build function is called, since the digests and keys are computed from them.
    void SetUp() override {
        engine::SettingsStore* s = engine::SettingsStore::getInstance();
        s->setStringForKey(LoginIds::kPasswordSalt, kPs);
        s->setStringForKey(LoginIds::kLoginKeySalt, kLk);
    }
    testsupport::ShellHarness m_h;
};

TEST_P(AccountRequestTest, PathKeysAndValuesInOrder) {
    const RequestCase& c = GetParam();
    // The request is built here, inside the test, so that it sees the salts from SetUp.
    QZ_AccountRequest r = c.build();
    // The base address and the path are simply joined, so the base has to end with its own slash.
    EXPECT_EQ(r.url("http://h/"), "http://h/" + c.url);
    EXPECT_EQ(r.body(), c.body);
    EXPECT_EQ(r.isPost(), !c.body.empty());
    EXPECT_EQ(r.getTag(), c.tag);
}

// The password comes before the salt; the other order would give a different digest.
std::string digest(const std::string& password) { return md5(password + kPs); }
// The four parts are joined without separators, in this order. The secret is digest() of the
// password for an ordinary account and the plain stored password for a guest.
std::string key(const std::string& account, const std::string& secret) { return md5(account + secret + kTime + kLk); }

// The rows fix the order of the keys as well as the encoding: "dev 1" becomes "dev+1", "p/1"
// becomes "p%2F1". The platform's text is already encoded and stays so: "s%2B1" must not turn into
// "s%252B1". An empty phone number keeps its key. A bind mixes both secrets, signing with the
// guest's plain password while the new one travels as a digest. Several rows share the tag "get
// server list", so a tag does not identify a request. The last argument names each test after its
// row.
INSTANTIATE_TEST_SUITE_P(
    TheTen, AccountRequestTest,
    ::testing::Values(
        RequestCase{"ServerList", [] { return QZ_AccountRequest::serverList(9, "1.0.5"); },
                    "server_list?srctype=9&version=1.0.5", "", "get server list"},
        RequestCase{"GuestRegistration", [] { return QZ_AccountRequest::guestRegistration("dev 1", "1.0.5"); },
                    "guest?macaddr=dev+1&devid=dev+1&version=1.0.5", "", "guest login"},
        // The guest's stored password signs as it is, and there is no version.
        RequestCase{"GuestAccountCheck", [] { return QZ_AccountRequest::guestAccountCheck("g100", "gpw", kTime); },
                    "baseinfo/?account=g100&loginkey=" + key("g100", "gpw") + "&curtime=" + kTime, "",
                    "get server list"},
        RequestCase{"AccountCheckWithVersion",
                    [] {
                        // secretOf returns the salted digest when its flag is false and the
                        // password unchanged when it is true. The true further on adds the version
                        // to the URL; the guest row passes false and has none.
                        return QZ_AccountRequest::accountCheck("cao", QZ_AccountRequest::secretOf("pw", false), kTime,
                                                               true, "1.0.5");
                    },
                    "baseinfo/?account=cao&loginkey=" + key("cao", digest("pw")) + "&curtime=" + kTime +
                        "&version=1.0.5",
                    "", "get server list"},
        RequestCase{"AccountCheckOfAGuest",
                    [] { return QZ_AccountRequest::accountCheck("g1", QZ_AccountRequest::secretOf("gpw", true), kTime, false); },
                    "baseinfo/?account=g1&loginkey=" + key("g1", "gpw") + "&curtime=" + kTime, "", "get server list"},
        RequestCase{"PlatformAccountCheck",
                    [] { return QZ_AccountRequest::platformAccountCheck("loginmi?uid=77&sessionid=s%2B1", "dev-1", "1.0.5"); },
                    "loginmi?uid=77&sessionid=s%2B1&devid=dev-1&version=1.0.5", "", "get server list"},
        RequestCase{"ServerSelect", [] { return QZ_AccountRequest::serverSelect("42", 9); },
                    "select?accid=42&serverID=9", "", "send serverid"},
        RequestCase{"AccountCreationIsAForm",
                    [] { return QZ_AccountRequest::accountCreation("cao cao", "pw", "", "dev-1"); }, "create/",
                    "account=cao+cao&password=" + digest("pw") + "&phoneNum=&devid=dev-1", "acc create"},
        RequestCase{"GuestBind",
                    [] { return QZ_AccountRequest::guestBind("g100", "gpw", kTime, "cao", "pw", "139", "dev-1"); },
                    "bind?account=g100&loginkey=" + key("g100", "gpw") + "&curtime=" + kTime +
                        "&newaccount=cao&newpassword=" + digest("pw") + "&phoneNum=139&devid=dev-1",
                    "", "geuest bind"},
        // A name that looks like more keys stays one value.
        RequestCase{"PasswordChangeKeepsOneValue",
                    [] { return QZ_AccountRequest::passwordChange("a&newpassword=x", "old", "new", kTime); },
                    "change_password/?account=a%26newpassword%3Dx&loginkey=" + key("a&newpassword=x", digest("old")) +
                        "&newpassword=" + digest("new") + "&curtime=" + kTime,
                    "", "get server list"},
        RequestCase{"UpdateCheck", [] { return QZ_AccountRequest::updateCheck("qz game", "p/1"); },
                    "update_info?name=qz+game&projectID=p%2F1", "", "version check"}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

// No table and no salts are needed here: these tests look at the sending itself, through the
// returned pointer, the transport and the captured log.
class AccountRequestSendTest : public ::testing::Test {
protected:
    testsupport::ShellHarness m_h;
    testsupport::LogCapture m_log;
};

TEST_F(AccountRequestSendTest, WithoutABaseAddressNothingIsSent) {
    engine::SettingsStore::getInstance()->setStringForKey(LoginIds::kAccountServerURL, "");
    // Without an address send() gives up before it makes a request, so it returns null and the
    // transport is not needed. The log names the request by its tag, "send serverid".
    EXPECT_EQ(QZ_AccountRequest::serverSelect("1", 2).send(nullptr, nullptr), nullptr);
    EXPECT_TRUE(m_log.contains("http send serverid: the account server address is not set"));
}

TEST_F(AccountRequestSendTest, SecretsAreMaskedInTheLogLineAndTheAnswerGoesToTheTransport) {
    engine::SettingsStore::getInstance()->setStringForKey(LoginIds::kAccountServerURL, "http://h/account/");
    std::vector<engine::HttpRequest*> sent;
    // The transport replaces the real sending. It retains each request so that the pointers stay
    // valid after send() returns; the loop at the end gives those references back.
    QZ_AccountRequest::setTransport([&sent](engine::HttpRequest* r) {
        r->retain();
        sent.push_back(r);
    });
    QZ_AccountRequest::passwordChange("cao", "old", "new", kTime).send(nullptr, nullptr);
    QZ_AccountRequest::accountCreation("cao", "pw", "", "d").send(nullptr, nullptr);
    // The transport holds a reference to the local vector, so it is removed before the first
    // ASSERT, which could leave the test early.
    QZ_AccountRequest::setTransport(nullptr);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]->getRequestType(), engine::HttpRequest::Type::Post);
    EXPECT_EQ(sent[1]->getUrl(), "http://h/account/create/");
    // The values of loginkey and newpassword are masked, while their keys, the account and the
    // time stay readable. For a POST the same masking covers the logged body.
    EXPECT_TRUE(m_log.contains("http GET http://h/account/change_password/?account=cao&loginkey=***&newpassword=***"
                               "&curtime=1700000000 (get server list)"));
    EXPECT_TRUE(m_log.contains("http POST http://h/account/create/ (acc create): account=cao&password=***&phoneNum=&devid=d"));
    EXPECT_FALSE(m_log.contains(md5("pw" + kPs)));
    for (engine::HttpRequest* r : sent) r->release();
}

}  // namespace
