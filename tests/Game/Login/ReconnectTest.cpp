// The loading layer's login after a lost connection, over the in-process wire: the version check,
// the account login from the store, the refusals and the road back to the login background.
#include "Common/QZ_Audio.h"
#include "Common/SettingKeys.h"
#include "Common/SocketClient.h"
#include "Game/Login/QZ_SceneLoading.h"
#include "Game/Login/QZ_SceneLoginBackground.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "LoadingFixture.h"
#include "ReconnectSetup.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "platform/ShellValue.h"

namespace entertest {
namespace {

class ReconnectTest : public EnterTest {
protected:
    void SetUp() override {
        EnterTest::SetUp();
        m_h.shipSoundTable();
        logintest::prepareReconnection(m_h);
        SocketClient::getInstance()->canAutoConnect(2);
        m_loading = QZ_SceneLoading::create();
        m_loading->retain();
        scene()->addChild(m_loading);
    }
    void TearDown() override {
        engine::safeRelease(m_loading);
        EnterTest::TearDown();
    }
    // 12302 with the four check-value seeds (multiplier, increment, modulus, start value).
    void versionReply(uint8_t result, uint16_t a = 3, uint16_t b = 5, uint16_t m = 1000, uint16_t x = 4) {
        wire().reply(12302).u8(result).str("a").u16(a).str("b").u16(b).str("m").u16(m).str("x").u16(x).push();
        step();
    }
    bool onLoginBackground() const { return find<QZ_SceneLoginBackground>() != nullptr; }

    QZ_SceneLoading* m_loading = nullptr;
};

TEST_F(ReconnectTest, Creation_AsksTheVersionFirst) {
    EXPECT_TRUE(m_loading->isReconnection());
    EXPECT_EQ(sentNumbers(), std::vector<uint16_t>{12301});
    testsupport::WireFields f = wire().lastSent(12301)->fields();
    EXPECT_EQ(f.str(), "1.0.5");
    EXPECT_NE(prompts().find("wait(15)"), std::string::npos);
}

// The seeds are (x, a, b, m) = (4th, 1st, 2nd, 3rd): the account login's check value is
// (3 * 4 + 5) mod 1000.
TEST_F(ReconnectTest, VersionAccepted_SeedsTheCheckValue_AndLogsInFromTheStore) {
    versionReply(1);
    const testsupport::WireRequest* login = wire().lastSent(10001);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->check, 17);
    logintest::expectLoginFromTheStore(login->fields());
}

TEST_F(ReconnectTest, ModulusZero_DoesNotDivide) {
    versionReply(1, 3, 5, 0, 4);
    ASSERT_NE(wire().lastSent(10001), nullptr);
    EXPECT_EQ(wire().lastSent(10001)->check, 17);
}

TEST_F(ReconnectTest, LoginWithRole_Loads) {
    versionReply(1);
    wire().reply(10002).u16(1).u8(1).u8(1).u8(0).push();
    step();
    EXPECT_TRUE(m_loading->isLoading());
    EXPECT_EQ(wire().sentCount(10101), 1u);
    EXPECT_TRUE(m_log.contains("Login verify succeed!"));
}

// The version refused: the layer stops, a later login reply is ignored, and the dialog's button
// goes back to the login background with the update check cleared and the lobby music.
TEST_F(ReconnectTest, VersionRefused_StopsAndGoesBackThroughTheUpdateDialog) {
    versionReply(2);
    EXPECT_TRUE(m_loading->isStopped());
    EXPECT_EQ(wire().sentCount(10001), 0u);
    EXPECT_NE(prompts().find("confirm(30000454|30000458|30000456)"), std::string::npos);
    wire().reply(10002).u16(1).u8(1).push();
    step();
    EXPECT_FALSE(m_loading->isLoading());
    ASSERT_NE(box(), nullptr);
    m_log.clear();
    box()->onConfirmClicked2(nullptr);
    step(2);
    EXPECT_TRUE(onLoginBackground());
    // The check was cleared, so the new login background asks the update check again (no
    // server is set here: it answers at once).
    EXPECT_TRUE(m_log.contains("the update-check server address is not set"));
    EXPECT_EQ(engine::AudioEngine::getInstance()->currentBackgroundMusic(), "music/lobby.mp3");
    EXPECT_EQ(SocketClient::getInstance()->getCanAutoConnect(), 0);
}

struct Refusal {
    uint16_t result;
    const char* toast;
};

class ReconnectRefusal : public ReconnectTest, public ::testing::WithParamInterface<Refusal> {};

// A refused login leaves the reconnect scene for a new login background, whose scene shows the
// refusal's toast; no reconnection is offered from there.
TEST_P(ReconnectRefusal, LandsOnTheLoginBackgroundWithTheToast) {
    versionReply(1);
    wire().reply(10002).u16(GetParam().result).push();
    step(3);
    EXPECT_TRUE(onLoginBackground());
    EXPECT_NE(prompts().find(std::string("toast(") + GetParam().toast + ")"), std::string::npos) << prompts();
    EXPECT_NE(scene()->getChildByTag(QZ_Message::kTagToast), nullptr);
    EXPECT_FALSE(m_loading->isLoading());
    EXPECT_EQ(SocketClient::getInstance()->getCanAutoConnect(), 0);
    EXPECT_EQ(engine::AudioEngine::getInstance()->currentBackgroundMusic(), "music/lobby.mp3");
    EXPECT_TRUE(engine::SettingsStore::getInstance()->getBoolForKey(SettingKeys::kCheckedUpdate));
}

INSTANTIATE_TEST_SUITE_P(Results, ReconnectRefusal,
                         ::testing::Values(Refusal{2, "30000462"}, Refusal{3, "30000463"}, Refusal{4, "30000464"},
                                           Refusal{5, "30000465"}, Refusal{9, "30000466"}, Refusal{0, "30000466"}));

TEST_F(ReconnectTest, AccountWithoutRole_OnlyLogsAndGoesBack) {
    versionReply(1);
    wire().reply(10002).u16(1).u8(0).push();
    step(3);
    EXPECT_TRUE(m_log.contains("reconnect errcode:0"));
    EXPECT_TRUE(onLoginBackground());
    EXPECT_EQ(prompts().find("toast("), std::string::npos);
    EXPECT_EQ(wire().sentCount(10101), 0u);
}

TEST_F(ReconnectTest, LoginReplyBeforeTheLogin_IsIgnored) {
    wire().reply(10002).u16(1).u8(1).push();
    step();
    EXPECT_FALSE(m_loading->isLoading());
    EXPECT_EQ(wire().sentCount(10101), 0u);
}

}  // namespace
}  // namespace entertest
