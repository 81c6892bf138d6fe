// The heartbeat over the in-process wire: timing, the count limit, the server clock, kick
// notices, the reconnect dialog and the scene a reconnection lands on.
#include "Common/Net/NetFixture.h"
#include "Common/QZ_Audio.h"
#include "Game/Login/QZ_SceneLoading.h"
#include "Game/Login/QZ_SceneLoginBackground.h"
#include "Game/Login/QZ_SceneReconnect.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "Game/UI/QZ_MessageBox4.h"
#include "engine/AudioEngine.h"
#include "support/WireHarness.h"

namespace nettest {
namespace {

// Drives the heartbeat one frame at a time on the manual clock, with the wire harness in the
// server's place. A test queues server messages on the wire, steps frames so that they are
// dispatched, then checks the requests sent, the log lines, the recorded prompt calls and the
// running scene. The server clock, the unanswered count and the dialog state live in the heartbeat
// object of the socket client, which the wire, the dialog button and direct calls all act on. The
// wire has to be created after the base set-up and released before the base tear-down, which
// destroys that client.
class HeartBitTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        wire = std::make_unique<testsupport::WireHarness>();
        heart = SocketClient::getInstance()->getHeartBit();
    }
    void TearDown() override {
        wire.reset();
        NetTest::TearDown();
    }
    // Searches the recorded calls, not the scene, so a dialog that was shown and taken down again
    // still counts.
    bool confirmShown() const {
        for (const auto& c : QZ_Message::sharedQZ_Message()->calls())
            if (c == "confirm(|服务器断开,请重新连接|确定)") return true;
        return false;
    }
    // Looks the box up on the scene running now, so call it again after every scene change or
    // step. It is null when nothing has the tag, and also when the tagged child is of another
    // type, as the wait mask is.
    QZ_MessageBox2* box() const {
        return dynamic_cast<QZ_MessageBox2*>(
            engine::Director::getInstance()->getRunningScene()->getChildByTag(QZ_Message::kTagBox));
    }

    std::unique_ptr<testsupport::WireHarness> wire;
    // Borrowed from the socket client and not to be deleted here; it is set anew for each test.
    SocketHeartBit* heart = nullptr;
};

TEST_F(HeartBitTest, FirstTickWithConnection_SendsAtOnce_ThenEveryTenSeconds) {
    step(1, 0.5f);
    EXPECT_EQ(wire->sentCount(10013), 1u);
    step(20, 0.5f);  // 10.0 s: not yet over the interval
    EXPECT_EQ(wire->sentCount(10013), 1u);
    // This is 21 frames of 0.5 s since the first send, 10.5 s in all. Halves add up exactly in
    // floating point, so the check at 10.0 s really tests the boundary.
    step(1, 0.5f);
    EXPECT_EQ(wire->sentCount(10013), 2u);
    EXPECT_EQ(wire->lastSent(10013)->expected, 10014);
    EXPECT_TRUE(logs.contains("Send proto:10013"));
}

TEST_F(HeartBitTest, ThirtyUnanswered_CountStays_ThirtyFirstTimeDropsAndStillSends) {
    // Each frame of 10.5 s is longer than the interval, so every frame sends one heartbeat.
    step(30, 10.5f);
    EXPECT_EQ(wire->sentCount(10013), 30u);
    EXPECT_EQ(heart->getHeartBitCount(), 30);
    EXPECT_TRUE(conn().isConnected());
    // The first heartbeat registers for 10014. As no answer comes to remove that registration, the
    // other 29 are refused as duplicates.
    EXPECT_EQ(logs.count("already registed proto:10014"), 29);
    step(1, 10.5f);
    EXPECT_EQ(wire->sentCount(10013), 31u);
    // The 31st heartbeat finds the count at the limit: it goes out and the connection is dropped,
    // but the count is not raised further.
    EXPECT_EQ(heart->getHeartBitCount(), 30);
    EXPECT_FALSE(conn().isConnected());
}

TEST_F(HeartBitTest, Answer_SetsServerClock_ThenFramesAdvanceIt) {
    step();
    // A count of its own choosing makes the return to 0 on the answer visible.
    heart->setHeartBitCount(3);
    wire->reply(10014).u32(1700000000).push();
    step();
    EXPECT_EQ(SocketClient::getInstance()->getServerTime(), 1700000000u);
    EXPECT_EQ(heart->getHeartBitCount(), 0);
    // 150 frames of 1/60 s add 2.5 s to the clock, of which getServerTime gives whole seconds
    // only: 1700000002.
    step(150);  // 2.5 s
    EXPECT_EQ(SocketClient::getInstance()->getServerTime(), 1700000002u);
}

TEST_F(HeartBitTest, AnswerWithTimeZero_LoggedAndIgnored) {
    step();
    wire->reply(10014).u32(1700000000).push();
    step();
    heart->cs_account_heart();  // the answer unregistered it; the next heartbeat registers again
    wire->reply(10014).u32(0).push();
    step();
    EXPECT_TRUE(logs.contains("server time < 0: 0"));
    // The few frames since the good answer add far less than a second, so the old time still reads
    // the same.
    EXPECT_EQ(SocketClient::getInstance()->getServerTime(), 1700000000u);
}

TEST_F(HeartBitTest, LostWithAutoConnectZero_NoDialog) {
    wire->setConnected(false);
    step(10);
    EXPECT_FALSE(confirmShown());
    EXPECT_FALSE(heart->isDialogShown());
}

TEST_F(HeartBitTest, LostWithAutoConnectAllowed_DialogOnceAboveEverything) {
    SocketClient::getInstance()->canAutoConnect(1);
    wire->setConnected(false);
    step(5);
    EXPECT_TRUE(heart->isDialogShown());
    // The transcript is the whole history since set-up, so a second dialog in any of the five
    // frames would change it.
    EXPECT_EQ(QZ_Message::sharedQZ_Message()->transcript(),
              "removeALLMessage\nremoveALLMessage\nconfirm(|服务器断开,请重新连接|确定)");
    QZ_MessageBox2* b = box();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getTouchPriority(), SocketHeartBit::kDialogTouchPriority);
    EXPECT_EQ(b->getZOrder(), SocketHeartBit::kDialogZOrder);
    EXPECT_EQ(b->getText(), "服务器断开,请重新连接");
}

TEST_F(HeartBitTest, DialogClick_ShowsWaitMaskAndReconnects) {
    SocketClient::getInstance()->canAutoConnect(2);
    wire->setConnected(false);
    step();
    ASSERT_NE(box(), nullptr);
    box()->onConfirmClicked2(nullptr);
    EXPECT_TRUE(heart->isReconnecting());
    EXPECT_FALSE(heart->isDialogShown());
    EXPECT_EQ(heart->getHeartBitTimer(), 0.0f);
    EXPECT_TRUE(logs.contains("SocketHeartBit::cs_autoconnect: m_nHeartBitCount="));
    EXPECT_EQ(QZ_Message::sharedQZ_Message()->calls().back(), "wait(30)");
    EXPECT_EQ(wire->sentCount(10013), 1u);
    step();
    EXPECT_EQ(box(), nullptr);  // the wait mask took the tag's place
    EXPECT_NE(engine::Director::getInstance()->getRunningScene()->getChildByTag(QZ_Message::kTagBox), nullptr);
}

// Until it is pressed the dialog stays: a scene change, a removal of every prompt or another
// prompt in its place brings it back on the running scene.
TEST_F(HeartBitTest, DialogUp_StaysThroughSceneChangesAndOtherPrompts) {
    SocketClient::getInstance()->canAutoConnect(2);
    wire->setConnected(false);
    step();
    ASSERT_NE(box(), nullptr);
    engine::Scene* next = engine::Scene::create();
    engine::Director::getInstance()->replaceScene(next);
    // Leaves time for the scene change to take effect and for the dialog to be put on the new
    // scene.
    step(2);
    ASSERT_EQ(engine::Director::getInstance()->getRunningScene(), next);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getText(), "服务器断开,请重新连接");
    EXPECT_EQ(box()->getTouchPriority(), SocketHeartBit::kDialogTouchPriority);
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    step();
    ASSERT_NE(box(), nullptr);
    // With 600 s to run, this prompt can't expire during the test, so the dialog must replace it.
    QZ_Message::sharedQZ_Message()->showMessage("获取数据中...", 600.0f);
    step();
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getText(), "服务器断开,请重新连接");
    box()->onConfirmClicked2(nullptr);
    // After the press, further frames must not bring the dialog back.
    step(3);
    EXPECT_EQ(box(), nullptr);
    EXPECT_TRUE(heart->isReconnecting());
}

struct KickCase {
    uint8_t reason;
    const char* text;
};
class KickNotice : public HeartBitTest, public ::testing::WithParamInterface<KickCase> {};

TEST_P(KickNotice, ShowsItsToast) {
    step();  // the first heartbeat registers the notice
    // The first push starts a message with its number, the last one puts it on the wire.
    wire->push(10007).u8(GetParam().reason).push();
    step();
    EXPECT_EQ(QZ_Message::sharedQZ_Message()->calls().back(), std::string("toast(") + GetParam().text + ")");
    auto* toast = dynamic_cast<QZ_MessageBox4*>(scene->getChildByTag(QZ_Message::kTagToast));
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->getText(), GetParam().text);
}

// Reasons 1 and 2 have their own texts; 3 and 0, on either side of them, share the one for an
// unknown reason.
INSTANTIATE_TEST_SUITE_P(Reasons, KickNotice,
                         ::testing::Values(KickCase{1, "帐号异地登录强制下线"}, KickCase{2, "帐号被封禁强制下线"},
                                           KickCase{3, "帐号强制下线，未知原因"}, KickCase{0, "帐号强制下线，未知原因"}));

TEST_F(HeartBitTest, AfterReconnection_KickNoticeRegisteredAgain) {
    step();
    heart->cs_autoconnect();
    wire->push(10007).u8(1).push();
    step();
    EXPECT_EQ(QZ_Message::sharedQZ_Message()->calls().back(), "toast(帐号异地登录强制下线)");
}

TEST_F(HeartBitTest, UnknownNumberAtHandler_Logged) {
    // Sends a number the heartbeat's handler has no case for straight to it, to reach its
    // fallback.
    SocketClient::getInstance()->registerResponseObject(20001, callfuncND_selector(SocketHeartBit::onServerMsgRecv),
                                                        heart);
    wire->push(20001).push();
    step();
    EXPECT_TRUE(logs.contains("unkown proto id: 20001"));
}

class ReconnectAnswer : public HeartBitTest, public ::testing::WithParamInterface<int> {};

TEST_P(ReconnectAnswer, LandsOnTheSceneOfTheAutoConnectState) {
    engine::AudioEngine::getInstance()->playBackgroundMusic("bgm.mp3", true);
    // A second scene on the stack shows that the reconnection replaces the whole stack, leaving a
    // count of 1, and not just the top scene.
    engine::Director::getInstance()->pushScene(engine::Scene::create());
    step();
    SocketClient::getInstance()->canAutoConnect(GetParam());
    // Puts the heartbeat into its reconnecting state, in which the next 10014 also leads to a
    // scene change.
    heart->cs_autoconnect();
    wire->reply(10014).u32(1700000000).push();
    step(2);
    EXPECT_FALSE(heart->isReconnecting());
    engine::Director* director = engine::Director::getInstance();
    EXPECT_EQ(director->getSceneCount(), 1u);
    engine::Scene* now = director->getRunningScene();
    ASSERT_NE(now, nullptr);
    ASSERT_NE(now->getChildren(), nullptr);
    bool background = false, reconnect = false, loading = false;
    for (engine::Ref* child : *now->getChildren()) {
        background |= dynamic_cast<QZ_SceneLoginBackground*>(child) != nullptr;
        reconnect |= dynamic_cast<QZ_SceneReconnect*>(child) != nullptr;
        loading |= dynamic_cast<QZ_SceneLoading*>(child) != nullptr;
    }
    EXPECT_EQ(background, GetParam() == 1);
    EXPECT_EQ(reconnect && loading, GetParam() == 2);
    // State 1 keeps the music playing, state 2 stops it.
    EXPECT_EQ(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying(), GetParam() == 1);
    // In state 1 the music is still playing here, so the audio objects are torn down before the
    // next test.
    QZ_Audio::destroy();
    engine::AudioEngine::destroyInstance();
}

INSTANTIATE_TEST_SUITE_P(States, ReconnectAnswer, ::testing::Values(1, 2));

}  // namespace
}  // namespace nettest
