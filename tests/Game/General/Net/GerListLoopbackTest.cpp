// The general list over the real socket client: 10401 answered by three 14027 pages.
#include "Common/Net/NetFixture.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Team/QZ_TeamData.h"
#include "support/LoopbackGameServer.h"

namespace nettest {
namespace {

// Runs the client against a server on this machine. The server is a member, so it exists before
// SetUp asks for its port.
class GerListLoopbackTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        setAddress("127.0.0.1", server.port());
    }
    void TearDown() override {
        // The managers that the replies may have filled are dropped before the base closes down,
        // so the next test starts without them.
        QZ_GerManager::destroyInstance();
        QZ_TeamData::destroyInstance();
        QZ_DataWanted::destroyInstance();
        QZ_AchievementManager::destroyInstance();
        NetTest::TearDown();
    }
    testsupport::LoopbackGameServer server;
};

// One page of `count` generals with uids from `first`, levels rising with the uid.
std::vector<uint8_t> page(uint8_t number, uint64_t first, uint16_t count, bool compressed) {
    testsupport::WireFrame f(14027);
    // The count in the header must match the records that follow. Level is the uid and fight power
    // ten times the uid, so uid 50 carries 500.
    f.u8(3).u8(number).u16(count);
    for (uint64_t uid = first; uid < first + count; ++uid)
        f.u64(uid).u16(1).u16(0).u16(static_cast<uint16_t>(uid)).u32(100).u64(200).u64(uid * 10).u64(0);
    if (compressed) f.compressed();
    return f.bytes();
}

TEST_F(GerListLoopbackTest, ThreePagesOneCompressedFillTheListInDisplayOrder) {
    server.script(10401, [](const testsupport::ServerRequest&) {
        // The acknowledgement and all three pages go out as one block of bytes, so the client has
        // to split the frames itself and unzip only the second page.
        std::vector<uint8_t> out = testsupport::WireFrame(10402).bytes();
        for (const auto& p : {page(1, 1, 40, false), page(2, 41, 40, true), page(3, 81, 5, false)})
            out.insert(out.end(), p.begin(), p.end());
        return out;
    });
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    gers->cs_ger_info();
    ASSERT_TRUE(server.waitForRequests(10401, 1));
    // 40 + 40 + 5 generals make 85; stepping goes on until the last page is in.
    ASSERT_TRUE(stepUntil([&] { return gers->getGerDataArray()->count() == 85; }));
    // Equal keys but the level: the highest level first.
    EXPECT_EQ(static_cast<GerData*>(gers->getGerDataArray()->objectAtIndex(0))->getGerID(), 85u);
    EXPECT_EQ(static_cast<GerData*>(gers->getGerDataArray()->objectAtIndex(84))->getGerID(), 1u);
    EXPECT_EQ(gers->getGerDataByUID(50)->getGerFightPower(), 500u);
    EXPECT_TRUE(logs.contains("unzip success"));
}

}  // namespace
}  // namespace nettest
