// The dragon treasure's data: the open reply's fields, the search with its kept reward and
// notices, moving on, and the area reward lists.
#include <gtest/gtest.h>

#include "ActivityFixture.h"
#include "Game/Activity/QZ_DragonTreasureData.h"
#include "Game/UI/QZ_RewardData.h"
#include "support/LogCapture.h"
#include "support/ReplyCuts.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;

// Writes five 32-bit values, of which only the fourth is set, then two 16-bit zeros. The search
// test reads that fourth value back as the record's gold.
void block(WireFrame& f, uint32_t gold) { f.u32(0).u32(0).u32(0).u32(gold).u32(0).u16(0).u16(0); }

class DragonDataTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        std::string lines;
        // Each notice text is "T" plus its own id, so a toast seen by a test names the exact text
        // that was chosen.
        for (int k = 30000653; k <= 30000660; ++k) lines += std::to_string(k) + "=T" + std::to_string(k) + "\n";
        loadTexts(lines);
    }
    void TearDown() override {
        // The data goes before the base fixture is torn down, so stored fields and the kept reward
        // don't reach the next test.
        QZ_DragonTreasureData::destroyInstance();
        ActivityFixture::TearDown();
    }
    static QZ_DragonTreasureData* dragon() { return QZ_DragonTreasureData::getInstance(); }
    void deliver(const WireFrame& f) {
        // The result is dropped on purpose: the call makes sure the instance exists to hear the
        // reply before it is pushed.
        dragon();
        push(f);
    }
};

TEST_F(DragonDataTest, TheOpenReplyStoresItsFieldsOnlyWhenRunning) {
    // The body runs state, count-down, free times, area, cost type, an ignored 32-bit value, the
    // area's cost and the next gold.
    deliver(WireFrame(14702).u8(1).u32(9000).u32(3).u8(2).u8(1).u32(0xDEAD).u32(40).u32(300));
    QZ_DragonTreasureData* d = dragon();
    EXPECT_EQ(d->getActivityCountDown(), 9000);
    EXPECT_EQ(d->getFreeTimes(), 3);
    EXPECT_EQ(d->getCurrentArea(), 2);
    EXPECT_EQ(d->getCostType(), 1);
    EXPECT_EQ(d->getCurrentAreaCost(), 40) << "after the ignored value";
    EXPECT_EQ(d->getNextGold(), 300);
    // The count-down and free times sent here are both 1, unlike the stored 9000 and 3, so storing
    // either one would show below.
    deliver(WireFrame(14702).u8(0).u32(1).u32(1));
    EXPECT_EQ(d->getActivityState(), 0);
    EXPECT_EQ(d->getActivityCountDown(), 9000) << "state 0 stores only the state";
    EXPECT_EQ(d->getFreeTimes(), 3);
}

TEST_F(DragonDataTest, ASearchKeepsOneRewardRecordAndShowsTheNotices) {
    WireFrame f(14704);
    // The 3 is the area, and the last byte before the reward block is the treasure flag.
    f.u8(1).u32(0).u8(3).u8(2).u32(0).u32(55).u32(600).u8(1);
    block(f, 20);
    deliver(f);
    QZ_RewardData* first = dragon()->getSearchReward();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gold, 20u);
    EXPECT_TRUE(dragon()->getIsHasTreasure());
    EXPECT_EQ(dragon()->getCurrentArea(), 3);
    WireFrame g(14704);
    // Same body with the flag at 0 and the gold at 70. The pointer kept from the first reply must
    // see the new gold, because the record is refilled and not replaced.
    g.u8(1).u32(0).u8(3).u8(2).u32(0).u32(55).u32(600).u8(0);
    block(g, 70);
    deliver(g);
    EXPECT_EQ(dragon()->getSearchReward(), first) << "read again in place";
    EXPECT_EQ(first->gold, 70u);
    EXPECT_FALSE(dragon()->getIsHasTreasure());
    for (uint8_t result : {0, 2, 3}) {
        clearPrompts();
        deliver(WireFrame(14704).u8(result));
        // Result 0 expects text 30000653. The others expect 30000653 + result - 1, so 2 gives
        // 30000654 and 3 gives 30000655.
        EXPECT_TRUE(prompted("toast(T" + std::to_string(30000653 + (result ? result - 1 : 0)) + ")"))
            << int(result) << testsupport::promptTranscript();
    }
}

TEST_F(DragonDataTest, MovingOnShowsItsNoticeAndStoresTheAreaOnSuccess) {
    deliver(WireFrame(14706).u8(1).u8(4).u8(2).u32(0).u32(80).u32(900));
    EXPECT_TRUE(prompted("toast(T30000657)"));
    EXPECT_EQ(dragon()->getCurrentArea(), 4);
    EXPECT_EQ(dragon()->getNextGold(), 900);
    // Both notices here are 30000656 plus the result: 1 gave 30000657 and 4 gives 30000660. The
    // area 5 in this body must not be stored, because only result 1 moves on.
    deliver(WireFrame(14706).u8(4).u8(5));
    EXPECT_TRUE(prompted("toast(T30000660)"));
    EXPECT_EQ(dragon()->getCurrentArea(), 4);
}

TEST_F(DragonDataTest, AreaRewardsAreReplacedWhenTheirCountReads) {
    WireFrame f(14708);
    // Two areas follow the first count. Each has a 32-bit value, its own block count and its
    // blocks; the first holds two blocks and the second none.
    f.u16(2).u32(0).u16(2);
    block(f, 1);
    block(f, 2);
    f.u32(0).u16(0);
    deliver(f);
    engine::Array* areas = dragon()->getAreaRewards();
    ASSERT_EQ(areas->count(), 2u);
    EXPECT_EQ(static_cast<engine::Array*>(areas->objectAtIndex(0))->count(), 2u);
    EXPECT_EQ(static_cast<engine::Array*>(areas->objectAtIndex(1))->count(), 0u);
    deliver(WireFrame(14708));
    EXPECT_EQ(areas->count(), 2u) << "no count, nothing emptied";
    // A count of 0 that could be read does empty the list, unlike the body above that ended before
    // its count.
    deliver(WireFrame(14708).u16(0));
    EXPECT_EQ(areas->count(), 0u);
}

TEST_F(DragonDataTest, ACutOpenReplyStoresOnlyTheFieldsItHeld) {
    using D = QZ_DragonTreasureData;
    auto d = [] { return QZ_DragonTreasureData::getInstance(); };
    // The rows stand in wire order, with the ignored value as a passive row so that the fields
    // after it keep their offsets. The last lambda puts state 1 in front of each cut body; without
    // it the reply would store only its state.
    testsupport::ReplyCutCase c{
        "14702",
        {testsupport::accessor<uint32_t>("end", 9000, 1, d, &D::getActivityCountDown, &D::setActivityCountDown),
         testsupport::accessor<uint32_t>("free", 3, 1, d, &D::getFreeTimes, &D::setFreeTimes),
         testsupport::accessor<uint8_t>("area", 2, 1, d, &D::getCurrentArea, &D::setCurrentArea),
         testsupport::accessor<uint8_t>("cost type", 2, 1, d, &D::getCostType, &D::setCostType),
         testsupport::passive("ignored", [](WireFrame& f) { f.u32(0xDEAD); }),
         testsupport::accessor<uint32_t>("cost", 40, 1, d, &D::getCurrentAreaCost, &D::setCurrentAreaCost),
         testsupport::accessor<uint32_t>("next", 300, 1, d, &D::getNextGold, &D::setNextGold)},
        [this](const std::vector<uint8_t>& body) { deliver(WireFrame(14702).u8(1).raw(body)); }};
    EXPECT_EQ(testsupport::checkReplyCuts(c), "");
}

}  // namespace
}  // namespace activitytest
