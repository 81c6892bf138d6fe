// The in-process wire that protocol tests of every data manager use.
#include "Common/Net/NetFixture.h"
#include "support/WireHarness.h"

namespace nettest {
namespace {

// The harness comes after the engine reset of NetTest::SetUp (which destroys the socket client).
class WireHarnessTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        wire = std::make_unique<testsupport::WireHarness>();
    }
    void TearDown() override {
        // Goes before the base tear-down, which destroys the socket client.
        wire.reset();
        NetTest::TearDown();
    }
    std::unique_ptr<testsupport::WireHarness> wire;
    std::string log;
    Recorder role{"role", &log};
};

TEST_F(WireHarnessTest, CapturesRequestsDecoded_WithoutThreads) {
    sendRequest(10101, [](SerBuffer& b) {
        b.WriteUINT8(3);
        // 70000 doesn't fit in 16 bits, so a field cut short would show.
        b.WriteUINT32(70000);
        b.Write(std::string("cao cao"));
    });
    EXPECT_FALSE(conn().threadsRunning());
    const testsupport::WireRequest* r = wire->lastSent(10101);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->expected, 10102);
    // Fields carry no names or types here; read them in the order and widths they were written.
    testsupport::WireFields f = r->fields();
    EXPECT_EQ(f.u8(), 3);
    EXPECT_EQ(f.u32(), 70000u);
    EXPECT_EQ(f.str(), "cao cao");
    EXPECT_TRUE(f.ok());
    // A read past the end gives 0 instead of failing, so only ok() tells it from a real 0.
    EXPECT_EQ(f.u8(), 0);  // past the end
    EXPECT_FALSE(f.ok());
}

TEST_F(WireHarnessTest, PlainAndCompressedReplies_DispatchedByTheNextFrame) {
    SocketManager::getInstance()->registerResponseObject(10102, callfuncND_selector(Recorder::onMsg), &role);
    std::vector<uint32_t> got;
    role.onCall = [&got](SocketResponse* r) {
        uint16_t number = 0;
        uint32_t v = 0;
        // Recorder::onMsg has already read the number, so startReading must go back to the start
        // of the body for this second reader.
        r->startReading(number)->ReadUINT32(v);
        got.push_back(v);
    };
    wire->reply(10102).u32(5).push();
    wire->reply(10102).u32(6).compressed().push();
    // Pushing only queues the replies; handlers run in the next frame.
    EXPECT_TRUE(got.empty());
    step();
    EXPECT_EQ(got, (std::vector<uint32_t>{5, 6}));
    SocketManager::getInstance()->unregisterAllResponseObjectForTarget(&role);
}

TEST_F(WireHarnessTest, AnswersHeartbeatsWhenAsked) {
    wire->answerHeartbeats(1700000000);
    step(2);
    EXPECT_EQ(wire->sentCount(10013), 1u);
    EXPECT_EQ(SocketClient::getInstance()->getServerTime(), 1700000000u);
}

TEST_F(WireHarnessTest, FrameBytes_AreTheGoldenForm) {
    // The length 00 09 counts all nine bytes, itself included; 27 1E is 10014, high byte first,
    // and the last four bytes are the u32.
    EXPECT_EQ(testsupport::WireFrame(10014).u32(1).hex(), "00 09 00 27 1E 00 00 00 01");
    EXPECT_EQ(testsupport::WireFrame::request(10013, 0).hex(), "00 07 00 27 1D 00 00");
}

}  // namespace
}  // namespace nettest
