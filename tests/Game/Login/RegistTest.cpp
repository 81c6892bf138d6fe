// The registration screen in both modes and the account login layer that opens it.
#include <gtest/gtest.h>

#include "Game/Login/QZ_LocalAccount.h"
#include "Game/Login/QZ_SceneLogin.h"
#include "Game/Login/QZ_SceneRegist.h"
#include "Game/Login/QZ_SceneServerList.h"
#include "Game/Login/QZ_ServerList.h"
#include "LoginFixture.h"
#include "engine/EditBox.h"
#include "engine/HttpRequest.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/Scene.h"
#include "MalformedBodies.h"

using logintest::md5;
using logintest::Reply;

namespace {

// Drives the registration screen and the account login layer against an account server answered by
// the test. A test fills the edit boxes, calls a button handler with null arguments, answers the
// recorded HTTP request by a piece of its URL, then looks at the prompts, the log, the local
// account file and the scene. The bind mode is opened with openBind, while the login mode is
// reached through QZ_SceneLogin. Tests call step() before they search for an opened or closed
// screen. The parametrised suites derive from this fixture and share its helpers.
class RegistTest : public logintest::LoginTest {
protected:
    // Searches the direct children of the scene first, then those of the window from openBind, and
    // returns the first that casts to T, or null. Deeper nodes are not visited.
    template <class T>
    T* find() const {
        for (engine::Ref* r : *scene()->getChildren())
            if (auto* t = dynamic_cast<T*>(r)) return t;
        // The window is null in tests of the login mode, which never call openBind.
        if (m_parent)
            for (engine::Ref* r : *m_parent->getChildren())
                if (auto* t = dynamic_cast<T*>(r)) return t;
        return nullptr;
    }
    // The bind mode over a game window, as the settings and result screens open it.
    QZ_SceneRegist* openBind() {
        // Each call replaces m_parent, so after a second openBind only the newest window is
        // searched by find.
        m_parent = QZ_LayerWindow::create();
        scene()->addChild(m_parent);
        QZ_SceneRegist* regist = QZ_SceneRegist::create(105);
        m_parent->pushLayer(regist, false);
        return regist;
    }
    // Works for a screen type whose getEditBox takes a name. "Account" and "Password" must exist,
    // as their boxes are used unchecked.
    template <class Screen>
    void fill(Screen* s, const std::string& account, const std::string& password, const std::string& again) {
        s->getEditBox("Account")->setText(account);
        s->getEditBox("Password")->setText(password);
        // The second password box is optional, so a screen without it can be filled too.
        if (engine::EditBox* b = s->getEditBox("Password2")) b->setText(again);
    }
    // The clock's wall time with its fraction cut off, as text. An expected URL built from it
    // matches only if the clock still shows the same whole number as at the commit.
    std::string time() const { return std::to_string(static_cast<long long>(engine::Clock::get()->wallTime())); }

    // Null until openBind runs. The fixture does not retain it: the window is held as a child of
    // the scene.
    QZ_LayerWindow* m_parent = nullptr;
};

// The three box texts and the prompt they must raise. The prompt "wait(30)" also marks a row that
// passes the checks and sends a request.
struct CommitCheck {
    const char* account;
    const char* password;
    const char* again;
    const char* prompt;
};

class RegistCheckTest : public RegistTest, public ::testing::WithParamInterface<CommitCheck> {};

TEST_P(RegistCheckTest, TheCommitChecksInOrder) {
    // The listed word is matched inside a name: "notbad" contains "bad" and is refused.
    m_h.dir().write("res/xml/dirtywords.xml", "<root><dirtyword word=\"bad\"/></root>");
    QZ_SceneRegist* regist = openBind();
    fill(regist, GetParam().account, GetParam().password, GetParam().again);
    clearPrompts();
    regist->onCommitClicked(nullptr, 0);
    EXPECT_TRUE(prompted(GetParam().prompt)) << prompts();
    // The expected request count follows from the prompt: one "bind?" for "wait(30)", none for a
    // refusal, so a refused commit must not reach the account server.
    EXPECT_EQ(m_accounts->count("bind?"), std::string(GetParam().prompt) == "wait(30)" ? 1u : 0u);
}

// An empty password box is reported before a mismatch: "abc" with "" gives 30000435, not 30000437.
// The comparison minds case, so "Abc" and "abc" differ.
INSTANTIATE_TEST_SUITE_P(
    Table, RegistCheckTest,
    ::testing::Values(CommitCheck{"notbad", "abc", "abc", "confirm(30000423|30000424|30000425)"},
                      CommitCheck{"a b", "abc", "abc", "confirm(30000423|30000424|30000425)"},
                      CommitCheck{"\xF0\x9F\x98\x80", "abc", "abc", "toast(50000131)"},  // beyond U+FFFF
                      CommitCheck{"cao", "", "abc", "confirm(|30000435|30000425)"},
                      CommitCheck{"cao", "ab.c", "ab.c", "confirm(30000423|30000436|30000425)"},
                      CommitCheck{"cao", "ab中", "ab中", "confirm(30000423|30000436|30000425)"},
                      CommitCheck{"cao", "abc", "", "confirm(|30000435|30000425)"},
                      CommitCheck{"cao", "Abc", "abc", "confirm(|30000437|30000425)"},
                      // The account server judges an empty name.
                      CommitCheck{"", "abc", "abc", "wait(30)"}, CommitCheck{"cao", "abc", "abc", "wait(30)"}));

TEST_F(RegistTest, TheBindModeSignsWithTheGuestLoginAndClosesAsANamedAccount) {
    QZ_ServerList* store = QZ_ServerList::getInstance();
    store->setAccountName("g100");
    store->setPassword("gpw");
    // The guest's name and password are in the store before the commit, because the request is
    // signed with them and not with the new account's.
    store->setIsGuest(true);
    QZ_SceneRegist* regist = openBind();
    EXPECT_TRUE(regist->isBindMode());
    fill(regist, "zhang", "pw5", "pw5");
    regist->getEditBox("MobilephoneNumber")->setText("138");
    regist->onCommitClicked(nullptr, 0);
    ASSERT_EQ(m_accounts->count("bind?"), 1u);
    // The whole URL is compared, so names, order and empty values count. The login key is the md5
    // of "g100", "gpw", the time and the salt joined without separators, and the same time must
    // appear as curtime.
    EXPECT_EQ(m_accounts->lastUrl(), "http://acc.test/account/bind?account=g100&loginkey=" +
                                         md5("g100gpw" + time() + logintest::kLoginKeySalt) + "&curtime=" + time() +
                                         "&newaccount=zhang&newpassword=" +
                                         md5(std::string("pw5") + logintest::kPasswordSalt) +
                                         "&phoneNum=138&devid=");
    // The guest flag, the account file and the window's dirty mark are checked straight after the
    // answer, before a frame has run. The screen is looked for only after step().
    m_accounts->answer("bind?", 200, Reply().result(0).body());
    EXPECT_TRUE(m_log.contains("received regist response!"));
    EXPECT_FALSE(store->getIsGuest());
    QZ_LocalAccount local;
    ASSERT_EQ(QZ_LocalAccount::read(local), 0);
    EXPECT_EQ(local.account, "zhang");
    EXPECT_EQ(local.password, "pw5");
    EXPECT_FALSE(local.isGuest);
    EXPECT_TRUE(m_parent->isDirty());
    step();
    EXPECT_EQ(find<QZ_SceneRegist>(), nullptr);
}

// The result matters only with status 200; for another status the test sends a body that is not
// JSON.
struct RegistReply {
    long status;
    int result;
    const char* prompt;
};

class RegistReplyTest : public RegistTest, public ::testing::WithParamInterface<RegistReply> {};

TEST_P(RegistReplyTest, FailuresKeepTheScreenAndItsBoxes) {
    QZ_SceneRegist* regist = openBind();
    fill(regist, "zhang", "pw5", "pw5");
    regist->onCommitClicked(nullptr, 0);
    m_accounts->answer("bind?", GetParam().status, GetParam().status == 200 ? Reply().result(GetParam().result).body() : "x");
    EXPECT_TRUE(prompted(GetParam().prompt)) << prompts();
    step();
    // Compares the pointer, so a new screen in place of the old one would fail as well. The typed
    // account must survive, ready for another try.
    EXPECT_EQ(find<QZ_SceneRegist>(), regist);
    EXPECT_EQ(std::string(regist->getEditBox("Account")->getText()), "zhang");
}

// A failed exchange (503) raises a dialog, while a refusal by the account server raises a toast
// chosen by its result.
INSTANTIATE_TEST_SUITE_P(Codes, RegistReplyTest,
                         ::testing::Values(RegistReply{503, 0, "confirm(30000423|30000438|30000425)"},
                                           RegistReply{200, 1, "toast(30000439)"}, RegistReply{200, 2, "toast(30000440)"},
                                           RegistReply{200, 3, "toast(30000441)"}, RegistReply{200, 4, "toast(30000442)"},
                                           RegistReply{200, 7, "toast(30000443)"}));

// Zero is the success code, so a body that cannot be read must not pass as result 0. Status 200
// alone is not enough: the dialog is the one for a 503, and no account file is written.
TEST_F(RegistTest, ANonJsonBodyIsAFailedExchangeNotASuccess) {
    QZ_SceneRegist* regist = openBind();
    fill(regist, "zhang", "pw5", "pw5");
    regist->onCommitClicked(nullptr, 0);
    m_accounts->answer("bind?", 200, "<html>maintenance</html>");
    EXPECT_TRUE(prompted("confirm(30000423|30000438|30000425)"));
    EXPECT_EQ(accountFile(), "");
}

TEST_F(RegistTest, AGoodReplyThatIsNotOneJsonObjectIsAFailedExchange) {
    // The bodies are made from a reply with result 1. If one were accepted as it stands, the toast
    // 30000439 would come instead of the dialog.
    for (const std::string& body : logintest::malformedBodies(Reply().result(1).body(), "result", "2")) {
        QZ_SceneRegist* regist = openBind();
        fill(regist, "zhang", "pw5", "pw5");
        // Without this, the dialog of an earlier round could satisfy the check of the next.
        clearPrompts();
        regist->onCommitClicked(nullptr, 0);
        m_accounts->answer("bind?", 200, body);
        EXPECT_TRUE(prompted("confirm(30000423|30000438|30000425)")) << body << "\n" << prompts();
        EXPECT_EQ(accountFile(), "");
        // Takes this round's screen away before the next round opens its own.
        regist->removeFromParentAndCleanup(true);
        step();
    }
}

TEST_F(RegistTest, TheLoaderIsRegisteredWhileAScreenLives) {
    {
        // The pointer stays inside the block because the screen may be gone after the back press
        // and the step.
        QZ_SceneRegist* regist = openBind();
        EXPECT_TRUE(engine::NodeLoaderLibrary::getInstance()->hasNodeLoader("QZ_SceneRegist"));
        regist->onBackClicked(nullptr);
        step();
    }
    EXPECT_FALSE(engine::NodeLoaderLibrary::getInstance()->hasNodeLoader("QZ_SceneRegist"));
}

// The login mode: the account login layer opens it in its own place, a creation comes back to a
// new login layer that reads the new account from the file.
TEST_F(RegistTest, TheLoginModeCreatesAnAccountAndReturnsToANewLoginLayer) {
    QZ_SceneLogin* login = QZ_SceneLogin::create();
    scene()->addChild(login);
    login->onRegistClicked(nullptr, 0);
    step();
    QZ_SceneRegist* regist = find<QZ_SceneRegist>();
    ASSERT_NE(regist, nullptr);
    EXPECT_FALSE(regist->isBindMode());
    // The registration screen takes the login layer's place and does not lie on top of it.
    EXPECT_EQ(find<QZ_SceneLogin>(), nullptr);
    fill(regist, "wei", "pw6", "pw6");
    regist->onCommitClicked(nullptr, 0);
    ASSERT_EQ(m_accounts->count("create/"), 1u);
    // In this mode the fields travel in the request data, not in the URL as for a bind, and there
    // is no login key or time. The phone number was left empty.
    EXPECT_EQ(m_accounts->last()->getRequestData(),
              "account=wei&password=" + md5(std::string("pw6") + logintest::kPasswordSalt) + "&phoneNum=&devid=");
    m_accounts->answer("create/", 200, Reply().result(0).body());
    step();
    QZ_SceneLogin* back = find<QZ_SceneLogin>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back->getEditBox("Account")->getText()), "wei");
    EXPECT_EQ(std::string(back->getEditBox("Password")->getText()), "pw6");
    EXPECT_TRUE(back->isFileRead());
}

// Each press gets one check further: an empty account gives 30000434, an empty password 30000435,
// and only the third press sends "baseinfo/".
TEST_F(RegistTest, TheLoginLayerChecksItsBoxesThenOpensTheServerList) {
    QZ_SceneLogin* login = QZ_SceneLogin::create();
    scene()->addChild(login);
    login->onLoginClicked(nullptr, 0);
    EXPECT_TRUE(prompted("confirm(|30000434|30000425)"));
    login->getEditBox("Account")->setText("cao");
    login->onLoginClicked(nullptr, 0);
    EXPECT_TRUE(prompted("confirm(|30000435|30000425)"));
    login->getEditBox("Password")->setText("pw");
    login->onLoginClicked(nullptr, 0);
    EXPECT_TRUE(prompted("wait(10)"));
    ASSERT_EQ(m_accounts->count("baseinfo/"), 1u);
    EXPECT_EQ(m_accounts->lastUrl().find("&version="), std::string::npos);
    m_accounts->answer("baseinfo/", 200, Reply().result(0).servers().account(11).body());
    EXPECT_TRUE(m_log.contains("http登陆成功"));
    EXPECT_EQ(QZ_ServerList::getInstance()->getAccountID(), "11");
    QZ_LocalAccount local;
    ASSERT_EQ(QZ_LocalAccount::read(local), 0);  // no file was read: it is written
    EXPECT_EQ(local.account, "cao");
    step();
    QZ_SceneServerList* list = find<QZ_SceneServerList>();
    ASSERT_NE(list, nullptr);
    // No first-login screen stands behind it: a row press only closes it.
    list->onServerChosen(9);
    step(2);
    EXPECT_EQ(find<QZ_SceneServerList>(), nullptr);
}

// A negative result stands for a failed exchange; the others are results in a reply with status
// 200.
struct LoginLayerFailure {
    int result;
    const char* prompt;
};

class LoginLayerFailureTest : public RegistTest, public ::testing::WithParamInterface<LoginLayerFailure> {};

TEST_P(LoginLayerFailureTest, ARefusedCheckShowsItsToast) {
    QZ_SceneLogin* login = QZ_SceneLogin::create();
    scene()->addChild(login);
    login->getEditBox("Account")->setText("cao");
    login->getEditBox("Password")->setText("pw");
    login->onLoginClicked(nullptr, 0);
    // For example, -1 is answered with 503 and must give 30000449, while 8 is answered with 200
    // and must give 30000453.
    m_accounts->answer("baseinfo/", GetParam().result < 0 ? 503 : 200, Reply().result(GetParam().result).body());
    EXPECT_TRUE(prompted(GetParam().prompt)) << prompts();
}

// Here a failed exchange also ends in a toast, unlike on the registration screen, where it opens a
// dialog.
INSTANTIATE_TEST_SUITE_P(Codes, LoginLayerFailureTest,
                         ::testing::Values(LoginLayerFailure{-1, "toast(30000449)"}, LoginLayerFailure{1, "toast(30000450)"},
                                           LoginLayerFailure{2, "toast(30000451)"}, LoginLayerFailure{3, "toast(30000452)"},
                                           LoginLayerFailure{8, "toast(30000453)"}));

}  // namespace
