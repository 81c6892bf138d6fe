// The microblog manager: its two tables, the account check, the shell calls with their log lines,
// the binding results and reward, the share results and the settings unit's states.
#include <gtest/gtest.h>

#include "Game/Role/QZ_RoleData.h"
#include "SinaWeibo/QZ_NodeUnitWeibo.h"
#include "SinaWeibo/WeiboManager.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "platform/NativeEntries.h"
#include "Common/ShellCallHelper.h"
#include "support/GameScreenFixture.h"

namespace {

// Block 1 stands before block 0, so a reader that simply took the first block would return
// "other". The last entry has no sina text, to cover a missing attribute.
const char* kShareTexts =
    "<r><weibos id=\"1\"><weibo sina=\"other\" tc=\"other\"/></weibos>"
    "<weibos id=\"0\"><weibo sina=\"invite %s\" tc=\"tc invite\"/><weibo sina=\"level %s %d\" tc=\"tc level\"/>"
    "<weibo tc=\"only tc\"/></weibos></r>";

// Platform 1 again comes first, with a key that must not be picked up. Both secrets contain the
// word "secret", so a single log search can cover them.
const char* kConfig =
    "<r><platform id=\"1\"><sina appkey=\"wrong\"/></platform>"
    "<platform id=\"0\"><sina appkey=\"SK-1\" secret=\"SS-secret\" url=\"http://s/cb\" name=\"sn\"/>"
    "<tc appkey=\"TK-1\" secret=\"TS-secret\" url=\"http://t/cb\" name=\"tn\"/></platform></r>";

// The instance is fetched anew on each call. A stored pointer would dangle in the test that
// destroys the store halfway.
engine::SettingsStore* settings() { return engine::SettingsStore::getInstance(); }

class WeiboTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        loadTexts("30000569=sina bound\n30000570=tc bound\n");
    }
    WeiboManager* weibo() { return WeiboManager::getInstance(); }
    // The stored value is 1 when Sina is bound, 2 for the other service and 0 for none.
    int weiboType() const { return settings()->getIntegerForKey("LastWeiboType"); }
};

// The index picks the entry within the platform's block; kind 0 reads its sina text and kind 1 its
// tc text.
struct MessageCase {
    int index, kind;
    const char* expected;
};

class RandMessageTest : public WeiboTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(RandMessageTest, TheEntryOfThePlatformBlock_OrASingleSpace) {
    writeTable("xml/role_weibo.xml", kShareTexts);
    const MessageCase& c = GetParam();
    EXPECT_EQ(weibo()->getRandmessage(c.index, c.kind), c.expected);
    // The manager also keeps the last message picked, even when that is the single space.
    EXPECT_EQ(weibo()->getShareText(), c.expected);
}

// The block has entries 0 to 2, so 5 and -1 are out of range. Entry 2 has no sina text and gives a
// space for kind 0 but "only tc" for kind 1; kind 2 matches neither service. The % marks come back
// unformatted.
INSTANTIATE_TEST_SUITE_P(Entries, RandMessageTest,
                         ::testing::Values(MessageCase{0, 0, "invite %s"}, MessageCase{1, 0, "level %s %d"},
                                           MessageCase{1, 1, "tc level"}, MessageCase{5, 0, " "},
                                           MessageCase{2, 0, " "}, MessageCase{2, 1, "only tc"},
                                           MessageCase{1, 2, " "}, MessageCase{-1, 0, " "}));

TEST_F(WeiboTest, WithoutTheShareTextFile_EveryMessageIsASingleSpace) {
    EXPECT_EQ(weibo()->getRandmessage(0, 0), " ");
}

TEST_F(WeiboTest, TheConfigurationOfPlatform0_ReachesTheShellOnlyThroughTheKeyEntries) {
    writeTable("xml/weiboconfig.xml", kConfig);
    WeiboManager* w = weibo();
    EXPECT_EQ(w->getSinaAppKey(), "SK-1");
    EXPECT_EQ(w->getSinaAppSecret(), "SS-secret");
    EXPECT_EQ(w->getSinaURL(), "http://s/cb");
    EXPECT_EQ(w->getSinaName(), "sn");
    EXPECT_EQ(w->getTCAppKey(), "TK-1");
    EXPECT_EQ(w->getTCAppSecret(), "TS-secret");
    EXPECT_EQ(w->getTCURL(), "http://t/cb");
    EXPECT_EQ(w->getTCName(), "tn");
    platform::ShellEnv* env = m_h.shell().env();
    platform::ShellObject* key = Java_com_velquor_common_WeiboManager_tcAppSeceret(env, nullptr);
    EXPECT_EQ(ShellCallHelper::jstringTostring(env, key), "TS-secret");
    // The entry returned a local reference. Called from a test there is no shell side to take it
    // over, so it is released here.
    env->deleteLocalRef(key);
    EXPECT_FALSE(m_log.contains("secret"));
    EXPECT_FALSE(m_log.contains("SK-1"));
}

TEST_F(WeiboTest, AMissingConfiguration_LeavesTheTextsEmpty) {
    // Missing configuration reads as an empty text, unlike a missing message, which reads as a
    // single space.
    EXPECT_EQ(weibo()->getSinaAppKey(), "");
    EXPECT_EQ(weibo()->getTCName(), "");
}

TEST_F(WeiboTest, TheSameAccount_KeepsTheBinding_AnotherForgetsIt) {
    settings()->setIntegerForKey("LastWeiboType", 1);
    weibo()->lastUserCheck("zhao");
    EXPECT_EQ(weiboType(), 0);  // the first login differs from the empty last one
    // The binding is set again because the first check cleared it. "zhao" now equals the stored
    // login, so the 1 survives, and "qian" then resets it to 0.
    settings()->setIntegerForKey("LastWeiboType", 1);
    weibo()->lastUserCheck("zhao");
    EXPECT_EQ(weiboType(), 1);
    weibo()->lastUserCheck("qian");
    EXPECT_EQ(weiboType(), 0);
    EXPECT_EQ(settings()->getStringForKey("LastLogin"), "qian");
    // The change is on disk.
    engine::SettingsStore::destroyInstance(false);
    // The store was destroyed just above, so this read builds a new instance, which can know the
    // name only from what was saved.
    EXPECT_EQ(settings()->getStringForKey("LastLogin"), "qian");
    EXPECT_EQ(weiboType(), 0);
}

TEST_F(WeiboTest, ShellCalls_AreMarkedBeforeAndAfter) {
    // Only the Sina question gets a prepared answer. The other service's question goes unanswered
    // and reads as false, meaning not expired, which is why isTCLogin() is true below.
    m_h.shell().answer("WeiboManager", "isSinaAuthorExpired", platform::ShellValue::boolean(true));
    weibo()->sinaLogin();
    EXPECT_EQ(weibo()->getPendingKind(), 1);
    weibo()->tcLogin();
    EXPECT_EQ(weibo()->getPendingKind(), 2);
    EXPECT_TRUE(weibo()->isSinaAuthorizeExpired());
    EXPECT_FALSE(weibo()->isSinaLogin());
    EXPECT_TRUE(weibo()->isTCLogin());
    // The Sina expiry call appears twice because isSinaLogin() asks the same question as
    // isSinaAuthorizeExpired() and negates the answer.
    EXPECT_EQ(shellCalls(),
              "WeiboManager.loginSina()\nWeiboManager.login()\nWeiboManager.isSinaAuthorExpired()\n"
              "WeiboManager.isSinaAuthorExpired()\nWeiboManager.isAuthorizeExpired()\n");
    // The number 1 marks the log line written before the shell call and 2 the one after it, so a
    // call that never returns would leave only the first.
    EXPECT_TRUE(m_log.contains("WeiboManager::sinaLogin 1"));
    EXPECT_TRUE(m_log.contains("WeiboManager::sinaLogin 2"));
    EXPECT_TRUE(m_log.contains("WeiboManager::isTCAuthorizeExpired 2"));
}

// The picture name is accepted but does not reach the shell: each recorded call has the text as
// its sole argument.
TEST_F(WeiboTest, PostsPassOnlyTheText) {
    weibo()->postWithStringAndImage("hello", "pic.png");
    weibo()->postWithStringAndImageTC("hi", "pic.png");
    weibo()->postSMS("come");
    EXPECT_EQ(shellCalls(),
              "WeiboManager.sendSinaMessage(\"hello\")\nWeiboManager.sendMessage(\"hi\")\n"
              "WeiboManager.postSMS(\"come\")\n");
    EXPECT_TRUE(m_log.contains("test1"));
    EXPECT_TRUE(m_log.contains("test4"));
}

TEST_F(WeiboTest, ALoginSuccess_BindsThePendingServiceAndAsksForTheReward) {
    // The login call sets the pending kind to 1. The success report names no service, so that
    // stored kind is what turns into the bound type.
    weibo()->sinaLogin();
    weibo()->onLoginSuccess();
    EXPECT_EQ(weiboType(), 1);
    EXPECT_EQ(prompts(), "toast(登录成功)");
    ASSERT_EQ(wire().sentCount(11810), 1u);
    EXPECT_EQ(wire().lastSent(11810)->expected, 11811);
    EXPECT_TRUE(wire().lastSent(11810)->body.empty());
    EXPECT_TRUE(m_log.contains("Send proto:11810"));
    // Once the role is marked as having bound, a further success sends no request, so the count
    // stays at 1.
    role()->setisBindWeibo(true);
    weibo()->onLoginSuccess();
    EXPECT_EQ(wire().sentCount(11810), 1u);
}

TEST_F(WeiboTest, ALoginFailure_OnlyTells) {
    weibo()->onLoginFail();
    weibo()->onLogOutFail();
    EXPECT_EQ(prompts(), "toast(微博登录失败)\ntoast(解除绑定失败)");
}

// For this service the unbinding does not wait for a report: the toast, the cleared type and the
// cleared pending kind all follow within the call itself.
TEST_F(WeiboTest, ATencentUnbinding_ShowsTheToastAtOnce) {
    settings()->setIntegerForKey("LastWeiboType", 2);
    weibo()->tcLogout();
    EXPECT_EQ(shellCalls(), "WeiboManager.logout()\n");
    EXPECT_EQ(prompts(), "toast(解除绑定成功)");
    EXPECT_EQ(weiboType(), 0);
    EXPECT_EQ(weibo()->getPendingKind(), 0);
}

TEST_F(WeiboTest, ASinaUnbinding_WaitsForTheShellsReport) {
    settings()->setIntegerForKey("LastWeiboType", 1);
    weibo()->sinaLogout();
    // Nothing is shown yet, because the Sina unbinding counts as done only when the shell reports
    // it through the native entry below.
    EXPECT_EQ(prompts(), "");
    Java_com_velquor_common_WeiboManager_onLogOutSuccess(m_h.shell().env(), nullptr);
    dispatch();
    EXPECT_EQ(prompts(), "toast(解除绑定成功)");
    EXPECT_EQ(weiboType(), 0);
}

TEST_F(WeiboTest, TheBindingReward_ShowsItsToastWhateverTheResult) {
    // The bare call creates the manager, which registers for reply 11811. Without it the pushed
    // replies would find no handler.
    weibo();
    for (uint8_t result : {uint8_t{0}, uint8_t{1}}) {
        // Prompts add up across rounds, so they are cleared to compare each round with exactly one
        // toast.
        clearPrompts();
        wire().reply(11811).u8(result).push();
        dispatch();
        EXPECT_EQ(prompts(), "toast(微博绑定成功，奖品已经发放到邮箱！)");
        EXPECT_TRUE(m_log.contains("sc_invaite_bind_weibo result :" + std::to_string(result)));
    }
    clearPrompts();
    wire().reply(11811).push();  // cut: the result reads 0
    dispatch();
    EXPECT_EQ(prompts(), "toast(微博绑定成功，奖品已经发放到邮箱！)");
}

// With no delegate set the manager speaks for itself. The two failure calls differ in wording, and
// the overload with a text shows that text unchanged.
TEST_F(WeiboTest, ShareResultsWithoutASharePopup_AreToasts) {
    weibo()->onShareSuccess();
    weibo()->onShareFail();
    weibo()->onShareFail2();
    weibo()->onShareFail(std::string("busy"));
    EXPECT_EQ(prompts(), "toast(分享成功)\ntoast(分享失败)\ntoast(重复分享)\ntoast(busy)");
}

TEST_F(WeiboTest, TheDestroyedManager_UnregistersItsReply) {
    // The manager must exist first, so that there is a registration for destroy() to remove. A
    // handler left behind would run on a destroyed object when the reply comes.
    weibo();
    WeiboManager::destroy();
    wire().reply(11811).u8(1).push();
    dispatch();
    EXPECT_EQ(prompts(), "");
}

// The settings unit: (bound type, login answer, expiry answer) -> not-logged-in, logged-in,
// out-of-date nodes and the text.
struct UnitCase {
    int type;
    bool expiredFirst;   // the shell's first expiry answer (isSinaLogin / isTCLogin is its negation)
    bool expiredSecond;  // the second answer (the expiry check of a logged-in service)
    const char* state;   // "notLogin hasLogin outDate text"
};

class UnitStateTest : public WeiboTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(UnitStateTest, TheStateTable) {
    const UnitCase& c = GetParam();
    settings()->setIntegerForKey("LastWeiboType", c.type);
    // Both handlers share this counter: the first question gets expiredFirst and each later one
    // expiredSecond. They capture it by reference, so they are valid only while this test body
    // runs.
    int answers = 0;
    auto expiry = [&c, &answers](const platform::ShellCall&) {
        return platform::ShellValue::boolean(answers++ == 0 ? c.expiredFirst : c.expiredSecond);
    };
    m_h.shell().answerWith("WeiboManager", "isSinaAuthorExpired", expiry);
    m_h.shell().answerWith("WeiboManager", "isAuthorizeExpired", expiry);
    // Deriving a local type gives access to the unit's protected nodes. A missing node reads as
    // "0" and a missing label as "?", so an unbound member shows up as a wrong state instead of a
    // crash.
    struct UnitProbe : QZ_NodeUnitWeibo {
        std::string state() const {
            auto v = [](engine::Node* n) { return n && n->isVisible() ? "1" : "0"; };
            return std::string(v(m_pNodeNotLogin)) + " " + v(m_pNodeHasLogin) + " " + v(m_pNodeOutDate) + " " +
                   (m_pTextLock ? m_pTextLock->getString() : "?");
        }
    };
    UnitProbe* unit = new UnitProbe();
    // The answers had to be installed before this point, because the state is compared straight
    // after init() with no step in between.
    ASSERT_TRUE(unit->init());
    unit->autorelease();
    EXPECT_EQ(unit->state(), c.state);
    EXPECT_EQ(weibo()->getDelegate(), unit);
}

// Case {1, false, true}: the first answer says not expired, so Sina counts as logged in; the
// second says expired, so the out-of-date node shows beside the login one, giving "1 0 1 ". Type 3
// behaves like type 0. The trailing blank is the separator before an empty text.
INSTANTIATE_TEST_SUITE_P(States, UnitStateTest,
                         ::testing::Values(UnitCase{0, false, false, "1 0 0 "}, UnitCase{1, true, true, "1 0 0 "},
                                           UnitCase{1, false, true, "1 0 1 "},
                                           UnitCase{1, false, false, "0 1 0 sina bound"},
                                           UnitCase{2, true, true, "1 0 0 "}, UnitCase{2, false, true, "1 0 1 "},
                                           UnitCase{2, false, false, "0 1 0 tc bound"},
                                           UnitCase{3, false, false, "1 0 0 "}));

TEST_F(WeiboTest, TheUnitsButtons_LogInAndOutByTheBoundService) {
    QZ_NodeUnitWeibo* unit = QZ_NodeUnitWeibo::create();
    ASSERT_NE(unit, nullptr);
    scene()->addChild(unit);
    // Creating the unit may already have questioned the shell, so the record is emptied to leave
    // only the calls of the clicks.
    m_h.shell().clear();
    unit->onSinaLoginClick(nullptr, 0);
    unit->onTCLoginClick(nullptr, 0);
    // With type 0 the click reaches no service, which is why only three calls are recorded for
    // four clicks.
    unit->onLogOutClick(nullptr, 0);  // nothing bound
    settings()->setIntegerForKey("LastWeiboType", 1);
    unit->onLogOutClick(nullptr, 0);
    EXPECT_EQ(shellCalls(), "WeiboManager.loginSina()\nWeiboManager.login()\nWeiboManager.logSinaOut()\n");
    // A login success refreshes the unit, the manager's delegate.
    m_h.shell().clear();
    weibo()->onLoginSuccess();
    // The two equal calls are the unit reading its state again with type 1: once for the login
    // check and, since that passes, once for the expiry check.
    EXPECT_EQ(shellCalls(), "WeiboManager.isSinaAuthorExpired()\nWeiboManager.isSinaAuthorExpired()\n");
}

}  // namespace
