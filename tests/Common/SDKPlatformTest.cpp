/*
 * Drives the Xiaomi adapter, its base class and the stand-alone bridge against a recording shell
 * and a real scene stack. Login text from the shell goes to a registered screen or, with none,
 * resets the game to the login background and is kept by the platform. Logout calls the shell and
 * then tears down the game's managers. Payment looks up a price row and the current role and
 * server before the shell is called. Scene changes take effect at the next frame, so tests step
 * before they look at the screen.
 */
#include <gtest/gtest.h>

#include "Common/QZ_Audio.h"
#include "Common/QZ_LiveManagerCount.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_MIManager.h"
#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_SDKManager.h"
#include "Common/SocketClient.h"
#include "Game/Campaign/QZ_ChapterManager.h"
#include "Game/Login/QZ_LayerFirstLogin.h"
#include "Game/Login/QZ_SceneLoginBackground.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/UI/QZ_Message.h"
#include "SinaWeibo/WeiboManager.h"
#include "engine/HttpClient.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Array.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Selectors.h"
#include "engine/SettingsStore.h"
#include "engine/String.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/ShellHarness.h"

namespace {

class SDKPlatformTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_h.shipSoundTable();
        engine::AudioEngine::getInstance()->reset();
        m_platform = QZ_SDKFactory::getInstance()->getSDKPlatform();
    }
    // The current server id is set through a static call and is put back to 0 apart from the list,
    // or the 3 from setRole would reach the next test. The engine goes last, after the objects
    // built on it.
    void TearDown() override {
        QZ_SDKFactory::destroyInstance();
        QZ_MIManager::distroy();
        QZ_RoleData::destroyInstance();
        QZ_ServerList::destroyInstance();
        QZ_ServerList::setNowServerID(0);
        SocketClient::destroyInstance();
        engine::HttpClient::destroyInstance();
        QZ_Message::purge();
        QZ_TutorialManager::destroyInstance();
        WeiboManager::destroy();
        QZ_Audio::destroy();
        QZ_DescriptionCommonTable::destroyInstance();
        EngineFixture::TearDown();
    }
    // The cast is unchecked and holds because the factory builds a QZ_SDKManager, which the first
    // test confirms with a dynamic_cast.
    QZ_SDKManager* manager() { return static_cast<QZ_SDKManager*>(m_platform); }
    // The row is handed over to the role data; release gives up the reference that came from new.
    void addPayRow(uint32_t id, int price) {
        auto* row = new QZ_PayTemplete();
        row->setID(id);
        row->setPrice(price);
        QZ_RoleData::getInstance()->addPayTemplete(row);
        row->release();
    }
    // The server id 3 and the UID 1001 make up the "3.1001" expected in the payment tests, and
    // server 3 is the one listed as S1.
    void setRole() {
        QZ_RoleData::getInstance()->setName("曹操");
        QZ_RoleData::getInstance()->setUID(1001);
        QZ_ServerList::getInstance()->initList("", "1,S1,3,127.0.0.1,1", "");
        QZ_ServerList::setNowServerID(3);
    }
    // The login background is on screen once the scene change has happened.
    bool loginBackgroundShown() {
        // Before the first frame there may be no running scene, and an empty one has no child 0 to
        // ask for.
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (!running || running->getChildrenCount() == 0) return false;
        return dynamic_cast<QZ_SceneLoginBackground*>(running->getChildren()->objectAtIndex(0)) != nullptr;
    }

    testsupport::ShellHarness m_h;
    testsupport::LogCapture m_log;
    QZ_SDKPlatform* m_platform = nullptr;
};

TEST_F(SDKPlatformTest, TheFactoryHoldsOneXiaomiAdapter) {
    EXPECT_EQ(QZ_SDKFactory::getInstance()->getSDKPlatform(), m_platform);
    EXPECT_EQ(m_platform->getPlatForm(), 9);
    EXPECT_EQ(m_platform->getShellClassName(), "MISDKManager");
    EXPECT_TRUE(m_log.contains("QZ_SDKManager is MISDKManager"));
    EXPECT_FALSE(manager()->hasDealLoginAccess());
    QZ_SDKFactory::getInstance()->destroySDKPlatform();
    QZ_SDKPlatform* again = QZ_SDKFactory::getInstance()->getSDKPlatform();
    ASSERT_NE(dynamic_cast<QZ_SDKManager*>(again), nullptr);
    // The earlier adapter was destroyed above, so the fixture's pointer has to move to the new
    // one.
    m_platform = again;
}

TEST_F(SDKPlatformTest, FeatureFlagsAndLayoutsOfTheAdapter) {
    EXPECT_TRUE(m_platform->hasShare());
    EXPECT_FALSE(m_platform->hasGuestAccount());
    EXPECT_TRUE(m_platform->hasLogoutAccess());
    EXPECT_FALSE(m_platform->hasNodeSetting() || m_platform->hasFAQAccess() || m_platform->hasAutoUpdate() ||
                 m_platform->hasSkipAccess() || m_platform->isAutoLogin());
    EXPECT_EQ(m_platform->getBackGround(), "ccbfiles/gui_login_main.ccbi");
    EXPECT_EQ(m_platform->getNodeSetting(), "ccbfiles/obj_setting_unit04_2.ccbi");
    EXPECT_EQ(m_platform->getRMBName(), "");
    QZ_SDKPlatform base;
    EXPECT_EQ(base.getRMBName(), "推币");
    EXPECT_EQ(base.getPlatForm(), 1);
    EXPECT_EQ(base.getPayInfo(6), "");
    char buf[16];
    m_platform->setShowStr(buf, 30);
    EXPECT_STREQ(buf, "30.00");
}

// The address is appended to the request and the return value stays empty, hence the clear between
// cases. Encoding keeps a value from adding a parameter of its own: "12&admin=1" becomes
// "12%26admin%3D1". The log shows the session as "***", and text that is not JSON leaves the
// request as it was.
TEST_F(SDKPlatformTest, LoginInfoAppendsEncodedValuesAndMasksTheSession) {
    std::string request = "http://acc/";
    EXPECT_EQ(m_platform->getLoginInfo(R"({"arg1":"12","arg2":"ab"})", request), "");
    EXPECT_EQ(request, "http://acc/loginmi?uid=12&sessionid=ab");
    request.clear();
    m_platform->getLoginInfo(R"({"arg1":"12&admin=1","arg2":"s p/+"})", request);
    EXPECT_EQ(request, "loginmi?uid=12%26admin%3D1&sessionid=s+p%2F%2B");
    EXPECT_TRUE(m_log.contains("postinfo is loginmi?uid=12%26admin%3D1&sessionid=***"));
    EXPECT_FALSE(m_log.contains("s+p"));
    request = "x";
    m_platform->getLoginInfo("not json", request);
    EXPECT_EQ(request, "x");
}

// The argument is a price, not a product id: row 7 costs 6, so 6 finds it, while 30 matches no row
// and gives an empty string.
TEST_F(SDKPlatformTest, PayInfoIsStyledJsonOfTheFirstRowWithThatPrice) {
    setRole();
    addPayRow(7, 6);
    EXPECT_EQ(m_platform->getPayInfo(6),
              "{\n   \"amount\" : 6,\n   \"payinfo\" : \"3.1001\",\n   \"servername\" : \"S1\",\n"
              "   \"uname\" : \"\\u66f9\\u64cd\"\n}\n");  // the styled writer escapes non-ASCII
    EXPECT_EQ(m_platform->getPayInfo(30), "");
}

// Here the argument is a product id: "7" leads to the row's price 6, and the text for that price
// is sent. The bridge's pay call carries price, payer, role name and server name as separate
// arguments instead of one JSON text.
TEST_F(SDKPlatformTest, PaymentGoesToTheShellOnlyForAProductWithAPriceRow) {
    setRole();
    addPayRow(7, 6);
    m_platform->setPay("7");
    ASSERT_EQ(m_h.shell().count("pay"), 1u);
    EXPECT_EQ(m_h.shell().calls()[0].args[0], "\"" + m_platform->getPayInfo(6) + "\"");
    m_platform->setPay("8");
    EXPECT_EQ(m_h.shell().count("pay"), 1u);
    EXPECT_TRUE(m_log.contains("setPay: no pay row for product 8, payment refused"));
    QZ_MIManager::getInstance()->setPay("8");
    QZ_MIManager::getInstance()->setPay("7");
    EXPECT_EQ(m_h.shell().calls().back().line(), "MISDKManager.pay(6, \"3.1001\", \"曹操\", \"S1\")");
}

// The plain base class has no shell class to call, so its methods make no call and the login state
// falls back to false, though the step is still logged.
TEST_F(SDKPlatformTest, ShellCallsLogTheirStepsAndNeedAClass) {
    m_platform->goLogin();
    m_platform->showFloatWindow();
    EXPECT_EQ(m_h.shell().transcript(), "MISDKManager.gologin()\nMISDKManager.showFlow()\n");
    EXPECT_TRUE(m_log.contains("QZ_SDKPlatform::goLogin 1"));
    EXPECT_TRUE(m_log.contains("QZ_SDKPlatform::goLogin 2"));
    QZ_SDKPlatform base;
    m_h.shell().clear();
    base.goLogin();
    EXPECT_FALSE(base.getCurrentLoginState());
    EXPECT_TRUE(m_log.contains("QZ_SDKPlatform::getCurrentLoginState 2"));
    EXPECT_EQ(m_h.shell().transcript(), "");
}

TEST_F(SDKPlatformTest, LogoutCallsTheShellThenResetsToTheLoginBackground) {
    runNewScene();
    engine::Director::getInstance()->pushScene(engine::Scene::create());
    step();
    QZ_RoleData::getInstance();
    QZ_TutorialManager::getInstance();
    QZ_ChapterManager::getInstance();
    // Three live managers beforehand give the later count of 0 its meaning; otherwise it could
    // hold without any teardown.
    ASSERT_EQ(QZ_LiveManagerCount::get(), 3);
    engine::SettingsStore::getInstance()->setBoolForKey("isGameInitOver", true);
    m_platform->goLogout();
    step();
    EXPECT_EQ(m_h.shell().transcript(), "MISDKManager.logout()\n");
    EXPECT_TRUE(m_log.contains("GoLogout PackageName is MISDKManager "));
    EXPECT_TRUE(loginBackgroundShown());
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
    EXPECT_TRUE(m_platform->isLoggedOut());
    // While this flag is off, PlatformHelper schedules no tips when the game goes to the
    // background.
    EXPECT_FALSE(engine::SettingsStore::getInstance()->getBoolForKey("isGameInitOver"));
    EXPECT_EQ(engine::AudioEngine::getInstance()->currentBackgroundMusic(), "music/lobby.mp3");
    EXPECT_TRUE(engine::AudioEngine::getInstance()->isBackgroundMusicLooping());
    // Leaving the game destroys the loading's managers, and the login background's windows make
    // none of them again.
    EXPECT_EQ(QZ_LiveManagerCount::get(), 0);
    EXPECT_FALSE(QZ_RoleData::exists());
    EXPECT_FALSE(QZ_TutorialManager::exists());
}

// A node of the game's scene with a timer that uses a manager and the socket client each frame,
// as the main scene's per-second tick does.
class ManagerTicker : public engine::Node {
public:
    // The node is autoreleased, so a test has to add it to a scene, which then keeps it, before
    // relying on it across frames.
    static ManagerTicker* create() {
        auto* n = new ManagerTicker();
        n->autorelease();
        n->schedule(schedule_selector(ManagerTicker::tick));
        return n;
    }
    // Each getInstance makes the object anew if it is gone, so a single tick after the teardown
    // would show up in the manager count and in isAlive.
    void tick(float) {
        ++ticks;
        QZ_TutorialManager::getInstance();
        SocketClient::getInstance();
    }
    int ticks = 0;
};

// The logout comes from a touch, before the frame's timers; the scene it leaves is still the
// running one until the frame's scene change, and its timers must not make what the teardown took.
TEST_F(SDKPlatformTest, TheSceneLeftAtTheLogoutRunsNoTimerAfterTheTeardown) {
    engine::Scene* game = runNewScene();
    auto* ticker = ManagerTicker::create();
    game->addChild(ticker);
    step();
    ASSERT_GT(ticker->ticks, 0);
    ASSERT_EQ(QZ_LiveManagerCount::get(), 1);
    int ticks = ticker->ticks;
    // The scene change drops the old scene's nodes; this extra reference lets the test read the
    // tick count afterwards, and the release at the end gives it back.
    ticker->retain();
    m_platform->goLogout();
    step(2);
    EXPECT_TRUE(loginBackgroundShown());
    EXPECT_EQ(ticker->ticks, ticks);
    EXPECT_EQ(QZ_LiveManagerCount::get(), 0);
    EXPECT_FALSE(QZ_TutorialManager::exists());
    EXPECT_FALSE(SocketClient::isAlive());
    ticker->release();
}

// With no screen registered, the two scenes collapse into one showing the login background, and
// the text is stored for later use.
TEST_F(SDKPlatformTest, ALoginWithoutAScreenResetsAndKeepsTheLoginInfo) {
    runNewScene();
    engine::Director::getInstance()->pushScene(engine::Scene::create());
    step();
    m_platform->login(engine::String::create(R"({"arg1":"12","arg2":"ab"})"));
    step();
    EXPECT_TRUE(loginBackgroundShown());
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
    EXPECT_TRUE(m_platform->isLogined());
    EXPECT_EQ(m_platform->getLoginInfoText(), R"({"arg1":"12","arg2":"ab"})");
}

// A child tagged 101 in the running scene marks the main layer. The login background then replaces
// the top scene and the one below stays, so the count is 2, where the test above ends with 1.
TEST_F(SDKPlatformTest, ALoginOverTheMainLayerDoesNotPopToTheRoot) {
    runNewScene();
    engine::Scene* top = engine::Scene::create();
    engine::Node* mainLayer = engine::Node::create();
    top->addChild(mainLayer, 0, 101);
    engine::Director::getInstance()->pushScene(top);
    step();
    m_platform->login(engine::String::create("{}"));
    step();
    EXPECT_TRUE(loginBackgroundShown());
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 2u);
}

TEST_F(SDKPlatformTest, ALoginGoesToTheRegisteredFirstLoginScreenWithTheSessionMasked) {
    runNewScene();
    // Registering does not keep the screen alive: the reference from new is the one that holds it,
    // and releasing it destroys the screen and clears the delegate.
    auto* screen = new QZ_LayerFirstLogin();
    m_platform->registDelegate(screen);
    m_platform->unregistDelegate(engine::Node::create());  // another object: kept
    m_platform->logout();
    m_platform->login(engine::String::create(R"({"arg1":"12","arg2":"ab"})"));
    EXPECT_EQ(screen->getLoginText(), R"({"arg1":"12","arg2":"ab"})");
    EXPECT_FALSE(m_platform->isLoggedOut());
    EXPECT_TRUE(m_log.contains(R"(m_pDelegate is {"arg1":"12","arg2":"***"} )"));
    screen->release();  // a destroyed screen is never called
    m_platform->login(engine::String::create("{}"));
    EXPECT_EQ(m_platform->getDelegate(), nullptr);
}

// The two array entries become "arg1" and "arg2" in order, the same keys that getLoginInfo reads
// for uid and session id. The bridge's own logout clears its login state and also leads to the
// login background.
TEST_F(SDKPlatformTest, TheStandAloneBridgeHandsItsLoginTextToTheScreen) {
    auto* screen = new QZ_LayerFirstLogin();
    QZ_MIManager::getInstance()->registDelegate(screen);
    engine::Array* ids = engine::Array::create();
    ids->addObject(engine::String::create("77"));
    ids->addObject(engine::String::create("sess"));
    QZ_MIManager::getInstance()->login(ids);
    EXPECT_TRUE(QZ_MIManager::getInstance()->hasLogin());
    EXPECT_EQ(screen->getLoginText(), "{\n   \"arg1\" : \"77\",\n   \"arg2\" : \"sess\"\n}\n");
    QZ_MIManager::getInstance()->goLogout();
    step();
    EXPECT_FALSE(QZ_MIManager::getInstance()->hasLogin());
    EXPECT_TRUE(loginBackgroundShown());
    screen->release();
}

}  // namespace
