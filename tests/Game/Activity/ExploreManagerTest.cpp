// The buy-back list and the offline reward: the table, the information reply's mapping, the
// buyable rule and its order, unknown ids and long reward lists, and the offline reward's sums.
#include <gtest/gtest.h>

#include "ActivityFixture.h"
#include "Game/Activity/ExploreManager.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Role/QZ_RoleData.h"
#include "support/ActivityData.h"
#include "support/BuyBackData.h"

namespace activitytest {
namespace {

using testsupport::BuyBackEntry;
using testsupport::WireFrame;

// Each test starts with a fresh manager over a small table of its own. Replies reach it either
// through giveBuyBackInfo(), which builds a whole buy-back reply from entries, or through give(),
// which delivers a hand-made frame and so can also carry a broken one. order() then condenses the
// resulting list into one string. The manager is a singleton, so it is destroyed on both sides of
// a test to keep entries, order and flags from leaking into the next.
class ExploreManagerTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        ExploreManager::destroyInstance();
        // Written while no manager exists, so the next explore() starts from this table. The row
        // with id 0 stands in the middle to show that skipping it does not end the reading.
        testsupport::writeExploreTable({{1, "A", "a.png"}, {0, "", ""}, {2, "B", "b.png"}, {3, "C", "c.png"}});
    }
    void TearDown() override {
        ExploreManager::destroyInstance();
        ActivityFixture::TearDown();
    }
    ExploreManager* explore() { return ExploreManager::getInstance(); }
    // The ids in the current order, the buyable ones marked with '*'.
    std::string order() {
        // The number after the bar is getDataLength(), which counts the buyable entries and not
        // the rows: "2* 3* 1 | 2" has three rows, two of them buyable.
        std::string out;
        for (ExploreData* e : explore()->getEntries())
            out += std::to_string(e->getInquireID()) + (e->isBuyable() ? "* " : " ");
        return out + "| " + std::to_string(explore()->getDataLength());
    }
    // Buyable by default: one reward with an amount above 0, and a status whose low byte is not 1.
    // The price is 20.
    static BuyBackEntry entry(uint16_t id, uint16_t status = 0, uint32_t amount = 50) {
        return BuyBackEntry{id, {{5, 900, amount}}, status, 20};
    }
    void give(const WireFrame& f) { testsupport::deliver(explore(), f); }
};

TEST_F(ExploreManagerTest, TheTableGivesItsRowsInOrderAndSkipsAnEmptyOne) {
    ASSERT_TRUE(explore()->isTableLoaded());
    // Before a reply nothing is buyable, so the length is 0 although three rows are loaded.
    EXPECT_EQ(order(), "1 2 3 | 0");
    ExploreData* b = explore()->getDataByTypeId(2);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getDescription(), "B");
    EXPECT_EQ(b->getIcon(), "b.png");
    EXPECT_EQ(explore()->getDataByIndex(3), nullptr) << "an index equal to the count";
    EXPECT_EQ(explore()->getDataByTypeId(9), nullptr);
    EXPECT_FALSE(explore()->getExploreMsgRecv());
}

TEST_F(ExploreManagerTest, BoughtOrEmptyEntriesSortBehindAndTheOrderHoldsOverARepeat) {
    // A already bought (status low byte 1), B and C buyable.
    std::vector<BuyBackEntry> info = {entry(1, 0x0201), entry(2), entry(3)};
    testsupport::giveBuyBackInfo(info);
    EXPECT_EQ(order(), "2* 3* 1 | 2");
    EXPECT_TRUE(explore()->getExploreMsgRecv());
    // The sort now starts from 2 3 1 and no longer from the table's order, and must not shuffle
    // entries that rank the same.
    testsupport::giveBuyBackInfo(info);
    EXPECT_EQ(order(), "2* 3* 1 | 2") << "a second reply gives the same order";
    // A first amount of 0, no rewards at all, or a status of 0x0101: none buyable; the order stays.
    testsupport::giveBuyBackInfo({entry(2, 0, 0), BuyBackEntry{3, {}, 0, 20}, entry(1, 0x0101)});
    // With no entry buyable they all rank the same, so 2 3 1 remains; the table's order does not
    // come back.
    EXPECT_EQ(order(), "2 3 1 | 0");
    EXPECT_EQ(explore()->getDataByTypeId(3)->getRewardCount(), 0);
    // Entries the reply leaves out lose their flag; a status whose high byte alone is 1 is buyable.
    testsupport::giveBuyBackInfo({entry(1, 0x0100)});
    // Entry 1 moves to the front, while 2 and 3 keep their places relative to each other.
    EXPECT_EQ(order(), "1* 2 3 | 1");
}

TEST_F(ExploreManagerTest, RewardTypesMapToKindsAndCurrencyIds) {
    struct Case {
        uint8_t wire;
        uint16_t id;
        uint8_t kind;
        // Wire type, wire id, expected kind and expected id. Types 7 and 5 keep the id sent, 305
        // and 77; types 1, 3 and 4 ignore the 9 and take a fixed currency id.
        uint16_t valueID;
    } cases[] = {{7, 305, 2, 305}, {1, 9, 1, 21100}, {3, 9, 1, 21102}, {4, 9, 1, 21103}, {5, 77, 1, 77}};
    for (const Case& c : cases) {
        // The second reward has amount 0 but still counts, so getRewardCount() is 2; its type 1
        // maps to 21100 although the id sent is 0.
        testsupport::giveBuyBackInfo({BuyBackEntry{2, {{c.wire, c.id, 40}, {1, 0, 0}}, 3, 88}});
        ExploreData* b = explore()->getDataByTypeId(2);
        ASSERT_EQ(b->getRewardCount(), 2);
        EXPECT_EQ(b->getReward(0).type, c.kind) << int(c.wire);
        EXPECT_EQ(b->getReward(0).valueID, c.valueID) << int(c.wire);
        EXPECT_EQ(b->getReward(0).amount, 40u);
        EXPECT_EQ(b->getReward(1).valueID, 21100);
        EXPECT_EQ(b->getStatus(), 3);
        EXPECT_EQ(b->getGoldPrice(), 88);
    }
    // A later reply with one reward clears the second slot.
    testsupport::giveBuyBackInfo({entry(2)});
    EXPECT_EQ(explore()->getDataByTypeId(2)->getRewardCount(), 1);
    // Without clearing, the slot would still show the reward of the reply before.
    EXPECT_EQ(explore()->getDataByTypeId(2)->getReward(1).amount, 0u);
}

TEST_F(ExploreManagerTest, ThreeRewardsOrAnUnknownIdLeaveTheNextEntryIntact) {
    // An entry keeps two rewards. The third must still be read off the frame, or its bytes would
    // be taken for the status and the price; the 30 checked below shows that they are not. The
    // unknown id 42 has to be read through in the same way for entry 3 to come out right.
    testsupport::giveBuyBackInfo({BuyBackEntry{1, {{5, 11, 1}, {5, 12, 2}, {5, 13, 3}}, 0, 30},
                                  BuyBackEntry{42, {{5, 14, 4}}, 0, 99}, BuyBackEntry{3, {{7, 15, 5}}, 0, 60}});
    ExploreData* a = explore()->getDataByTypeId(1);
    ASSERT_EQ(a->getRewardCount(), 2);
    EXPECT_EQ(a->getReward(1).valueID, 12);
    EXPECT_EQ(a->getGoldPrice(), 30);
    ExploreData* c = explore()->getDataByTypeId(3);
    EXPECT_EQ(c->getReward(0).type, 2);
    EXPECT_EQ(c->getReward(0).valueID, 15);
    EXPECT_EQ(c->getGoldPrice(), 60);
    EXPECT_EQ(order(), "1* 3* 2 | 2");
}

TEST_F(ExploreManagerTest, ACutReplyKeepsTheEntriesReadBeforeTheCut) {
    testsupport::giveBuyBackInfo({entry(1), entry(2)});
    // Two entries promised; the second's price is cut after its first byte.
    give(WireFrame(15502).u16(2).u16(3).u16(1).u8(5).u16(900).u32(50).u16(0).u16(20).u16(1).u16(1).u8(5).u16(900).u32(
        50).u16(0).u8(0));
    // Entry 3 was complete and becomes buyable. Entry 1 lacks half its price and does not, and the
    // flags that 1 and 2 had from the first reply are gone.
    EXPECT_EQ(order(), "3* 1 2 | 1");
}

TEST_F(ExploreManagerTest, TheOfflineRewardSumsExperienceAndListsTheRest) {
    // Type 4 is experience here and is summed, 500 + 25 = 525, even though another reward stands
    // between the two. Types 1 and 7 go to the list with the same mapping as in the buy-back
    // reply.
    give(WireFrame(15508)
             .u32(3600)
             .u16(4)
             .u8(4).u16(0).u32(500)
             .u8(1).u16(0).u32(70)
             .u8(7).u16(305).u32(1)
             .u8(4).u16(0).u32(25));
    const ExploreOfflineReward& off = explore()->getOfflineReward();
    EXPECT_EQ(off.getTime(), 3600u);
    EXPECT_EQ(off.getExp(), 525u);
    ASSERT_EQ(off.getRewards()->count(), 2u);
    auto* coin = static_cast<RewardTempleteValue*>(off.getRewards()->objectAtIndex(0));
    EXPECT_EQ(coin->getType(), 1);
    EXPECT_EQ(coin->getValueID(), 21100);
    EXPECT_EQ(coin->getNumber(), 70u);
    auto* ger = static_cast<RewardTempleteValue*>(off.getRewards()->objectAtIndex(1));
    EXPECT_EQ(ger->getType(), 2);
    EXPECT_EQ(ger->getValueID(), 305);
    // The reply also raises a flag on the role data, outside this manager.
    EXPECT_TRUE(QZ_RoleData::getInstance()->getOfflineReward());
    // The next reply starts over: experience 500 only, no reward.
    give(WireFrame(15508).u32(60).u16(1).u8(4).u16(0).u32(500));
    // `off` was taken before this reply and shows the new values, so the manager refills the same
    // object and a held reference sees the change.
    EXPECT_EQ(off.getExp(), 500u);
    EXPECT_EQ(off.getRewards()->count(), 0u);
}

TEST_F(ExploreManagerTest, TheRequestsCarryTheirFields) {
    explore()->cs_offlineRwd_buybackinfo();
    explore()->cs_offlineRwd_buyback(7);
    explore()->cs_offlineRwd_offlineRwd();
    step();
    auto info = wire().sent(15501), buy = wire().sent(15505), offline = wire().sent(15507);
    ASSERT_EQ(info.size(), 1u);
    ASSERT_EQ(buy.size(), 1u);
    ASSERT_EQ(offline.size(), 1u);
    EXPECT_TRUE(info[0].body.empty());
    EXPECT_EQ(info[0].expected, 15502);
    // The id goes out as 16 bits with the high byte first.
    EXPECT_EQ(buy[0].body, (std::vector<uint8_t>{0, 7}));
    EXPECT_EQ(buy[0].expected, 15506);
    EXPECT_EQ(offline[0].expected, 15508);
}

}  // namespace
}  // namespace activitytest
