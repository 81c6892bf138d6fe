// The heartbeat against a real loopback server: losing the connection, the reconnect dialog
// and the new connection it makes, and the forced reconnection of a return to the foreground.
#include "Common/Net/NetFixture.h"
#include "Game/Login/QZ_SceneReconnect.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "support/LoopbackGameServer.h"

namespace nettest {
namespace {

class HeartBitLoopbackTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        setAddress("127.0.0.1", server.port());
        heart = SocketClient::getInstance()->getHeartBit();
    }
    // Connects with a request, then counts as in the game on that connection.
    void connectInGame() {
        sendRequest(10101);
        ASSERT_TRUE(server.waitForRequests(10101, 1));
        ASSERT_TRUE(stepUntil([] { return SocketConnection::get().isConnected(); }));
        SocketClient::getInstance()->canAutoConnect(2);
    }
    void connectAndSilence() {
        server.setSilent(true);
        connectInGame();
    }
    bool onReconnectScene() const {
        auto* running = engine::Director::getInstance()->getRunningScene();
        if (!running) return false;
        for (engine::Ref* child : *running->getChildren())
            if (dynamic_cast<QZ_SceneReconnect*>(child)) return true;
        return false;
    }
    // Thirty heartbeats the server never answers, then the thirty-first heartbeat time.
    void runToLoss() {
        // (the first went out in the frame that saw the connection come up)
        while (heart->getHeartBitCount() < 30) step(1, 10.5f);
        ASSERT_TRUE(server.waitForRequests(10013, 30)) << server.requestCount(10013);
        EXPECT_EQ(heart->getHeartBitCount(), 30);
        EXPECT_TRUE(conn().isConnected());
        step(1, 10.5f);
        EXPECT_FALSE(conn().isConnected());
        ASSERT_TRUE(stepUntil([&] { return heart->isDialogShown(); }));
        EXPECT_FALSE(conn().threadsRunning());
        EXPECT_TRUE(server.waitForOpenConnections(0));
        EXPECT_EQ(server.requestCount(10013), 30u);
        for (const auto& r : server.requests(10013)) EXPECT_EQ(r.check, 0);
    }
    QZ_MessageBox2* box() const { return dynamic_cast<QZ_MessageBox2*>(scene->getChildByTag(QZ_Message::kTagBox)); }

    testsupport::LoopbackGameServer server;
    SocketHeartBit* heart = nullptr;
};

TEST_F(HeartBitLoopbackTest, SilentPeer_ThirtyFirstHeartbeatTimeLoses_DialogOffersReconnection) {
    connectAndSilence();
    runToLoss();
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getText(), "服务器断开,请重新连接");
}

TEST_F(HeartBitLoopbackTest, PeerStoppedMidFrame_LossEndsBothThreads) {
    connectAndSilence();
    server.sendThenStall(testsupport::WireFrame(20001).u32(1).u32(2).bytes(), 3);
    runToLoss();
    EXPECT_TRUE(logs.contains("thread recv is killed."));
}

// The click comes in the frame after the dialog, well under a second after the loss: the new
// connection has one receive thread, on the new socket, and the answer finishes the reconnection.
TEST_F(HeartBitLoopbackTest, ClickRightAfterLoss_OneReceiveThreadOnTheNewSocket) {
    connectAndSilence();
    runToLoss();
    unsigned threadsBefore = conn().receiveThreadsStarted();
    server.setSilent(false);
    server.answerHeartbeats(1700000000);
    step();
    ASSERT_NE(box(), nullptr);
    box()->onConfirmClicked2(nullptr);
    ASSERT_TRUE(server.waitForConnections(2));
    // The heartbeat on the new connection has reached the server before any frame is stepped.
    ASSERT_TRUE(server.waitForRequests(10013, 31));
    ASSERT_TRUE(stepUntil([&] { return !heart->isReconnecting(); }));
    EXPECT_EQ(conn().receiveThreadsStarted(), threadsBefore + 1);
    EXPECT_TRUE(conn().isRecvThreadAlive());
    EXPECT_EQ(server.openConnections(), 1);
    EXPECT_EQ(server.requests(10013).back().connection, 1);
    EXPECT_EQ(SocketClient::getInstance()->getServerTime(), 1700000000u);
    step();
    EXPECT_TRUE(onReconnectScene());
}

// The old connection answered a heartbeat and closed before the answer was dispatched; the
// reconnection begun after that is finished only by an answer on its own connection.
TEST_F(HeartBitLoopbackTest, AnswerOfTheOldLink_DoesNotFinishANewReconnection) {
    connectAndSilence();
    ASSERT_TRUE(server.waitForRequests(10013, 1));
    server.sendThenClose(testsupport::WireFrame(10014).u32(1700000000).bytes(), 100);
    ASSERT_TRUE(conn().waitForThreadsEnded(5000));
    heart->cs_autoconnect();
    ASSERT_TRUE(server.waitForRequests(10013, 2));
    step(30);
    EXPECT_TRUE(heart->isReconnecting());
    EXPECT_NE(SocketClient::getInstance()->getServerTime(), 1700000000u);
    EXPECT_FALSE(onReconnectScene());
}

// Either end may see the reset first (a failed write, or the receive): the connection closes,
// the request never reaches the peer, and the player is offered the reconnection.
TEST_F(HeartBitLoopbackTest, WriteToAPeerThatReset_ClosesTheConnection_DialogFollows) {
    connectInGame();
    server.resetConnection();
    sendRequest(10103);
    sendRequest(10105);
    ASSERT_TRUE(conn().waitForThreadsEnded(5000));
    EXPECT_FALSE(conn().isConnected());
    ASSERT_TRUE(stepUntil([&] { return heart->isDialogShown(); }));
    EXPECT_EQ(server.requestCount(10103) + server.requestCount(10105), 0u);
    EXPECT_EQ(server.connectionCount(), 1);
}

// A game request does not open a connection of its own once the game is entered: it is dropped,
// the link counts as lost and the dialog comes; the reconnection's connection carries only the
// login requests until the account has logged in on it.
TEST_F(HeartBitLoopbackTest, GameRequestsGoOnlyOnTheConnectionLoggedInOn) {
    connectAndSilence();
    server.closeConnection();
    ASSERT_TRUE(conn().waitForThreadsEnded(5000));
    sendRequest(10103);
    EXPECT_TRUE(logs.contains("SocketClient drops request 10103: the connection the game logged in on is gone"));
    ASSERT_TRUE(stepUntil([&] { return heart->isDialogShown(); }));
    EXPECT_EQ(server.connectionCount(), 1);
    box()->onConfirmClicked2(nullptr);
    ASSERT_TRUE(server.waitForConnections(2));
    ASSERT_TRUE(stepUntil([] { return SocketConnection::get().isConnected(); }));
    sendRequest(10105);
    sendRequest(12301);
    sendRequest(10001);
    ASSERT_TRUE(server.waitForRequests(10001, 1));
    EXPECT_TRUE(logs.contains("SocketClient drops request 10105"));
    SocketClient::getInstance()->onLoggedIn();
    sendRequest(10107);
    ASSERT_TRUE(server.waitForRequests(10107, 1));
    EXPECT_EQ(server.requests(10107).back().connection, 1);
    EXPECT_EQ(server.requestCount(10103) + server.requestCount(10105), 0u);
}

// Back from the background with the connection up: the heartbeat joins the old queue, the old
// threads end with it, and the player gets the dialog; no new connection is made until the click.
TEST_F(HeartBitLoopbackTest, ForegroundReconnectWithConnectionUp_OldThreadsEndAndDialogAppears) {
    server.answerHeartbeats(1700000000);
    connectInGame();
    ASSERT_TRUE(stepUntil([&] { return SocketClient::getInstance()->getServerTime() == 1700000000u; }));
    heart->setHeartBitCount(4);
    heart->cs_autoconnect();
    ASSERT_TRUE(stepUntil([&] { return heart->isDialogShown(); }));
    EXPECT_FALSE(conn().threadsRunning());
    EXPECT_FALSE(heart->isReconnecting());
    EXPECT_EQ(server.connectionCount(), 1);
    box()->onConfirmClicked2(nullptr);
    ASSERT_TRUE(server.waitForConnections(2));
    ASSERT_TRUE(stepUntil([&] { return !heart->isReconnecting(); }));
}

TEST_F(HeartBitLoopbackTest, KickPushOverTheWire_ShowsToast) {
    server.answerHeartbeats(1700000000);
    sendRequest(10101);
    ASSERT_TRUE(stepUntil([&] { return SocketClient::getInstance()->getServerTime() != 0; }));
    server.push(10007).u8(2).push();
    ASSERT_TRUE(stepUntil([] {
        const auto& calls = QZ_Message::sharedQZ_Message()->calls();
        return !calls.empty() && calls.back() == "toast(帐号被封禁强制下线)";
    }));
}

}  // namespace
}  // namespace nettest
