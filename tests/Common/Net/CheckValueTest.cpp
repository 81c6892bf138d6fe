// Check values stamped on requests: the generator, its seeds, and what reaches the wire.
#include "Common/Net/NetFixture.h"
#include "support/WireHarness.h"

namespace nettest {
namespace {

class CheckValueTest : public NetTest {};

struct SeedCase {
    uint16_t x, a, b, m;
    std::vector<uint16_t> expected;
};

class CheckValueSeeds : public CheckValueTest, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(CheckValueSeeds, SequenceFollowsSignedRemainder) {
    const SeedCase& c = GetParam();
    SocketClient* client = SocketClient::getInstance();
    client->seedProtoCheckValue(c.x, c.a, c.b, c.m);
    std::vector<uint16_t> got;
    for (size_t i = 0; i < c.expected.size(); ++i) got.push_back(client->clacProtoCheckValue());
    EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CheckValueSeeds,
                         ::testing::Values(SeedCase{2, 3, 5, 11, {0, 5, 9, 10}},
                                           // 65535·65535 reads as −131071; its remainder by 7 is −3
                                           SeedCase{65535, 65535, 0, 7, {65533}},
                                           // no modulus: a·x + b is kept whole (low 16 bits)
                                           SeedCase{2, 3, 5, 0, {11, 38}},
                                           // 300·300 + 7 = 90007: its low 16 bits, 24471
                                           SeedCase{300, 300, 7, 0, {24471}},
                                           // 65535·65535 = 0xFFFE0001: low 16 bits 1, sign or not
                                           SeedCase{65535, 65535, 0, 0, {1}},
                                           SeedCase{7, 0, 0, 1, {0, 0}}));

TEST_F(CheckValueTest, Unseeded_AllZero) {
    SocketClient* client = SocketClient::getInstance();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(client->clacProtoCheckValue(), 0);
}

TEST_F(CheckValueTest, Seed_LogsInThePartsOrder) {
    SocketClient::getInstance()->seedProtoCheckValue(2, 3, 5, 11);
    EXPECT_TRUE(logs.contains("seedProtoCheckValue a=3, b=5, m=11, x=2"));
}

TEST_F(CheckValueTest, FreshSingleton_StartsUnseeded) {
    SocketClient::getInstance()->seedProtoCheckValue(2, 3, 5, 11);
    SocketClient::getInstance()->canAutoConnect(2);
    SocketClient::destroyInstance();
    EXPECT_FALSE(SocketClient::isAlive());
    EXPECT_EQ(SocketClient::getInstance()->clacProtoCheckValue(), 0);
    EXPECT_EQ(SocketClient::getInstance()->getCanAutoConnect(), 0);
}

// A version-check reply carries (text, u16) pairs in the order a, b, m, x; its reader seeds
// (x, a, b, m), and the next requests carry the sequence.
TEST_F(CheckValueTest, SeedFromVersionReply_StampsTheNextRequests) {
    testsupport::WireHarness wire;
    struct Login : engine::Ref {
        void onMsg(engine::Node*, void* data) {
            uint16_t number = 0, n[4] = {0, 0, 0, 0};
            SerBuffer* b = static_cast<SocketResponse*>(data)->startReading(number);
            uint8_t result = 0;
            b->ReadUINT8(result);
            std::string text;
            for (uint16_t& v : n) {
                b->ReadString(text);
                b->ReadUINT16(v);
            }
            SocketClient::getInstance()->seedProtoCheckValue(n[3], n[0], n[1], n[2]);
        }
    } login;
    SocketManager::getInstance()->registerResponseObject(12302, callfuncND_selector(Login::onMsg), &login);
    wire.reply(12302).u8(1).str("a").u16(3).str("b").u16(5).str("m").u16(11).str("x").u16(2).push();
    step(2);
    for (int i = 0; i < 4; ++i) sendRequest(10101);
    std::vector<uint16_t> checks;
    for (const auto& r : wire.sent(10101)) checks.push_back(r.check);
    EXPECT_EQ(checks, (std::vector<uint16_t>{0, 5, 9, 10}));
    EXPECT_EQ(wire.lastSent(10101)->expected, 10102);
    SocketManager::getInstance()->unregisterAllResponseObjectForTarget(&login);
}

TEST_F(CheckValueTest, HeartbeatCarriesZeroAndDoesNotAdvance) {
    testsupport::WireHarness wire;
    SocketClient* client = SocketClient::getInstance();
    client->seedProtoCheckValue(2, 3, 5, 11);
    client->getHeartBit()->cs_account_heart();
    sendRequest(10101);
    ASSERT_NE(wire.lastSent(10013), nullptr);
    EXPECT_EQ(testsupport::toHex(wire.lastSent(10013)->frame), "00 07 00 27 1D 00 00");
    EXPECT_EQ(wire.lastSent(10101)->check, 0);  // the first step from x = 2
}

}  // namespace
}  // namespace nettest
