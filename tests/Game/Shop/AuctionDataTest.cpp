// The auction's data: the state and information replies, the bid replies with their texts, the
// automatic bid's two field orders, the sync records and the item open for bidding now.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Shop/QZ_AuctionData.h"
#include "support/GameScreenFixture.h"
#include "support/Prompts.h"
#include "support/ReplyCuts.h"

namespace {

using testsupport::WireFrame;

// Feeds hand-built reply frames to the auction's data singleton and checks what it stores, which
// requests it sends and which texts it shows. deliver() takes a frame through the wire and one
// step, and the getters or wire().lastSent() then show the result. The singleton outlives a
// fixture object, so TearDown destroys it and each test starts without the items, automatic bid
// and sync records of the one before.
class AuctionDataTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        // Each key gets "T" plus itself as its text, so a toast tells which key was looked up:
        // 70000227 shows as "T70000227".
        std::string lines;
        for (const char* key : {"70000227", "70000224", "70000225", "70000226", "70000233", "70000244", "70000245",
                                "70000229", "70000247", "70000248", "70000249", "70000228", "70000231", "70000230"})
            lines += std::string(key) + "=T" + key + "\n";
        loadTexts(lines);
    }
    void TearDown() override {
        QZ_AuctionData::destroyInstance();
        GameScreenFixture::TearDown();
    }
    QZ_AuctionData* data() { return QZ_AuctionData::getInstance(); }
    void deliver(const WireFrame& f) {
        // Called for its effect: the singleton has to exist before the reply is dispatched in
        // step().
        data();
        wire().inject(f.bytes());
        step();
    }
    // The u32 of 50 is what getReward()->gold gives back; the gold parameter is another field,
    // behind the two times. The order of the calls is the wire order, so a field moved here shifts
    // the ones after it.
    static void item(WireFrame& f, uint16_t id, uint64_t start, uint64_t end, uint32_t gold = 100) {
        f.u16(id).u32(0).u32(0).u32(0).u32(50).u32(0).u16(0).u16(0).u64(start).u64(end).u32(gold).u8(2);
    }
    // An information reply of VIP 4, level 30, automatic bid (9, 800, 20) and the items given.
    void info(std::initializer_list<std::array<uint64_t, 3>> items) {
        // The header puts the automatic bid's maximum (800) before its increment (20), the reverse
        // of the request. The count is taken from the list, so it agrees with the records that
        // follow.
        WireFrame f(16704);
        f.u8(4).u16(30).u16(9).u32(800).u32(20).u16(static_cast<uint16_t>(items.size()));
        for (const auto& i : items) item(f, static_cast<uint16_t>(i[0]), i[1], i[2]);
        deliver(f);
    }
    void serverTime(uint32_t t) { SocketClient::getInstance()->getHeartBit()->setServerTime(t); }
};

TEST_F(AuctionDataTest, AStateOtherThanZeroAsksForTheInformation) {
    deliver(WireFrame(16702).u8(0));
    EXPECT_EQ(wire().sentCount(16703), 0u);
    deliver(WireFrame(16702).u8(2));
    EXPECT_EQ(data()->getState(), 2);
    EXPECT_EQ(wire().sentCount(16703), 1u);
}

// The second reply holds only item 5: its start goes from 10 to 30, while item 3 keeps its start
// of 10 although the reply does not name it.
TEST_F(AuctionDataTest, TheInformationReplacesItemsByIdAndKeepsTheOthers) {
    EXPECT_EQ(data()->getNeedRoleLevel(), 300) << "until the information reply";
    info({{3, 10, 20}, {5, 10, 20}});
    info({{5, 30, 40}});
    EXPECT_EQ(data()->getAutoNeedVipLevel(), 4);
    EXPECT_EQ(data()->getNeedRoleLevel(), 30);
    EXPECT_EQ(data()->getAutoBid().id, 9);
    EXPECT_EQ(data()->getAutoBid().maxBid, 800u) << "maximum before increment";
    EXPECT_EQ(data()->getAutoBid().addBid, 20u);
    ASSERT_NE(data()->getBaseInfo(3), nullptr);
    EXPECT_EQ(data()->getBaseInfo(3)->start_time, 10u);
    ASSERT_NE(data()->getBaseInfo(5), nullptr);
    EXPECT_EQ(data()->getBaseInfo(5)->start_time, 30u);
    ASSERT_NE(data()->getBaseInfo(5)->getReward(), nullptr);
    EXPECT_EQ(data()->getBaseInfo(5)->getReward()->gold, 50u);
    EXPECT_EQ(data()->getBaseInfo(7), nullptr);
}

TEST_F(AuctionDataTest, TheValidItemIsTheSmallestIdOpenNowWithBothEndsIncluded) {
    // At 1000 item 3 has not begun, and 5 (in its last second) wins over 8. At 1001 item 5 is over
    // and 3 is in its first second. At 6000 none is open, which gives 0.
    info({{3, 1001, 2000}, {5, 900, 1000}, {8, 0, 5000}});
    serverTime(1000);
    EXPECT_EQ(data()->getValidBiddingItem(), 5);
    serverTime(1001);
    EXPECT_EQ(data()->getValidBiddingItem(), 3);
    serverTime(6000);
    EXPECT_EQ(data()->getValidBiddingItem(), 0);
}

TEST_F(AuctionDataTest, RequestsCarryTheirFieldsInWireOrder) {
    // The arguments are id, increment, maximum: 10 is 0A and 500 is 01 F4, both big-endian.
    data()->cs_auction_autoBid(7, 10, 500);
    ASSERT_NE(wire().lastSent(16710), nullptr);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(16710)->body), "00 07 00 00 00 0A 00 00 01 F4") << "increment first";
    data()->cs_auction_bid(7, 300);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(16708)->body), "00 07 00 00 01 2C");
    // 258 is 01 02, two different bytes, so a swapped byte order would show.
    data()->cs_auction_autoBidCancel(258);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(16712)->body), "01 02");
    // The items arrive as 8, 3 and are asked for as 3, 8, behind a count of 2.
    info({{8, 0, 1}, {3, 0, 1}});
    data()->cs_auction_syncAllInfo();
    EXPECT_EQ(testsupport::toHex(wire().lastSent(16714)->body), "00 02 00 03 00 08") << "ascending ids";
    data()->cs_auction_state();
    data()->cs_auction_info();
    EXPECT_EQ(testsupport::toHex(wire().lastSent(16701)->body), "");
    EXPECT_EQ(testsupport::toHex(wire().lastSent(16703)->body), "");
}

TEST_F(AuctionDataTest, ResultsShowTheirTexts) {
    // The bid reply (16709) has fixed texts for results 5 and 9 and looked-up ones for 1 and 8.
    // Result 1 is the success of the cancel reply (16713).
    struct Case {
        uint16_t number;
        uint8_t result;
        const char* shown;
    } cases[] = {{16709, 1, "T70000227"}, {16709, 5, "竞拍出价失败!"}, {16709, 8, "T70000245"},
                 {16709, 9, "竞拍出价失败!"}, {16711, 5, "T70000248"}, {16711, 0, "T70000228"},
                 {16713, 1, "T70000231"}, {16713, 4, "T70000230"}};
    for (const Case& c : cases) {
        // Without this a toast of an earlier case could satisfy the check, as two cases expect the
        // same text.
        clearPrompts();
        deliver(WireFrame(c.number).u8(c.result));
        EXPECT_TRUE(testsupport::promptedLine(std::string("toast(") + c.shown + ")"))
            << c.number << " " << int(c.result) << ": " << testsupport::promptTranscript();
    }
}

TEST_F(AuctionDataTest, AutomaticBidKeepsTheLastTripleAndCancelZeroesIt) {
    // Result 1, then two triples of id, maximum and increment: (4, 100, 5) and (6, 900, 30). The
    // later one overwrites the earlier, so 6, 900 and 30 remain.
    deliver(WireFrame(16711).u8(1).u16(2).u16(4).u32(100).u32(5).u16(6).u32(900).u32(30));
    EXPECT_EQ(data()->getAutoBid().id, 6);
    EXPECT_EQ(data()->getAutoBid().maxBid, 900u);
    EXPECT_EQ(data()->getAutoBid().addBid, 30u);
    deliver(WireFrame(16711).u8(2).u16(1).u16(4).u32(100).u32(5));
    EXPECT_EQ(data()->getAutoBid().id, 6) << "a failed result reads no triple";
    // Only result 1 cancels; a refused cancel leaves the automatic bid of item 6 in place.
    deliver(WireFrame(16713).u8(2));
    EXPECT_EQ(data()->getAutoBid().id, 6);
    deliver(WireFrame(16713).u8(1));
    EXPECT_EQ(data()->getAutoBid().id, 0);
    EXPECT_EQ(data()->getAutoBid().maxBid, 0u);
    EXPECT_EQ(data()->getAutoBid().addBid, 0u);
}

TEST_F(AuctionDataTest, SyncStoresUnknownIdsWithTheirLogInOrder) {
    WireFrame f(16715);
    // Frozen gold 70, current bid gold 40, one record: item 11 at 500 by Liu, deal time 9000, then
    // two log entries of name and bid. No information reply came before, so the record is kept
    // although getBaseInfo(11) is null.
    f.u32(70).u32(40).u16(1).u16(11).u32(500).str("Liu").u64(9000).u16(2).str("Cao").u32(300).str("Liu").u32(500);
    deliver(f);
    EXPECT_EQ(data()->getFreezeGold(), 70u);
    EXPECT_EQ(data()->getCurBidGold(), 40u);
    EXPECT_EQ(data()->getBaseInfo(11), nullptr);
    const p_auction_sync* s = data()->getSyncInfo(11);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->cur_bid, 500u);
    EXPECT_EQ(s->role_name, "Liu");
    EXPECT_EQ(s->deal_time, 9000u);
    ASSERT_EQ(s->logs.size(), 2u);
    EXPECT_EQ(s->logs[0].roleName, "Cao");
    EXPECT_EQ(s->logs[1].new_bid, 500u);
}

TEST_F(AuctionDataTest, ACutSyncRecordIsNotStoredAndTheHeaderKeepsWhatCame) {
    WireFrame f(16715);
    // The record announces one log entry but ends after its name, without the bid. The two gold
    // values in front were complete and are kept.
    f.u32(70).u32(40).u16(1).u16(11).u32(500).str("Liu").u64(9000).u16(1).str("Cao");
    deliver(f);
    EXPECT_EQ(data()->getSyncInfo(11), nullptr);
    EXPECT_EQ(data()->getCurBidGold(), 40u);
    using A = QZ_AuctionData;
    auto d = [] { return QZ_AuctionData::getInstance(); };
    // The same rule for the information reply's header, field by field. The 300 is the role level
    // the data gives before a reply, as in the information test above. An empty string from
    // checkReplyCuts means no mismatch.
    testsupport::ReplyCutCase c{"16704 header",
                                {testsupport::accessor<uint8_t>("auto vip", 4, 1, d, &A::getAutoNeedVipLevel,
                                                                &A::setAutoNeedVipLevel),
                                 testsupport::accessor<uint16_t>("role level", 30, 300, d, &A::getNeedRoleLevel,
                                                                 &A::setNeedRoleLevel)},
                                [this](const std::vector<uint8_t>& body) { deliver(WireFrame(16704).raw(body)); }};
    EXPECT_EQ(testsupport::checkReplyCuts(c), "");
}

}  // namespace
