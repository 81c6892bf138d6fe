// The firecracker event's data: the open reply and its tiers, the push, set-off, rank rows with
// and without reward blocks, the reward flags and the time rules.
#include <gtest/gtest.h>

#include "ActivityFixture.h"
#include "Game/Activity/QZ_FireCrackerManager.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;

// Drives the firecracker manager by server frames alone. open() sends the full state and the
// smaller frames then change parts of it, so most tests begin with open() and check which fields a
// later frame touches and which it leaves. The manager is a singleton and is destroyed after each
// test, before the base fixture is torn down.
class FireCrackerTest : public ActivityFixture {
protected:
    void TearDown() override {
        QZ_FireCrackerManager::destroyInstance();
        ActivityFixture::TearDown();
    }
    QZ_FireCrackerManager* fc() { return QZ_FireCrackerManager::getInstance(); }
    void deliver(const WireFrame& f) {
        // Creates the manager first, so that it is there when the frame comes.
        fc();
        push(f);
    }
    // Open from 100 to 300, rewards from 200; server count as given; could-get as given.
    void open(uint32_t server, std::initializer_list<uint32_t> tiers, uint8_t could = 0) {
        WireFrame f(13102);
        f.u8(1).str("Fire").str("desc").str("icon").u32(100).u32(200).u32(300).u32(server).u8(20).u8(18);
        f.u32(7).u8(3).u8(could).u32(900).u16(static_cast<uint16_t>(tiers.size()));
        uint8_t d = 10;
        // The discount falls by one with each tier: 10 for the first, 9 for the second, 8 for the
        // third.
        for (uint32_t t : tiers) f.u32(t).u8(d--);
        deliver(f);
    }
    // The position of the next discount in the list of tiers, which getDiscountList() copies into
    // the given array. -9 stands for no next discount and cannot be taken for a position.
    int next() {
        p_discount* n = fc()->getNextDiscount();
        engine::Array* all = engine::Array::create();
        fc()->getDiscountList(all);
        return n ? static_cast<int>(all->indexOfObject(n)) : -9;
    }
};

TEST_F(FireCrackerTest, TheOpenReplyFillsEveryFieldAndTheTiers) {
    open(999, {0, 1000, 5000}, 1);
    EXPECT_EQ(fc()->getActivityName(), "Fire");
    EXPECT_EQ(fc()->getActivityIcon(), "icon");
    EXPECT_EQ(fc()->getRewardTime(), 200u);
    EXPECT_EQ(fc()->getMarkedPrice(), 20);
    EXPECT_EQ(fc()->getCurrentTradedPrice(), 18);
    EXPECT_EQ(fc()->getSetOffNumber(), 7u);
    EXPECT_EQ(fc()->getRank(), 3);
    EXPECT_TRUE(fc()->getCouldGetReward());
    EXPECT_EQ(fc()->getReturnGold(), 900u);
    // 999 reaches the tier at 0 but not the one at 1000, so tier 0 is current and tier 1 is next.
    EXPECT_EQ(fc()->getNowDiscount(), 0);
    EXPECT_EQ(next(), 1);
    deliver(WireFrame(13104).u32(5000).u8(12));
    EXPECT_EQ(fc()->getCurrentTradedPrice(), 12);
    // A count equal to the threshold reaches the tier: 5000 is enough for the last one.
    EXPECT_EQ(fc()->getNowDiscount(), 2);
    EXPECT_EQ(next(), 2) << "the last tier when the current one is the last";
    open(999, {1000, 5000});
    EXPECT_EQ(fc()->getNowDiscount(), -1);
    EXPECT_EQ(fc()->getCurrentDiscount(), nullptr);
    EXPECT_EQ(next(), 0) << "the first tier when none is reached";
    // A closed reply ends after its flag byte, so there are no further fields to read.
    deliver(WireFrame(13102).u8(0));
    EXPECT_FALSE(fc()->isOpenFlag());
    EXPECT_EQ(fc()->getActivityName(), "Fire") << "a closed reply keeps the rest";
    EXPECT_EQ(fc()->getNowDiscount(), -1);
    // With null nothing is copied, and the result just tells whether there are tiers; without
    // tiers it is false, as the next test shows.
    EXPECT_TRUE(fc()->getDiscountList(nullptr));
}

TEST_F(FireCrackerTest, TimeRulesAreStrict) {
    open(0, {});
    EXPECT_FALSE(fc()->getDiscountList(nullptr));
    struct Case {
        uint32_t t;
        // The limits themselves belong to no phase: open is 101 to 299, reward time 201 to 299 and
        // closed from 301, so at exactly 300 none of the three holds.
        bool open, reward, closed;
    } cases[] = {{100, false, false, false}, {101, true, false, false}, {200, true, false, false},
                 {201, true, true, false},   {300, false, false, false}, {301, false, false, true}};
    for (const Case& c : cases) {
        serverTime(c.t);
        EXPECT_EQ(fc()->getIsOpen(), c.open) << c.t;
        EXPECT_EQ(fc()->getIsRewardTime(), c.reward) << c.t;
        EXPECT_EQ(fc()->getIsClose(), c.closed) << c.t;
    }
}

TEST_F(FireCrackerTest, SetOffTakesTheSixteenBitReturnGoldAsTheWholeValue) {
    open(0, {}, 0);
    deliver(WireFrame(13107).u8(2).u32(99).u16(5).u8(1));
    EXPECT_EQ(fc()->getSetOffNumber(), 7u) << "a failed result changes nothing";
    // 65535 replaces the 900 from the open reply; it is not added to it.
    deliver(WireFrame(13107).u8(1).u32(99).u16(0xFFFF).u8(1).u16(0));
    EXPECT_EQ(fc()->getSetOffNumber(), 99u);
    EXPECT_EQ(fc()->getReturnGold(), 65535u);
    EXPECT_TRUE(fc()->getCouldGetReward());
}

TEST_F(FireCrackerTest, ARewardReplySetsGotAndClearsCould) {
    open(0, {}, 1);
    // Only result 1 marks the reward as got; 2 leaves both flags as they were.
    deliver(WireFrame(13112).u8(2));
    EXPECT_FALSE(fc()->getHasGotReward());
    EXPECT_TRUE(fc()->getCouldGetReward()) << "2 leaves could-get";
    deliver(WireFrame(13112).u8(1).u16(0));
    EXPECT_TRUE(fc()->getHasGotReward());
    EXPECT_FALSE(fc()->getCouldGetReward());
}

TEST_F(FireCrackerTest, RankRowsReadABlockOnlyWhenTheyHaveAReward) {
    WireFrame f(13109);
    // The 16-bit number at the end of a row tells whether a reward block follows. A has 0, so
    // reading a block there would swallow the bytes of B.
    f.u16(3).u8(1).str("A").u32(50).u16(0);
    // The block is five 32-bit amounts, the fourth being the gold, and two empty lists.
    f.u8(2).str("B").u32(40).u16(1).u32(0).u32(0).u32(0).u32(77).u32(0).u16(0).u16(0);
    f.u8(3).str("C").u32(30).u16(0);
    deliver(f);
    ASSERT_EQ(fc()->getRankCount(), 3u);
    EXPECT_EQ(fc()->getRankArrayItem(0)->getReward(), nullptr);
    ASSERT_NE(fc()->getRankArrayItem(1)->getReward(), nullptr);
    EXPECT_EQ(fc()->getRankArrayItem(1)->getReward()->gold, 77u);
    EXPECT_EQ(fc()->getRankArrayItem(2)->name, "C") << "the next row follows the one without a block at once";
    EXPECT_EQ(fc()->getRankArrayItem(3), nullptr);
    // A new reply replaces the rows, so an empty one clears the list.
    deliver(WireFrame(13109).u16(0));
    EXPECT_EQ(fc()->getRankCount(), 0u);
}

TEST_F(FireCrackerTest, RequestsCarryTheirKind) {
    fc()->cs_firecracker_setoff(3);
    ASSERT_NE(wire().lastSent(13106), nullptr);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(13106)->body), "03");
    fc()->cs_firecracker_close();
    fc()->cs_firecracker_rank();
    fc()->cs_firecracker_get_reward();
    fc()->cs_onLoading_scene();
    // Exactly one frame for each of the four calls above.
    for (uint16_t n : {13105, 13108, 13111, 13101}) EXPECT_EQ(wire().sentCount(n), 1u) << n;
}

}  // namespace
}  // namespace activitytest
