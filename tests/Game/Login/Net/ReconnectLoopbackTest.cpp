// The login after a lost connection over the real socket client to a loopback game server: the
// version check, the account login from the store, then the loading's first request, or the
// refusal's road back to the login background.
#include <string>

#include "Common/Net/NetFixture.h"
#include "Common/QZ_Audio.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_DirtyWordsCheck.h"
#include "Common/QZ_LiveManagerCount.h"
#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SettingKeys.h"
#include "Game/Login/QZ_SceneLoading.h"
#include "Game/Login/QZ_SceneLoginBackground.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Login/ReconnectSetup.h"
#include "Game/Social/QZ_NotificationManager.h"
#include "Game/UI/GameWndManager.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/SettingsStore.h"
#include "platform/ShellValue.h"
#include "support/LoopbackGameServer.h"
#include "support/ShellHarness.h"
#include "support/ShippedResources.h"

namespace nettest {
namespace {

// Starts from a stored login and a lost connection instead of a login screen. Each test chooses
// the account login's result with answerLogin() and then calls reconnect().
class ReconnectLoopbackTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // The root must point at the test's own folder before anything is loaded, as the layouts
        // and tables are copied there.
        engine::FileUtils::getInstance()->setResourceRoot(m_h.dir().path() + "res/");
        ASSERT_TRUE(testsupport::copyShippedFolder("ccbfiles", m_h.dir().path() + "res"));
        ASSERT_TRUE(testsupport::copyShippedFolder("xml", m_h.dir().path() + "res"));
        m_h.shipSoundTable();
        // Texts that read as their own keys let a toast be recognised by its number.
        const std::string texts = "30000461=30000461\n30000462=30000462\n";
        QZ_TextMgr::getInstance()->loadTextFromBytes(texts.data(), texts.size());
        QZ_GameLoaders::registerAll();
        logintest::prepareReconnection(m_h);
        setAddress("127.0.0.1", server.port());
        // a=3, b=5, m=1000 and x=4 make the check value 17 that the login must carry.
        server.script(12301, [](const testsupport::ServerRequest&) {
            return testsupport::WireFrame(12302).u8(1).str("a").u16(3).str("b").u16(5).str("m").u16(1000)
                .str("x").u16(4).bytes();
        });
    }
    void TearDown() override {
        // Gives back the reference taken in reconnect(); a test that never called it leaves a null
        // here.
        engine::safeRelease(m_loading);
        if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) running->removeAllChildren();
        step();
        QZ_SceneLoading::clearData();
        // Counted right after clearData(), so a manager that the loading made and did not let go
        // shows up as a failure of the test that caused it.
        EXPECT_EQ(QZ_LiveManagerCount::get(), 0);
        QZ_NotificationManager::destroyInstance();
        QZ_ServerList::destroyInstance();
        QZ_DirtyWordsCheck::destroyInstance();
        GameWndManager::destroyInstance();
        QZ_SDKFactory::destroyInstance();
        QZ_Audio::destroy();
        engine::AudioEngine::destroyInstance();
        QZ_DescriptionCommonTable::destroyInstance();
        NetTest::TearDown();
    }
    // Starts the reconnection: the layer made with the automatic connection at 2, on the scene.
    void reconnect() {
        // Must be set before the layer is made, as the value 2 is what makes the layer log in
        // again.
        SocketClient::getInstance()->canAutoConnect(2);
        m_loading = QZ_SceneLoading::create();
        // A refused login replaces the scene that holds the layer. The extra reference keeps
        // m_loading readable for the checks that follow.
        m_loading->retain();
        scene->addChild(m_loading);
    }
    // Must be called before reconnect(), so that the reply is ready when the login arrives. The
    // result is captured by value because the script runs after this function has returned.
    void answerLogin(uint16_t result) {
        server.script(10001, [result](const testsupport::ServerRequest&) {
            testsupport::WireFrame f(10002);
            f.u16(result);
            // Only an accepted login carries the three further bytes; a refusal ends after the
            // result.
            if (result == 1) f.u8(1).u8(1).u8(0);
            return f.bytes();
        });
    }
    // Polled while scenes are changing, so a missing scene or child list simply counts as not
    // there yet.
    bool onLoginBackground() const {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (!running || !running->getChildren()) return false;
        for (engine::Ref* r : *running->getChildren())
            if (dynamic_cast<QZ_SceneLoginBackground*>(r)) return true;
        return false;
    }

    testsupport::ShellHarness m_h;
    testsupport::LoopbackGameServer server;
    QZ_SceneLoading* m_loading = nullptr;
};

// Message 10101 is the loading's first request, so its arrival shows that the version check and
// the login before it went through.
TEST_F(ReconnectLoopbackTest, VersionThenLoginFromTheStore_StartsTheLoading) {
    answerLogin(1);
    reconnect();
    ASSERT_TRUE(stepUntil([this] { return server.requestCount(10101) == 1; }));
    // at() throws if the login never came, where an index would read past the end.
    const testsupport::ServerRequest login = server.requests(10001).at(0);
    EXPECT_EQ(login.check, 17);  // (3 * 4 + 5) mod 1000
    logintest::expectLoginFromTheStore(login.fields());
    EXPECT_EQ(server.requests(12301).at(0).fields().str(), "1.0.5");
    EXPECT_TRUE(m_loading->isLoading());
}

// Any result other than 1 would do for the short reply; 2 is the one whose toast is 30000462.
TEST_F(ReconnectLoopbackTest, RefusedLogin_LandsOnTheLoginBackgroundWithTheToast) {
    answerLogin(2);
    reconnect();
    ASSERT_TRUE(stepUntil([this] { return onLoginBackground(); }));
    // The toast is looked for two frames after the background appears, not in the same frame.
    step(2);
    EXPECT_NE(QZ_Message::sharedQZ_Message()->transcript().find("toast(30000462)"), std::string::npos);
    // Neither the first loading request nor another automatic connection may follow a refusal,
    // hence the 0 here and below.
    EXPECT_EQ(server.requestCount(10101), 0u);
    EXPECT_FALSE(m_loading->isLoading());
    EXPECT_EQ(SocketClient::getInstance()->getCanAutoConnect(), 0);
}

}  // namespace
}  // namespace nettest
