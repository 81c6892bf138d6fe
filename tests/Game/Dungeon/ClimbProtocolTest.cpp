// The floor-climbing replies the event manager reads (113xx on record 1) and the spare line-up map.
#include <gtest/gtest.h>

#include "DungeonFixture.h"
#include "Game/Dungeon/QZ_EventData2.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_EventRole.h"
#include "Game/Item/RewardTempleteValue.h"

namespace dungeontest {
namespace {

// Feeds hand-built replies to the event manager and reads the results back from its climb record
// and spare map. The order and width of the calls on a reply spell out the wire layout, so a
// changed field in the reader has to be matched here. Several values are picked to overflow 16
// bits or to turn negative, which exposes a field read with the wrong width or sign. Some tests
// send a second reply to the same record, to show what is replaced and what survives.
class ClimbProtocolTest : public DungeonTest {
protected:
    void SetUp() override {
        DungeonTest::SetUp();
        events();  // registered at login, before any reply
    }
    QZ_EventData2* climb() { return events()->getClimb(); }
    // The leading 0 is the result that marks the set as accepted; slot and value follow.
    void spareSet(uint8_t slot, uint8_t value) { deliver(wire().reply(17210).u8(0).u8(slot).u8(value)); }
};

TEST_F(ClimbProtocolTest, WaitClearsTheBeginTimeKeepsTheWideAutoPassCountAndReadsTheRewardByte) {
    // The reply carries no time, so the 0 checked below shows that the handler itself resets this
    // field.
    climb()->setBeginTime(555);
    deliver(wire().reply(11302).u8(3).u16(12).u8(2).u32(70000).u8(0));
    EXPECT_EQ(climb()->getChallengeTimes(), 3);
    EXPECT_EQ(climb()->getBestScore(), 12);
    EXPECT_EQ(climb()->getStar(), 2);
    EXPECT_EQ(climb()->getBeginTime(), 0);
    // 70000 needs more than 16 bits; a 16-bit field would hold 4464.
    EXPECT_EQ(climb()->getCanAutoPassNum(), 70000u);
    // The byte is inverted: 0 on the wire means a reward is waiting, 1 means there is none.
    EXPECT_TRUE(climb()->getIsHaveAutoPassReward());
    deliver(wire().reply(11302).u8(3).u16(12).u8(2).u32(1).u8(1));
    EXPECT_FALSE(climb()->getIsHaveAutoPassReward());
}

TEST_F(ClimbProtocolTest, InfoOnReadsTheRunInWireOrder_ACutReplyKeepsTheRest) {
    climb()->setBestScore(-1);
    // Floor 7, attack 20 and HP 30 come first, then a 32-bit morale, three dungeon ids, the pass
    // reward state, challenge times and last result. 65537 would shrink to 1 in 16 bits, and
    // 0xFFFE is read as a signed -2.
    deliver(wire().reply(11305).u16(7).u16(20).u16(30).u32(90).u16(301).u16(302).u16(303).u16(2).u8(1).u8(2)
                .u32(65537).u8(0).u16(0xFFFE));
    EXPECT_EQ(climb()->getCurDungeonNum(), 7);
    EXPECT_EQ(climb()->getAttackAdd(), 20);
    EXPECT_EQ(climb()->getHpAdd(), 30);
    EXPECT_EQ(climb()->getMorale(), 90u);
    EXPECT_EQ(climb()->getDungeonID1(), 301);
    EXPECT_EQ(climb()->getDungeonID2(), 302);
    EXPECT_EQ(climb()->getDungeonID3(), 303);
    EXPECT_EQ(climb()->getIsHaveSyccReward(), 2);
    EXPECT_EQ(climb()->getChallengeTimes(), 1);
    EXPECT_EQ(climb()->getLastFightResult(), 2);
    EXPECT_EQ(climb()->getCanAutoPassNum(), 65537u);
    EXPECT_TRUE(climb()->getIsHaveAutoPassReward());
    EXPECT_EQ(climb()->getBestScore(), -2);

    deliver(wire().reply(11305).u16(8).u16(21).u8(0));  // cut inside the HP bonus
    // Fields are stored as they are read: floor and attack arrived whole and change, while the HP
    // bonus has one byte of two and keeps 30, as does the morale after it.
    EXPECT_EQ(climb()->getCurDungeonNum(), 8);
    EXPECT_EQ(climb()->getAttackAdd(), 21);
    EXPECT_EQ(climb()->getHpAdd(), 30);
    EXPECT_EQ(climb()->getMorale(), 90u);
}

TEST_F(ClimbProtocolTest, RankListsReplaceTheirOwnListAndStarAlsoWithNoEntries) {
    // The star byte and the count are followed by name, 16-bit score and 32-bit role id for each
    // entry. 11314 fills the current list, 11312 the last one, and neither touches the other.
    deliver(wire().reply(11314).u8(3).u16(2).str("cao").u16(40).u32(7).str("liu").u16(30).u32(8));
    ASSERT_EQ(climb()->getCurRankList()->count(), 2u);
    auto* second = static_cast<QZ_EventRole*>(climb()->getCurRankList()->objectAtIndex(1));
    EXPECT_EQ(second->name, "liu");
    EXPECT_EQ(second->getSore(), 30);
    EXPECT_EQ(second->getRoleID(), 8);
    EXPECT_EQ(climb()->getCurStar(), 3);
    EXPECT_EQ(climb()->getLastRankList()->count(), 0u);

    deliver(wire().reply(11312).u8(4).u16(1).str("sun").u16(9).u32(1));
    EXPECT_EQ(climb()->getLastStar(), 4);
    EXPECT_EQ(climb()->getLastRankList()->count(), 1u);

    // A count of 0 still empties the list, and the star drops from 3 to 1.
    deliver(wire().reply(11314).u8(1).u16(0));
    EXPECT_EQ(climb()->getCurRankList()->count(), 0u);
    EXPECT_EQ(climb()->getCurStar(), 1);
    // A count beyond the bytes reads what is there.
    deliver(wire().reply(11314).u8(1).u16(60000).str("x").u16(1).u32(1));
    EXPECT_EQ(climb()->getCurRankList()->count(), 1u);
}

TEST_F(ClimbProtocolTest, AutoPassCollectReplacesMoraleAndRewardsWhateverTheResult) {
    climb()->setIsHaveAutoPassReward(true);
    // Result 3 leaves the waiting flag set, yet morale and list are stored. A type 1 entry is an
    // amount of item 21100. A type 6 entry packs the id in the upper 16 bits and the number in the
    // lower, so 100 * 65536 + 3 gives three of item 100.
    deliver(wire().reply(11378).u8(3).u32(40).u16(2).u8(1).u32(100).u8(6).u32(100 * 65536 + 3));
    EXPECT_TRUE(climb()->getIsHaveAutoPassReward());
    EXPECT_EQ(climb()->getAutoPassMorale(), 40u);
    engine::Array* list = climb()->getAutoPassRewardList();
    ASSERT_EQ(list->count(), 2u);
    auto* coin = static_cast<RewardTempleteValue*>(list->objectAtIndex(0));
    auto* item = static_cast<RewardTempleteValue*>(list->objectAtIndex(1));
    EXPECT_EQ(coin->getValueID(), 21100);
    EXPECT_EQ(coin->getNumber(), 100u);
    EXPECT_EQ(item->getType(), 1);
    EXPECT_EQ(item->getValueID(), 100);
    EXPECT_EQ(item->getNumber(), 3u);

    deliver(wire().reply(11378).u8(0).u32(5).u16(0));
    EXPECT_FALSE(climb()->getIsHaveAutoPassReward());
    EXPECT_EQ(climb()->getAutoPassMorale(), 5u);
    // This is the pointer fetched before the second reply, so the handler must empty the same
    // array and not swap in a new one.
    EXPECT_EQ(list->count(), 0u);
}

TEST_F(ClimbProtocolTest, BuyStopOpenTimeAndPassRewardSetTheirFields) {
    deliver(wire().reply(11322).u8(1).u8(9).u32(77).u16(5).u16(6));
    EXPECT_EQ(climb()->getMorale(), 77u);
    EXPECT_EQ(climb()->getAttackAdd(), 5);
    EXPECT_EQ(climb()->getHpAdd(), 6);
    // Any body after result 1 sets morale and both bonuses; result 2 comes without one and leaves
    // morale at 77.
    deliver(wire().reply(11322).u8(2));
    EXPECT_EQ(climb()->getMorale(), 77u);

    // The best score is signed on the wire, so 0xFFFF arrives as -1.
    deliver(wire().reply(11341).u16(0xFFFF).u16(3));
    EXPECT_EQ(climb()->getBestScore(), -1);
    EXPECT_EQ(climb()->getRank(), 3);
    deliver(wire().reply(11361).u32(4000).u8(2));
    EXPECT_EQ(climb()->getBeginTime(), 4000);
    EXPECT_EQ(climb()->getStar(), 2);
    deliver(wire().reply(11303).u32(5000));
    EXPECT_EQ(climb()->getBeginTime(), 5000);

    climb()->setIsHaveSyccReward(3);
    deliver(wire().reply(11371).u8(1));
    EXPECT_EQ(climb()->getIsHaveSyccReward(), 3);
    // Result 0 clears the state even though no card lists follow it; result 1 above kept the 3.
    deliver(wire().reply(11371).u8(0));
    EXPECT_EQ(climb()->getIsHaveSyccReward(), 0);
}

TEST_F(ClimbProtocolTest, SpareMapIsReplacedByGetAndChangedOnlyByAnAcceptedSet) {
    deliver(wire().reply(17208).u16(3).u8(4).u8(5).u8(6));
    EXPECT_EQ(events()->getSpareIndex(0), 4);
    EXPECT_EQ(events()->getSpareIndex(1), 5);
    EXPECT_EQ(events()->getSpareIndex(2), 6);
    // Result 1 refuses the set, so slot 1 keeps 5 and the 9 is dropped.
    deliver(wire().reply(17210).u8(1).u8(1).u8(9));
    EXPECT_EQ(events()->getSpareIndex(1), 5);
    spareSet(1, 2);
    EXPECT_EQ(events()->getSpareIndex(1), 2);
    // An empty map replaces the old one completely; a slot without an entry reads as 0.
    deliver(wire().reply(17208).u16(0));
    EXPECT_EQ(events()->getSpareIndex(1), 0);
    EXPECT_EQ(events()->getSpareIndex(0), 0);
}

TEST_F(ClimbProtocolTest, RequestsCarryTheirFields) {
    events()->cs_spare_set(1, 3);
    events()->cs_hron_fight(2);
    events()->cs_hron_cur_rank_list(4);
    ASSERT_TRUE(wire().lastSent(17209));
    // The reader advances with every call, so these two checks must stay in wire order: slot, then
    // value.
    auto f = wire().lastSent(17209)->fields();
    EXPECT_EQ(f.u8(), 1);
    EXPECT_EQ(f.u8(), 3);
    EXPECT_EQ(wire().lastSent(11331)->fields().u8(), 2);
    EXPECT_EQ(wire().lastSent(11313)->fields().u8(), 4);
}

}  // namespace
}  // namespace dungeontest
