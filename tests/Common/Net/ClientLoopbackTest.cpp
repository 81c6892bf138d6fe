// The socket client over real loopback TCP: connecting, framing, threads, reconnection, bad input.
#include <random>

#include "Common/Net/NetFixture.h"
#include "Common/SimpleZlib.h"
#include "support/LoopbackGameServer.h"
#include "support/RefusedPort.h"

namespace nettest {
namespace {

constexpr uint16_t kMsg = 20001;

class ClientLoopbackTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        setAddress("127.0.0.1", server.port());
        SocketManager::getInstance()->registerResponseObject(kMsg, callfuncND_selector(Recorder::onMsg), &a);
    }
    void TearDown() override {
        if (SocketManager::exists()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(&a);
        NetTest::TearDown();
    }
    // Connects by sending one request and waits until the server has it.
    void connect(uint16_t number = 10101) {
        size_t before = server.requestCount(number);
        sendRequest(number);
        ASSERT_TRUE(server.waitForRequests(number, before + 1));
    }
    bool waitCalls(int n) {
        return stepUntil([&] { return a.calls >= n; });
    }

    testsupport::LoopbackGameServer server;
    std::string log;
    Recorder a{"a", &log};
};

TEST_F(ClientLoopbackTest, FirstSend_ConnectsAndWritesFramesWithCheckValues) {
    SocketClient::getInstance()->seedProtoCheckValue(2, 3, 5, 11);
    sendRequest(10101, [](SerBuffer& b) { b.WriteUINT32(7); });
    sendRequest(10103);
    ASSERT_TRUE(server.waitForRequests(10103, 1));
    auto got = server.requests();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(testsupport::toHex(got[0].frame), "00 0B 00 27 75 00 00 00 00 00 07");
    EXPECT_EQ(got[1].check, 5);
    EXPECT_TRUE(logs.contains("socket send thread start!"));
    // the receive thread may still be starting while the send thread writes
    EXPECT_TRUE(logs.waitFor("socket recv thread start!"));
    EXPECT_TRUE(logs.contains("Client connect OK ！ IP: 127.0.0.1:"));
    EXPECT_TRUE(logs.contains("socket is connect : 1"));
    EXPECT_TRUE(conn().isConnected());
}

TEST_F(ClientLoopbackTest, ScriptedReply_ReachesHandlerOnMainThread) {
    server.script(10101, [](const testsupport::ServerRequest&) {
        return testsupport::WireFrame(kMsg).u32(5).bytes();
    });
    connect();
    ASSERT_TRUE(waitCalls(1));
    EXPECT_EQ(log, "a:20001");
    EXPECT_TRUE(logs.contains("recv proto 20001"));
}

TEST_F(ClientLoopbackTest, CompressedReply_Inflated) {
    connect();
    testsupport::WireFrame f(kMsg);
    f.raw(std::vector<uint8_t>(5000, 'x')).compressed();
    server.send(f.bytes());
    ASSERT_TRUE(waitCalls(1));
    EXPECT_TRUE(logs.contains("unzip success"));
}

TEST_F(ClientLoopbackTest, FrameSplitAcrossWrites_AlsoAfterFirstByte_ReadWhole) {
    connect();
    uint32_t got = 0;
    a.onCall = [&got](SocketResponse* r) {
        uint16_t n = 0;
        r->startReading(n)->ReadUINT32(got);
    };
    auto frame = testsupport::WireFrame(kMsg).u32(0xA1B2C3D4).bytes();
    server.sendSplit(frame, {1, 4});
    ASSERT_TRUE(waitCalls(1));
    EXPECT_EQ(got, 0xA1B2C3D4u);
}

TEST_F(ClientLoopbackTest, ServerClosesMidFrame_BothThreadsEnd_NextSendReconnects) {
    connect();
    server.sendThenClose(testsupport::WireFrame(kMsg).u32(1).bytes(), 4);
    ASSERT_TRUE(conn().waitForThreadsEnded(5000));
    EXPECT_FALSE(conn().isConnected());
    EXPECT_TRUE(logs.contains("thread recv is killed."));
    EXPECT_TRUE(logs.contains("thread send is killed."));
    EXPECT_EQ(a.calls, 0);
    connect(10103);
    EXPECT_EQ(server.connectionCount(), 2);
    EXPECT_EQ(server.requests(10103).back().connection, 1);
}

// A new client knows no server: it waits for the login screens to name one, sending nothing to
// the last client's server meanwhile.
TEST_F(ClientLoopbackTest, DestroyThenGetInstance_NoThreadLeft_UnseededAndWaitsForAnAddress) {
    SocketClient::getInstance()->seedProtoCheckValue(2, 3, 5, 11);
    connect();
    SocketClient::destroyInstance();
    EXPECT_FALSE(conn().threadsRunning());
    EXPECT_TRUE(logs.contains("destroy socketclient"));
    EXPECT_TRUE(logs.contains("send thread force kill start"));
    SocketClient::getInstance();
    EXPECT_EQ(SocketClient::getServerIP(), "");
    EXPECT_EQ(SocketClient::getServerPort(), 0);
    sendRequest(10103);
    ASSERT_TRUE(logs.waitFor("connect ip:", 2));
    EXPECT_EQ(server.connectionCount(), 1);
    EXPECT_EQ(server.requestCount(10103), 0u);
    SocketClient::setServerIP("127.0.0.1");
    SocketClient::setServerPort(server.port());
    ASSERT_TRUE(server.waitForRequests(10103, 1));
    EXPECT_EQ(server.connectionCount(), 2);
    EXPECT_EQ(server.requests(10103).back().check, 0);
}

// What a closed connection read but the main thread had not dispatched goes with it.
TEST_F(ClientLoopbackTest, PushQueuedThenServerCloses_NothingDispatched) {
    connect();
    server.sendThenClose(testsupport::WireFrame(kMsg).u32(1).bytes(), 100);
    ASSERT_TRUE(conn().waitForThreadsEnded(5000));
    EXPECT_TRUE(logs.contains("recv proto 20001"));
    EXPECT_EQ(conn().responseCount(), 0u);
    EXPECT_TRUE(logs.contains("SocketClient drops 1 undispatched messages of the closed connection"));
    step(5);
    EXPECT_EQ(a.calls, 0);
}

// What the server said waits unread only until the receive thread takes it (the runner's manual
// clock waits for that): no link, an idle link whose reply was read, and a link whose close was
// read have none.
TEST_F(ClientLoopbackTest, UnreadInput_NoneWithoutALinkOnAnIdleOneNorAfterTheClose) {
    EXPECT_FALSE(conn().hasUnreadInput());
    server.script(10101, [](const testsupport::ServerRequest&) {
        return testsupport::WireFrame(kMsg).u32(5).bytes();
    });
    connect();
    ASSERT_TRUE(waitCalls(1));
    EXPECT_TRUE(conn().isConnected());
    EXPECT_FALSE(conn().hasUnreadInput());
    server.closeConnection();
    ASSERT_TRUE(conn().waitForThreadsEnded(5000));
    EXPECT_FALSE(conn().hasUnreadInput());
}

TEST_F(ClientLoopbackTest, EmptyAddress_SendThreadWaitsAndLogs) {
    setAddress("", 0);
    sendRequest(10101);
    ASSERT_TRUE(logs.waitFor("connect ip:", 2));
    EXPECT_EQ(server.connectionCount(), 0);
    setAddress("127.0.0.1", server.port());
    ASSERT_TRUE(server.waitForRequests(10101, 1));
}

TEST_F(ClientLoopbackTest, Ipv6PairThatFails_FallsBackToTheAddress) {
    conn().setServerIP6("::1");
    conn().setServerPort6(server.port());  // the server listens on IPv4 only
    connect();
    EXPECT_TRUE(logs.contains("-----ipv6 : ::1 , port : "));
    EXPECT_TRUE(logs.contains("failed to create socket with ipv6"));
    EXPECT_TRUE(logs.contains("-----ipv : 127.0.0.1 , port : "));
}

TEST_F(ClientLoopbackTest, RefusedConnection_EndsSendThread_NextSendTriesAgain) {
    testsupport::RefusedPort refused;
    setAddress("127.0.0.1", refused.port());
    sendRequest(10101);
    ASSERT_TRUE(logs.waitFor("socket send thread start failed."));
    ASSERT_TRUE(conn().waitForThreadsEnded(5000));
    EXPECT_EQ(conn().sendQueueSize(), 0u);
    setAddress("127.0.0.1", server.port());
    connect(10103);
}

// Frames with valid lengths but random flags, numbers and bodies, a zip bomb, the largest frame
// and a frame shorter than its header: each is dropped or delivered, and the stream goes on.
TEST_F(ClientLoopbackTest, HostileFrames_ClientStaysUpAndLogsDrops) {
    connect();
    std::mt19937 rng(7);
    std::vector<uint8_t> stream;
    for (int i = 0; i < 200; ++i) {
        size_t len = 3 + rng() % 300;
        std::vector<uint8_t> f(len);
        for (auto& byte : f) byte = static_cast<uint8_t>(rng());
        f[0] = static_cast<uint8_t>(len >> 8);
        f[1] = static_cast<uint8_t>(len);
        if (f.size() > 4 && f[3] == (kMsg >> 8) && f[4] == (kMsg & 0xFF)) f[4] ^= 1;  // not ours
        stream.insert(stream.end(), f.begin(), f.end());
    }
    testsupport::WireFrame bomb(kMsg);
    bomb.raw(std::vector<uint8_t>(SimpleZlib::kMaxInflated + 1, 0)).compressed();
    auto b = bomb.bytes();
    stream.insert(stream.end(), b.begin(), b.end());
    std::vector<uint8_t> largest(65535, 0);
    largest[0] = largest[1] = 0xFF;
    largest[3] = 0x77;  // number 0x7700: nobody's
    stream.insert(stream.end(), largest.begin(), largest.end());
    stream.insert(stream.end(), {0x00, 0x03, 0x05});
    auto last = testsupport::WireFrame(kMsg).u8(9).bytes();
    stream.insert(stream.end(), last.begin(), last.end());
    server.send(stream);
    ASSERT_TRUE(waitCalls(1));
    EXPECT_EQ(a.calls, 1);
    EXPECT_TRUE(logs.contains("unzip failed"));
    EXPECT_TRUE(logs.contains("shorter than its header"));
    EXPECT_TRUE(conn().isConnected());
}

TEST_F(ClientLoopbackTest, PushFlood_DispatchedOverFrames_OverflowDroppedWithLogLines) {
    SocketSettings s = conn().getSettings();
    s.maxQueuedBytes = 64 * 1024;
    conn().setSettings(s);
    connect();
    std::vector<uint8_t> stream;
    const int kPushes = 3000;
    for (int i = 0; i < kPushes; ++i) {
        auto f = testsupport::WireFrame(kMsg).u32(static_cast<uint32_t>(i)).raw(std::vector<uint8_t>(40, 1)).bytes();
        stream.insert(stream.end(), f.begin(), f.end());
    }
    auto end = testsupport::WireFrame(20003).bytes();
    stream.insert(stream.end(), end.begin(), end.end());
    Recorder done("done", &log);
    SocketManager::getInstance()->registerResponseObject(20003, callfuncND_selector(Recorder::onMsg), &done);
    server.send(stream);
    // the flood arrives faster than the frames drain it: the queue's bound drops the excess
    ASSERT_TRUE(logs.waitFor("recv proto 20003"));
    ASSERT_TRUE(stepUntil([&] {
        return conn().responseCount() == 0 && SocketManager::getInstance()->queuedResponses() == 0;
    }));
    int dropped = logs.count("SocketClient drops message 20001");
    EXPECT_GT(dropped, 0);
    EXPECT_EQ(a.calls + dropped, kPushes);
    EXPECT_TRUE(conn().isConnected());
    SocketManager::getInstance()->unregisterAllResponseObjectForTarget(&done);
}

}  // namespace
}  // namespace nettest
