// The king treasure house's data: the open chain, the list reply's board and boxes, exploring
// with free times, the estimate and the queue, refresh, ranks, base boxes and the card details.
#include <gtest/gtest.h>

#include <array>

#include "ActivityFixture.h"
#include "Game/Activity/QZ_KingTreasuresEventManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_MessageTitleWithDetail.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;

// A reward block is five u32 and two u16. Only the fourth u32, the gold, is set, which lets a test
// tell whose block it reads.
void block(WireFrame& f, uint32_t gold = 0) { f.u32(0).u32(0).u32(0).u32(gold).u32(0).u16(0).u16(0); }
// Writes the eight bytes of a card; its count is 1 in every card made here.
void card(WireFrame& f, uint8_t pos, uint8_t type, uint8_t kind, uint32_t value) {
    f.u8(pos).u8(type).u8(kind).u8(1).u32(value);
}
// The gold of the row's reward equals its rank, so row "B" with rank 2 must come back with 2 gold.
void ranker(WireFrame& f, uint16_t rank, uint32_t mark, const char* name) {
    f.u8(0).u16(rank).u32(mark).str(name);
    block(f, rank);
}

// These tests use the manager without any page: frames go in through deliver(), and what they
// changed is read back through its getters. Both singletons are destroyed after each test, so that
// marks, free times and gold don't carry over.
class KingTreasuresTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        loadTexts("10000075=Big\n10000076=Small\n10000077=Gold\n10000081=Fifth\n");
    }
    void TearDown() override {
        QZ_KingTreasuresEventManager::destroyInstance();
        QZ_RoleData::destroyInstance();
        ActivityFixture::TearDown();
    }
    static QZ_KingTreasuresEventManager* kt() { return QZ_KingTreasuresEventManager::getInstance(); }
    // Asking for the instance creates it when needed, so that the manager is there before the
    // frame is pushed.
    void deliver(const WireFrame& f) {
        kt();
        push(f);
    }
    // A list reply: state, free times, boxes 1 and 3 opened, end 200, cards given, price 20,
    // refresh 5, stop 100.
    void list(uint8_t state, uint8_t free, std::initializer_list<std::array<uint32_t, 3>> cards = {}) {
        // Each card is given as position, kind and value, always with type 1. A box counts as
        // opened by being in the list, whatever the byte after its number, which is 0 for both
        // boxes here.
        WireFrame f(13003);
        f.u8(state).u8(free).u8(2).u16(2).u8(1).u8(0).u8(3).u8(0).u32(200).u16(static_cast<uint16_t>(cards.size()));
        for (const auto& c : cards) card(f, static_cast<uint8_t>(c[0]), 1, static_cast<uint8_t>(c[1]), c[2]);
        f.u16(20).u16(5).u32(100);
        deliver(f);
    }
    // Sets the two kinds of gold the estimate adds up, the plain and the bonus gold.
    void gold(int g, int bonus) {
        QZ_RoleData::getInstance()->setGold(g);
        QZ_RoleData::getInstance()->setGoldBoune(bonus);
    }
};

TEST_F(KingTreasuresTest, OpenAsksForListRanksAndBoxesAndTheListFillsTheBoard) {
    // A closed answer ends the chain at once: the list isn't asked for.
    deliver(WireFrame(13005).u8(0));
    EXPECT_FALSE(kt()->getIsOpen());
    EXPECT_EQ(wire().sentCount(13001), 0u);
    deliver(WireFrame(13005).u8(1));
    EXPECT_TRUE(kt()->getIsOpen());
    // The open answer alone triggers all three requests, in this order.
    EXPECT_EQ(sentGameRequests(wire()), "13001 13016 13020 ");
    // State 2 closes the house although 13005 had opened it. The card at position 17 is off the
    // board, which goes from 1 to 16.
    list(2, 4, {{3, 3, 500}, {17, 3, 9}});
    EXPECT_FALSE(kt()->getIsOpen());
    list(7, 4);
    EXPECT_FALSE(kt()->getIsOpen()) << "another state leaves the flag";
    // State 3 opens the house again, like state 1 in the other tests.
    list(3, 4);
    EXPECT_TRUE(kt()->getIsOpen());
    EXPECT_EQ(kt()->getOneTimeNeedGold(), 20);
    EXPECT_EQ(kt()->getRefreshNeedCoin(), 5);
    EXPECT_EQ(kt()->getStopTime(), 100u);
    p_treaHouse_card c;
    // The card came with the first list. The two later lists had no cards and left the board as it
    // was.
    ASSERT_TRUE(kt()->queryCardByPos(3, c));
    EXPECT_EQ(c.value, 500u);
    EXPECT_FALSE(kt()->queryCardByPos(17, c));
    EXPECT_FALSE(kt()->queryCardByPos(0, c));
    EXPECT_TRUE(kt()->getIsBoxOpened(1));
    EXPECT_FALSE(kt()->getIsBoxOpened(2));
    EXPECT_TRUE(kt()->getIsBoxOpened(3));
    EXPECT_TRUE(kt()->getIsBoxOpened(6)) << "above 5 counts as opened";
    // This reply names box 2 only. Boxes 1 and 3 were open before, so box 1 reading closed shows
    // that the new list replaces the old one instead of adding to it.
    deliver(WireFrame(13014).u8(1).u16(1).u8(2).u8(0));
    EXPECT_FALSE(kt()->getIsBoxOpened(1)) << "the flags are cleared first";
    EXPECT_TRUE(kt()->getIsBoxOpened(2));
}

// A single exploration is counted when its reply comes: nothing is sent here, and the reply alone
// takes the free time and adds one to the mark.
TEST_F(KingTreasuresTest, ExploringOnceUsesAFreeTimeAndQueuesTheResults) {
    struct Case {
        // The row {0, 0} is the edge case: with no free time left, the count stays at 0 and does
        // not go below it.
        uint8_t before, after;
    } cases[] = {{1, 0}, {0, 0}, {5, 4}};
    for (const Case& c : cases) {
        list(1, c.before);
        WireFrame f(13007);
        // Success, box progress 3, one result with two reached cards; after those comes one
        // replacement for position 4.
        f.u8(1).u8(3).u16(1).u16(2);
        card(f, 4, 1, 3, 10);
        card(f, 5, 1, 4, 20);
        f.u16(1);
        card(f, 4, 1, 5, 30);
        // The mark grows from case to case, so it is read just before the reply and only the
        // difference is checked.
        const uint32_t mark = kt()->getMark();
        deliver(f);
        EXPECT_EQ(kt()->getFreeTimes(), c.after) << int(c.before);
        EXPECT_EQ(kt()->getMark(), mark + 1);
        EXPECT_EQ(kt()->getBoxProgress(), 3);
    }
    // No page takes the results, so one from each case is still waiting.
    EXPECT_EQ(kt()->getQueuedExploreCount(), 3u);
    std::vector<p_treaHouse_card> reached;
    ASSERT_TRUE(kt()->getFrontOneTimeExplore(reached));
    ASSERT_EQ(reached.size(), 2u);
    EXPECT_EQ(reached[1].pos, 5);
    p_treaHouse_card c;
    kt()->queryCardByPos(4, c);
    EXPECT_EQ(c.value, 30u) << "the replacement is on the board";
    // Empties the queue; asking for the front result then returns false.
    kt()->releaseAllTurnInfo();
    EXPECT_FALSE(kt()->getFrontOneTimeExplore(reached));
}

// Unlike the single exploration, ten and a hundred take their free times when the request is sent.
// The number to add to the mark is worked out then as well, but it is added only when a successful
// reply comes.
TEST_F(KingTreasuresTest, TenAndHundredTakeFreeTimesAndTheEstimateAtSending) {
    list(1, 12);
    gold(250, 60);
    kt()->cs_treaHouse_explore_ten();
    // 12 - 10 = 2, before any reply.
    EXPECT_EQ(kt()->getFreeTimes(), 2);
    // The gold is gone before the reply comes. An estimate made at that point would be 0 and the
    // mark would not move.
    gold(0, 0);
    deliver(WireFrame(13010).u8(1).u8(0).u8(1).u16(0));
    EXPECT_EQ(kt()->getMark(), 10u) << "(250 + 60) / 20 capped at 10, taken when sent";
    gold(50, 0);
    kt()->cs_treaHouse_explore_hundred();
    // Only 2 free times were left for a hundred explorations; the count stops at 0.
    EXPECT_EQ(kt()->getFreeTimes(), 0);
    deliver(WireFrame(13026).u8(1).u8(0).u8(1).u16(0));
    EXPECT_EQ(kt()->getMark(), 12u) << "50 / 20";
    // A result code other than 1 adds nothing to the mark.
    deliver(WireFrame(13010).u8(2));
    EXPECT_EQ(kt()->getMark(), 12u);
    // A new manager has had no list, so its price is 0, and the estimate must not divide by it.
    QZ_KingTreasuresEventManager::destroyInstance();
    gold(5000, 0);
    EXPECT_EQ(kt()->exploreEstimate(10), 0) << "price 0: no estimate";
}

TEST_F(KingTreasuresTest, RefreshReadsAtMostSixteenCards) {
    WireFrame f(13012);
    // The count says 17, one more than the board holds. The whole frame is turned down, the
    // sixteen cards that would fit included.
    f.u8(1).u16(17);
    for (uint8_t p = 1; p <= 16; ++p) card(f, p, 1, 3, 99);
    card(f, 1, 1, 3, 99);
    deliver(f);
    p_treaHouse_card c;
    kt()->queryCardByPos(1, c);
    EXPECT_EQ(c.value, 0u) << "more than 16: nothing read";
    // A short reply is accepted: it has one card for position 2, of type 2.
    deliver(WireFrame(13012).u8(1).u16(1).u8(2).u8(2).u8(0).u8(0).u32(7));
    kt()->queryCardByPos(2, c);
    EXPECT_EQ(c.type, 2);
}

TEST_F(KingTreasuresTest, RankInfoBeyondTwentyRowsKeepsTheTopList) {
    WireFrame f(13017);
    f.u8(1).u8(1);
    ranker(f, 4, 70, "me");
    // The own row comes before the count and the rows of the top list.
    f.u16(2);
    ranker(f, 1, 90, "A");
    ranker(f, 2, 80, "B");
    deliver(f);
    // The own row has rank 4, but getRank gives 2: it goes with the top list, here two rows, and
    // not with the own row.
    EXPECT_EQ(kt()->getRank(), 2);
    EXPECT_EQ(kt()->getMark(), 70u);
    WireFrame g(13017);
    g.u8(1).u8(0);
    ranker(g, 5, 75, "me");
    // A count of 21 is over the limit of 20, and reading ends there. What came earlier in the
    // frame, the flag and the own row, has already been stored, so the reply takes effect in part.
    g.u16(21);
    deliver(g);
    EXPECT_EQ(kt()->getRank(), 2) << "21 rows are not read";
    EXPECT_FALSE(kt()->getRankRewardTaken()) << "the flag was already read";
    EXPECT_EQ(kt()->getMark(), 75u) << "the own row was already read";
    p_treaHouse_ranker row;
    // The index counts from 0, so 1 is the second row of the first reply, which is still held.
    ASSERT_TRUE(kt()->queryTop20RankInfoByIndex(1, row));
    EXPECT_EQ(row.name, "B");
    ASSERT_NE(row.reward, nullptr);
    EXPECT_EQ(row.reward->gold, 2u);
    // Index 19 would be the last row of a full list.
    EXPECT_FALSE(kt()->queryTop20RankInfoByIndex(20, row));
    WireFrame reward(13019);
    // The rank-reward reply has the rank and a reward block; the rank replaces the own row's 5.
    reward.u8(1).u8(3);
    block(reward, 44);
    deliver(reward);
    kt()->querySelfRankInfo(row);
    EXPECT_EQ(row.rank, 3);
    ASSERT_NE(kt()->getRankReward(), nullptr);
    EXPECT_EQ(kt()->getRankReward()->gold, 44u);
}

TEST_F(KingTreasuresTest, BaseBoxInformationReadsAtMostFiveEntries) {
    WireFrame f(13021);
    // Seven entries are announced and sent. Unlike a refresh that is too long, the first five are
    // kept and just the rest is dropped.
    f.u16(7);
    for (uint8_t i = 1; i <= 7; ++i) {
        f.u8(i).u32(i * 100u);
        block(f, i);
    }
    deliver(f);
    uint32_t threshold = 0;
    // Boxes are asked for by their number from 1, but rewards by an index from 0: box 5 with
    // threshold 500 is reward index 4 with 5 gold.
    ASSERT_TRUE(kt()->getBoxDetailByPos(5, threshold));
    EXPECT_EQ(threshold, 500u);
    EXPECT_FALSE(kt()->getBoxDetailByPos(6, threshold));
    ASSERT_NE(kt()->getRewardDataByIndex(4), nullptr);
    EXPECT_EQ(kt()->getRewardDataByIndex(4)->gold, 5u);
    EXPECT_EQ(kt()->getRewardDataByIndex(5), nullptr);
}

TEST_F(KingTreasuresTest, TheRewardStageLiesStrictlyBetweenStopAndEnd) {
    list(1, 0);
    // The stop time is 100 and the end 200, and both limits are outside: only 150 counts as the
    // reward stage.
    for (auto c : {std::make_pair(100u, false), std::make_pair(150u, true), std::make_pair(200u, false)}) {
        serverTime(c.first);
        EXPECT_EQ(kt()->getRewardStage(), c.second) << c.first;
    }
}

TEST_F(KingTreasuresTest, CardDetailsMultiplyTheirAmount) {
    QZ_MessageTitleWithDetail* detail = QZ_MessageTitleWithDetail::create();
    ASSERT_NE(detail, nullptr);
    p_treaHouse_card c;
    // A type 2 card takes its name from a fixed text and its amount from the factor alone; the
    // value 999 is not used.
    c.type = 2;
    c.value = 999;
    ASSERT_TRUE(kt()->getSampleInfo(c, detail, 2));
    EXPECT_EQ(detail->getDetail(), "Big*2");
    // A type 1 card is named by its kind, and its value is multiplied: 500 * 2.
    c.type = 1;
    c.kind = 3;
    c.value = 500;
    ASSERT_TRUE(kt()->getSampleInfo(c, detail, 2));
    EXPECT_EQ(detail->getDetail(), "Gold*1000");
    c.kind = 7;
    // 2000000000 * 3 doesn't fit into 32 bits, where it would wrap to 1705032704, so the product
    // has to be made in a wider type.
    c.value = 2000000000u;
    ASSERT_TRUE(kt()->getSampleInfo(c, detail, 3));
    EXPECT_EQ(detail->getDetail(), "Fifth*6000000000") << "the product does not wrap";
    // A kind with no name gives false instead of a text.
    c.kind = 9;
    EXPECT_FALSE(kt()->getSampleInfo(c, detail, 1));
    // The cast makes the argument a board position instead of a card; 0 lies before the first
    // position.
    EXPECT_FALSE(kt()->getSampleInfo(uint8_t(0), detail, 1));
}

TEST_F(KingTreasuresTest, OnlyTheBaseBoxRequestCarriesAField) {
    kt()->cs_treaHouse_open_base_box(3);
    // Checked first because the next line reads through the pointer.
    ASSERT_NE(wire().lastSent(13013), nullptr);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(13013)->body), "03");
    kt()->cs_treaHouse_explore_one();
    kt()->cs_treaHouse_refresh();
    kt()->cs_treaHouse_get_rank_Reward();
    kt()->cs_onLoading_Scene();
    // The requests come out in the order of the calls; the box number above is the only field
    // among them.
    EXPECT_EQ(sentGameRequests(wire()), "13013 13006 13011 13018 13004 ");
    for (uint16_t n : {13006, 13011, 13018, 13004}) EXPECT_TRUE(wire().lastSent(n)->body.empty()) << n;
}

}  // namespace
}  // namespace activitytest
