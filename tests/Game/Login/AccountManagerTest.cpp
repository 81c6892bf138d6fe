// The account manager: its panels' ordered checks, the login key's secret, the replies.
#include <gtest/gtest.h>

#include "Game/Login/QZ_LayerAccoutManager.h"
#include "Game/Login/QZ_LayerFirstLogin.h"
#include "Game/Login/QZ_LocalAccount.h"
#include "Game/Login/QZ_ServerList.h"
#include "LoginFixture.h"
#include "engine/EditBox.h"
#include "engine/HttpRequest.h"
#include "engine/Scene.h"
#include "engine/TextInput.h"
#include "MalformedBodies.h"

using logintest::md5;
using logintest::Reply;

namespace {

// The fixture plays the player: it opens the first-login screen, lets that screen push the popup,
// types into the popup's boxes and calls its click handlers directly. Outcomes are read from four
// places: the recorded prompts, the requests held by m_accounts, the stored account file and the
// children of the scene. A request stays pending until a test answers it, so a test can look at
// its URL first. Answers come before step(), and the checks on whether the popup is still there
// come after it.
class AccountManagerTest : public logintest::LoginTest {
protected:
    // The base set-up has to run first, and the platform type has to be set before a screen opens.
    // Type 1 makes the screen ask the account server itself; other types, such as 9, start a
    // platform login instead.
    void SetUp() override {
        LoginTest::SetUp();
        setPlatformType(1);
    }
    // The first-login screen (its list answered) with the popup pushed in its place.
    QZ_LayerAccoutManager* open(int mode) {
        // With no stored account the screen asks for the server list, and that request is answered
        // here before either entry is pressed. A test that has stored an account can't use this
        // helper, because the screen then sends a baseinfo/ login instead.
        m_first = openFirstLogin();
        m_accounts->answer("server_list?", 200, Reply().result(0).servers().body());
        if (mode == 0)
            m_first->onClickInputAccount(nullptr);
        else
            m_first->onClickInputAccountGuest(nullptr);
        // The click handler returns nothing, so the popup is looked up in the scene. The result is
        // null if the press pushed no popup.
        return manager();
    }
    // Searches the direct children of the scene and returns the first popup found. Null means that
    // none is open, which is how the tests see that a popup has closed, so a popup left over from
    // an earlier round would be found in place of a new one.
    QZ_LayerAccoutManager* manager() const {
        for (engine::Ref* r : *scene()->getChildren())
            if (auto* m = dynamic_cast<QZ_LayerAccoutManager*>(r)) return m;
        return nullptr;
    }
    // Fills a box the way a player does, through an opened and closed keyboard, instead of setting
    // the text directly. The handlers for the end of editing matter to the tests: they strip
    // characters and drop the guest and file-filled states. The ASSERT macros return from this
    // helper alone, so the calling test carries on after a failure here.
    void type(QZ_LayerAccoutManager* m, const char* member, const std::string& text) {
        engine::EditBox* box = m->getEditBox(member);
        ASSERT_NE(box, nullptr) << member;
        // The old text is cleared first, because typed text would otherwise join what the box was
        // filled with from the stored file.
        box->setText("");
        ASSERT_TRUE(box->openKeyboard());
        // For an empty text nothing is typed, but the keyboard still opens and closes, so the
        // empty rows of the tables go through an edit as well.
        if (!text.empty()) engine::TextInput::getInstance()->typeText(text);
        box->closeKeyboard();
    }
    // The engine clock cut to whole seconds, as the login keys use it. It equals the time inside a
    // request as long as the clock has not moved since the press, so the tests call it before any
    // step().
    std::string time() const { return std::to_string(static_cast<long long>(engine::Clock::get()->wallTime())); }

    QZ_LayerFirstLogin* m_first = nullptr;
};

TEST_F(AccountManagerTest, OpensInPlaceOfTheFirstLoginScreenWithThePanelOfItsMode) {
    QZ_LayerAccoutManager* m = open(1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getMode(), 1);
    // The first-login screen is out of the scene but still alive as the popup's logic parent. That
    // is why m_first may be used while it is hidden, and how onReturnBack can put it back.
    EXPECT_EQ(m->getLogicParent(), m_first);
    EXPECT_EQ(m_first->getParent(), nullptr);  // hidden behind it
    EXPECT_EQ(m->getEditBox("ExistAccount")->getMaxLength(), 20);
    EXPECT_EQ(m->getEditBox("ExistAccount")->getInputMode(), 7);
    EXPECT_TRUE(m->getEditBox("NewPassword1")->isPassword());
    m->onReturnBack(nullptr, 0);
    step();
    EXPECT_EQ(m_first->getParent(), scene());
}

// One row for the login panel: what is typed and the prompt it must raise. The prompt also tells
// whether a request is expected, since "wait(10)" is the mask of a login that went out.
struct LoginCheck {
    const char* account;
    const char* password;
    const char* prompt;
};

// The plain fixture is combined with WithParamInterface, so the tables share open(), type() and
// manager() with the TEST_F tests.
class AccountManagerLoginCheckTest : public AccountManagerTest, public ::testing::WithParamInterface<LoginCheck> {};

TEST_P(AccountManagerLoginCheckTest, TheLoginPanelChecksInOrder) {
    QZ_LayerAccoutManager* m = open(0);
    type(m, "ExistAccount", GetParam().account);
    type(m, "ExistPassword", GetParam().password);
    // Opening the screen has already raised prompts such as the wait mask of the list request.
    // Clearing them leaves what the click itself raises.
    clearPrompts();
    // The count is taken before the click and compared as a difference: a refused input must leave
    // it as it was, and the accepted row must add exactly one.
    size_t before = m_accounts->count("baseinfo/");
    m->onFilledAccountClick(nullptr, 0);
    EXPECT_TRUE(prompted(GetParam().prompt)) << prompts();
    EXPECT_EQ(m_accounts->count("baseinfo/"), before + (std::string(GetParam().prompt) == "wait(10)" ? 1u : 0u));
}

// Each refusing row spoils one box and keeps the other good, so its text belongs to one rule:
// empty name, name with a space, empty password. The last row passes them and reaches the request.
INSTANTIATE_TEST_SUITE_P(Table, AccountManagerLoginCheckTest,
                         ::testing::Values(LoginCheck{"", "pw", "confirm(|10000013|10000014)"},
                                           LoginCheck{"cao cao", "pw", "confirm(|10000015|10000014)"},
                                           LoginCheck{"cao", "", "confirm(|10000016|10000014)"},
                                           LoginCheck{"cao", "pw", "wait(10)"}));

// One row for the register panel. The prompt "wait(30)" marks the accepted input and is the one
// case in which a create/ request must be sent.
struct RegisterCheck {
    const char* account;
    const char* password;
    const char* again;
    const char* prompt;
};

class AccountManagerRegisterCheckTest : public AccountManagerTest, public ::testing::WithParamInterface<RegisterCheck> {};

TEST_P(AccountManagerRegisterCheckTest, TheRegisterPanelChecksInOrder) {
    // The word list is written before the popup opens, so it is in place whenever the popup reads
    // it. The second word is empty on purpose: an empty string is contained in every name, so
    // without skipping it even "cao" would be refused.
    m_h.dir().write("res/xml/dirtywords.xml", "<root><dirtyword word=\"bad\"/><dirtyword word=\"\"/></root>");
    QZ_LayerAccoutManager* m = open(1);
    type(m, "NewAccount", GetParam().account);
    type(m, "NewPassword1", GetParam().password);
    type(m, "NewPassword2", GetParam().again);
    clearPrompts();
    m->onCommitClicked(nullptr, 0);
    EXPECT_TRUE(prompted(GetParam().prompt)) << prompts();
    // The count can be absolute here, since opening the register panel sends no create/ request: 1
    // for the accepted row and 0 for the others.
    EXPECT_EQ(m_accounts->count("create/"), std::string(GetParam().prompt) == "wait(30)" ? 1u : 0u);
}

// Some rows break two rules at once and so fix the order. An empty password with "abc" repeated
// also differs from it, yet gives 10000016 and not the mismatch text 10000024; an empty repeat
// gives 10000023 for the same reason. "a c" gets the text for spaces, 10000021, before the one for
// other characters, 10000022. "verybad" shows that a dirty word is found inside a name, and "Abc"
// against "abc" that the comparison heeds case.
INSTANTIATE_TEST_SUITE_P(
    Table, AccountManagerRegisterCheckTest,
    ::testing::Values(RegisterCheck{"", "abc", "abc", "confirm(|10000016|10000014)"},
                      RegisterCheck{"a b", "abc", "abc", "confirm(|10000018|10000014)"},
                      RegisterCheck{"verybad", "abc", "abc", "confirm(10000019|10000020|10000014)"},
                      RegisterCheck{"cao", "", "abc", "confirm(|10000016|10000014)"},
                      RegisterCheck{"cao", "a c", "a c", "confirm(|10000021|10000014)"},
                      RegisterCheck{"cao", "ab中", "ab中", "confirm(10000019|10000022|10000014)"},
                      RegisterCheck{"cao", "ab!", "ab!", "confirm(10000019|10000022|10000014)"},
                      RegisterCheck{"cao", "abc", "", "confirm(|10000023|10000014)"},
                      RegisterCheck{"cao", "Abc", "abc", "confirm(|10000024|10000014)"},
                      RegisterCheck{"cao", "abc", "abc", "wait(30)"}));

// One row for the change panel: name, old password, new password and its repeat. As in the
// register table, "wait(30)" stands for an input that is sent.
struct ChangeCheck {
    const char* account;
    const char* oldPassword;
    const char* newPassword;
    const char* again;
    const char* prompt;
};

class AccountManagerChangeCheckTest : public AccountManagerTest, public ::testing::WithParamInterface<ChangeCheck> {};

TEST_P(AccountManagerChangeCheckTest, TheChangePanelChecksInOrder) {
    QZ_LayerAccoutManager* m = open(0);
    // The popup opens on its login panel, so the change panel has to be chosen before its boxes
    // are filled.
    m->onChangePassword(nullptr);
    type(m, "ChangeOfAccount", GetParam().account);
    type(m, "ChangeOfPassword1", GetParam().oldPassword);
    type(m, "ChangeOfPassword2", GetParam().newPassword);
    type(m, "ChangeOfPasswordAffirm", GetParam().again);
    clearPrompts();
    m->onChangeAffirmClicked(nullptr, 0);
    EXPECT_TRUE(prompted(GetParam().prompt)) << prompts();
    EXPECT_EQ(m_accounts->count("change_password/"), std::string(GetParam().prompt) == "wait(30)" ? 1u : 0u);
}

// The order shows where a row breaks two rules: an empty new password with "new" repeated gives
// 10000033, and an empty repeat gives 10000023, both ahead of the mismatch text 10000024. The row
// with "same" three times has a matching pair, so it passes the comparison and is stopped by the
// rule that the new password must differ from the old one, 10000031.
INSTANTIATE_TEST_SUITE_P(
    Table, AccountManagerChangeCheckTest,
    ::testing::Values(ChangeCheck{"", "old", "new", "new", "confirm(|10000013|10000014)"},
                      ChangeCheck{"c c", "old", "new", "new", "confirm(|10000018|10000014)"},
                      ChangeCheck{"cao", "", "new", "new", "confirm(|10000032|10000014)"},
                      ChangeCheck{"cao", "o d", "new", "new", "confirm(|10000021|10000014)"},
                      ChangeCheck{"cao", "old", "", "new", "confirm(|10000033|10000014)"},
                      ChangeCheck{"cao", "old", "n中", "n中", "confirm(10000019|10000022|10000014)"},
                      ChangeCheck{"cao", "old", "new", "", "confirm(|10000023|10000014)"},
                      ChangeCheck{"cao", "old", "New", "new", "confirm(|10000024|10000014)"},
                      ChangeCheck{"cao", "same", "same", "same", "confirm(|10000031|10000014)"},
                      ChangeCheck{"cao", "old", "new", "new", "wait(30)"}));

// Success is 3 for this request, not 0 as for a login or a creation. A handler that shared their
// test for 0 would store a password the server had not accepted.
TEST_F(AccountManagerTest, APasswordChangeAnsweredZeroIsAFailure) {
    QZ_LayerAccoutManager* m = open(0);
    m->onChangePassword(nullptr);
    type(m, "ChangeOfAccount", "cao");
    type(m, "ChangeOfPassword1", "old");
    type(m, "ChangeOfPassword2", "new1");
    type(m, "ChangeOfPasswordAffirm", "new1");
    m->onChangeAffirmClicked(nullptr, 0);
    engine::HttpRequest* change = m_accounts->last("change_password/");
    ASSERT_NE(change, nullptr);
    // The key is signed with the old password: md5 of the name, the salted digest of "old", the
    // time and the login key salt, joined without separators. The new password takes no part in
    // it.
    EXPECT_NE(change->getUrl().find("loginkey=" + md5("cao" + md5(std::string("old") + logintest::kPasswordSalt) +
                                                      time() + logintest::kLoginKeySalt)),
              std::string::npos);
    m_accounts->answer(change, 200, Reply().result(0).body());
    EXPECT_TRUE(prompted("toast(10000025)"));
    EXPECT_EQ(manager(), m);  // still open
}

TEST_F(AccountManagerTest, APasswordChangeAnsweredThreeLogsTheNewPasswordIn) {
    QZ_LayerAccoutManager* m = open(0);
    m->onChangePassword(nullptr);
    type(m, "ChangeOfAccount", "cao");
    type(m, "ChangeOfPassword1", "old");
    type(m, "ChangeOfPassword2", "new1");
    type(m, "ChangeOfPasswordAffirm", "new1");
    m->onChangeAffirmClicked(nullptr, 0);
    // The answer 3 sets off the whole chain at once: the account file is written, and the
    // first-login screen then sends its own login with the new password.
    m_accounts->answer("change_password/", 200, Reply().result(3).body());
    QZ_LocalAccount local;
    // read() returns 0 on success, so this is the check that a file exists. The password is stored
    // as typed, not as its digest, because a later login has to derive the digest from it again.
    ASSERT_EQ(QZ_LocalAccount::read(local), 0);
    EXPECT_EQ(local.account, "cao");
    EXPECT_EQ(local.password, "new1");
    EXPECT_FALSE(local.isGuest);
    ASSERT_EQ(m_accounts->count("baseinfo/"), 1u);  // the first-login screen logs in, with version
    EXPECT_NE(m_accounts->lastUrl().find("&version="), std::string::npos);
    step();
    EXPECT_EQ(manager(), nullptr);
    EXPECT_EQ(m_first->getParent(), scene());
}

TEST_F(AccountManagerTest, AGuestFromTheFileSignsWithItsStoredPasswordUntilTheNameChanges) {
    ASSERT_TRUE(QZ_LocalAccount::write("g9", "gpw", true));
    // open() is passed over here because a stored account makes the screen log in at once instead
    // of asking for the list. m_first has to be set by hand for the same reason.
    m_first = openFirstLogin();  // logs the stored guest in
    m_first->onClickInputAccount(nullptr);
    QZ_LayerAccoutManager* m = manager();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isGuest());
    EXPECT_EQ(std::string(m->getEditBox("ExistAccount")->getText()), "g9");
    m->onFilledAccountClick(nullptr, 0);
    // A guest's stored password goes into the key as it is, so the signed text starts with
    // "g9gpw". Hashing it first, as for an ordinary account, would give another key. The full URL
    // is compared, which also shows that the popup sends no version.
    EXPECT_EQ(m_accounts->lastUrl(), "http://acc.test/account/baseinfo/?account=g9&loginkey=" +
                                         md5("g9gpw" + time() + logintest::kLoginKeySalt) + "&curtime=" + time());
    // Editing the name away from the stored guest ends the guest state. The next key is therefore
    // built from the salted digest of "pw2" and not from "pw2" itself.
    type(m, "ExistAccount", "cao");
    type(m, "ExistPassword", "pw2");
    m->onFilledAccountClick(nullptr, 0);
    EXPECT_FALSE(m->isGuest());
    EXPECT_NE(m_accounts->lastUrl().find("loginkey=" + md5("cao" + md5(std::string("pw2") + logintest::kPasswordSalt) +
                                                           time() + logintest::kLoginKeySalt)),
              std::string::npos);
}

TEST_F(AccountManagerTest, ALoginWithTheBoxesUnchangedFromTheFileDoesNotRewriteIt) {
    ASSERT_TRUE(QZ_LocalAccount::write("cao", "pw", false));
    m_first = openFirstLogin();
    m_first->onClickInputAccount(nullptr);
    QZ_LayerAccoutManager* m = manager();
    // The flag says that the boxes still hold what the file gave them. It decides whether a good
    // login has anything new to store.
    ASSERT_TRUE(m->isFileFilled());
    std::string before = accountFile();
    m->onFilledAccountClick(nullptr, 0);
    // Storing the account above may have logged the same line, so the log is emptied and the check
    // below sees just what the reply causes.
    m_log.clear();
    m_accounts->answer(m_accounts->last(), 200, Reply().result(0).servers().account(3).body());
    EXPECT_EQ(accountFile(), before);
    EXPECT_FALSE(m_log.contains("Info.xml被创建"));
    EXPECT_EQ(QZ_ServerList::getInstance()->getAccountID(), "3");
    EXPECT_EQ(m_first->getAccountName(), "cao");
    step();
    EXPECT_EQ(manager(), nullptr);
}

TEST_F(AccountManagerTest, ALoginWithAChangedBoxRewritesTheFile) {
    ASSERT_TRUE(QZ_LocalAccount::write("cao", "pw", false));
    m_first = openFirstLogin();
    m_first->onClickInputAccount(nullptr);
    QZ_LayerAccoutManager* m = manager();
    // Any edit through the keyboard that changes the password drops the file-filled flag. The good
    // reply below then stores "pw7" over the old "pw".
    type(m, "ExistPassword", "pw7");
    EXPECT_FALSE(m->isFileFilled());
    m->onFilledAccountClick(nullptr, 0);
    m_accounts->answer(m_accounts->last(), 200, Reply().result(0).servers().account(3).body());
    QZ_LocalAccount local;
    ASSERT_EQ(QZ_LocalAccount::read(local), 0);
    EXPECT_EQ(local.password, "pw7");
}

// One row for a failed reply: which request is sent, the HTTP status, the result code and the
// prompt. The result has no effect unless the status is 200, because other statuses are answered
// with an empty body.
struct ReplyCase {
    const char* what;  // "check", "create"
    long status;
    int result;
    const char* prompt;
};

class AccountManagerReplyTest : public AccountManagerTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(AccountManagerReplyTest, FailuresShowTheirTextsAndKeepThePopupOpen) {
    const ReplyCase& c = GetParam();
    // "check" needs the login panel, mode 0; the other value, "create", needs the register panel,
    // mode 1.
    QZ_LayerAccoutManager* m = open(std::string(c.what) == "check" ? 0 : 1);
    if (std::string(c.what) == "check") {
        type(m, "ExistAccount", "cao");
        type(m, "ExistPassword", "pw");
        m->onFilledAccountClick(nullptr, 0);
    } else {
        type(m, "NewAccount", "cao");
        type(m, "NewPassword1", "pw");
        type(m, "NewPassword2", "pw");
        m->onCommitClicked(nullptr, 0);
    }
    // last() is the request of the click just made, as nothing else is sent after it.
    m_accounts->answer(m_accounts->last(), c.status, c.status == 200 ? Reply().result(c.result).body() : "");
    EXPECT_TRUE(prompted(c.prompt)) << prompts();
    // A close that takes effect in the next step would go unnoticed without this one.
    step();
    EXPECT_EQ(manager(), m);
}

// The two requests number their failures differently: 3 shows 10000027 for a check but 10000028
// for a creation, where 10000027 belongs to 2. So the codes can't share one table. An unknown
// check result, 9, shows the same text as a failed exchange. Result 0 with status 200 is left out
// because it is success.
INSTANTIATE_TEST_SUITE_P(Codes, AccountManagerReplyTest,
                         ::testing::Values(ReplyCase{"check", 503, 0, "toast(10000025)"},
                                           ReplyCase{"check", 200, 1, "toast(10000034)"},
                                           ReplyCase{"check", 200, 2, "toast(10000035)"},
                                           ReplyCase{"check", 200, 3, "toast(10000027)"},
                                           ReplyCase{"check", 200, 9, "toast(10000025)"},
                                           ReplyCase{"create", 503, 0, "confirm(10000019|10000025|10000014)"},
                                           ReplyCase{"create", 200, 1, "toast(10000026)"},
                                           ReplyCase{"create", 200, 2, "toast(10000027)"},
                                           ReplyCase{"create", 200, 3, "toast(10000028)"},
                                           ReplyCase{"create", 200, 4, "toast(10000029)"},
                                           ReplyCase{"create", 200, 5, "toast(10000030)"}));

// Both replies, good but not exactly one JSON object: the texts of a failed exchange.
TEST_F(AccountManagerTest, GoodRepliesThatAreNotOneJsonObjectShowTheFailedExchangeTexts) {
    // The bodies are made from replies with result 0, which would log in and close the popup if
    // they were read leniently. A prompt alone would not prove the refusal, so each round also
    // checks that the popup is still open.
    for (int i = 0; i < logintest::kMalformedBodyCount; ++i) {
        QZ_LayerAccoutManager* check = open(0);
        type(check, "ExistAccount", "cao");
        type(check, "ExistPassword", "pw");
        check->onFilledAccountClick(nullptr, 0);
        // Each round expects the same toast, so the one left by the round before has to be cleared
        // or it would satisfy the check.
        clearPrompts();
        m_accounts->answer(m_accounts->last(), 200,
                           logintest::malformedBodies(Reply().result(0).servers().account(3).body(), "result", "1")[i]);
        EXPECT_TRUE(prompted("toast(10000025)")) << i << "\n" << prompts();
        step();
        EXPECT_EQ(manager(), check);
        // A failed exchange leaves the popup open. It is taken out by hand, or manager() would
        // find this one when the next is opened.
        check->removeFromParentAndCleanup(true);
        step();

        QZ_LayerAccoutManager* create = open(1);
        type(create, "NewAccount", "cao");
        type(create, "NewPassword1", "pw");
        type(create, "NewPassword2", "pw");
        create->onCommitClicked(nullptr, 0);
        clearPrompts();
        m_accounts->answer(m_accounts->last(), 200, logintest::malformedBodies(Reply().result(0).body(), "result", "1")[i]);
        // A creation reports a failed exchange in a confirm box where the login check uses a
        // toast, the same as in the rows with status 503.
        EXPECT_TRUE(prompted("confirm(10000019|10000025|10000014)")) << i << "\n" << prompts();
        step();
        EXPECT_EQ(manager(), create);
        create->removeFromParentAndCleanup(true);
        step();
    }
}

TEST_F(AccountManagerTest, ACreatedAccountIsLoggedInByTheFirstLoginScreen) {
    QZ_LayerAccoutManager* m = open(1);
    // The guest flag is raised beforehand, so finding it false after the reply proves that the
    // creation cleared it.
    QZ_ServerList::getInstance()->setIsGuest(true);
    type(m, "NewAccount", "liu");
    type(m, "NewPassword1", "pw3");
    type(m, "NewPassword2", "pw3");
    type(m, "MobilephoneNumber", "139");
    m->onCommitClicked(nullptr, 0);
    // The creation is a form, so its values are in the request data and not in the URL. The
    // password travels as its salted digest, and an empty device id still keeps its key.
    EXPECT_EQ(m_accounts->last("create/")->getRequestData(),
              "account=liu&password=" + md5(std::string("pw3") + logintest::kPasswordSalt) + "&phoneNum=139&devid=");
    m_accounts->answer("create/", 200, Reply().result(0).body());
    EXPECT_FALSE(QZ_ServerList::getInstance()->getIsGuest());
    // On success the new name is copied to the login panel's box, stored in the file and passed to
    // the first-login screen, which then sends the login checked last.
    EXPECT_EQ(std::string(m->getEditBox("ExistAccount")->getText()), "liu");
    QZ_LocalAccount local;
    ASSERT_EQ(QZ_LocalAccount::read(local), 0);
    EXPECT_EQ(local.account, "liu");
    EXPECT_EQ(m_first->getAccountName(), "liu");
    EXPECT_NE(m_accounts->lastUrl().find("baseinfo/?account=liu"), std::string::npos);
}

TEST_F(AccountManagerTest, TheSixPerEmSpaceLeavesEveryBoxWhenEditingEnds) {
    QZ_LayerAccoutManager* m = open(1);
    // The bytes E2 80 86 are U+2006 in UTF-8. The literal is split before "ao" because a hex
    // escape takes every hex digit that follows, and "a" is one. The space stands once inside and
    // once at the end, so both places are covered.
    type(m, "NewAccount", "c\xE2\x80\x86" "ao\xE2\x80\x86");
    EXPECT_EQ(std::string(m->getEditBox("NewAccount")->getText()), "cao");
}

TEST_F(AccountManagerTest, ATabOfTheCurrentModeDoesNothingAndBackAsksForTheListAgain) {
    QZ_LayerAccoutManager* m = open(1);
    m->onNewAccountRegist(nullptr);
    EXPECT_EQ(m->getMode(), 1);
    m->onExistAccountLogin(nullptr);
    EXPECT_EQ(m->getMode(), 0);
    // Counted before the press, as opening the screen has already asked for the list once. Going
    // back must ask exactly one more time.
    size_t lists = m_accounts->count("server_list?");
    m->onBackClicked(nullptr, 0);
    EXPECT_EQ(m_accounts->count("server_list?"), lists + 1);
    step();
    EXPECT_EQ(manager(), nullptr);
}

}  // namespace
