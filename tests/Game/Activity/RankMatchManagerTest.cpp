// The level and power rankings: the open and refresh replies, and the two reward slots of a row
// taken from its reward block in their fixed order.
#include <gtest/gtest.h>

#include "ActivityFixture.h"
#include "Game/Activity/QZ_LevelMatchManager.h"
#include "Game/Activity/QZ_PowerMatchManager.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;

class RankMatchTest : public ActivityFixture {
protected:
    // Both managers are destroyed after a test, including one that it never used, so that no rows
    // or times reach the next test.
    void TearDown() override {
        QZ_LevelMatchManager::destroy();
        QZ_PowerMatchManager::destroy();
        ActivityFixture::TearDown();
    }
    // The reward part of a row, with the amounts in their wire order. What a test leaves unset
    // goes out as zero or as an empty list.
    struct Block {
        uint32_t coin = 0, roleExp = 0, gerExp = 0, gold = 0, reputation = 0;
        std::vector<std::pair<uint16_t, uint16_t>> items;
        std::vector<uint16_t> gers;
    };
    static void row(WireFrame& f, uint64_t quantity, const Block& b, const std::string& name = "N") {
        // The row starts with a 64-bit quantity, one byte and the name; the reward block follows
        // directly.
        f.u64(quantity).u8(1).str(name).u32(b.coin).u32(b.roleExp).u32(b.gerExp).u32(b.gold).u32(b.reputation);
        f.u16(static_cast<uint16_t>(b.items.size()));
        for (const auto& i : b.items) f.u16(i.first).u8(0).u8(0).u16(i.second);
        f.u16(static_cast<uint16_t>(b.gers.size()));
        // Of the three 16-bit values the last is the id that ends up in the slot; 5 and 6 are
        // filler that must be read past.
        for (uint16_t g : b.gers) f.u16(5).u16(6).u16(g);
    }
    // Writes both slots as type:idxnumber, so one string comparison covers a whole row. An unused
    // slot is still an object and reads 0:0x0.
    static std::string slots(QZ_RankMatchUnit* u) {
        std::string out;
        for (int i = 0; i < 2; ++i) {
            RewardTempleteValue* v = u->getRewardByIndex(i);
            out += std::to_string(v->getType()) + ":" + std::to_string(v->getValueID()) + "x" +
                   std::to_string(v->getNumber()) + " ";
        }
        return out;
    }
};

TEST_F(RankMatchTest, SlotsFollowTheFixedOrderAndTheWholeBlockIsRead) {
    QZ_LevelMatchManager* level = QZ_LevelMatchManager::getInstance();
    WireFrame f(11960);
    f.u32(500).u32(900).u16(5);
    // Four rewards for two slots: 500 of 21104 and 100 of 21101 win, while the reputation and the
    // item are dropped. Their bytes must still be consumed, or the next row would start in the
    // wrong place.
    Block a;
    a.gerExp = 500;
    a.gold = 100;
    a.reputation = 7;
    a.items = {{30001, 2}};
    row(f, 123, a, "");
    Block b;
    // With all amounts zero the item moves up to the first slot, and the second stays empty.
    b.items = {{30002, 4}};
    row(f, 2, b);
    Block c;
    // These entries have type 2 and count as one piece each; the third finds no slot left.
    c.gers = {1001, 1002, 1003};
    row(f, 3, c);
    Block d;
    // Coins come before role experience, though the slot ids 21100 and 21103 are not neighbours.
    d.coin = 1;
    d.roleExp = 2;
    row(f, 4, d);
    Block e;
    e.gold = 3;
    row(f, 5, e, "last");
    push(f);
    EXPECT_EQ(level->getStopTime(), 500u);
    EXPECT_EQ(level->getEndTime(), 900u);
    engine::Array* rows = level->getArray();
    ASSERT_EQ(rows->count(), 5u) << "the rest of a block is read before the next row";
    auto at = [&](unsigned i) { return static_cast<QZ_LevelMatchUnit*>(rows->objectAtIndex(i)); };
    EXPECT_EQ(at(0)->getRoleExp(), 123u);
    EXPECT_EQ(at(0)->getRoleName(), "");
    EXPECT_EQ(slots(at(0)), "1:21104x500 1:21101x100 ");
    EXPECT_EQ(slots(at(1)), "1:30002x4 0:0x0 ");
    EXPECT_EQ(slots(at(2)), "2:1001x1 2:1002x1 ");
    EXPECT_EQ(slots(at(3)), "1:21100x1 1:21103x2 ");
    EXPECT_EQ(at(4)->getRoleName(), "last");
    // A row has two slots, 0 and 1. An index beyond them gives null, unlike an empty slot.
    EXPECT_EQ(at(4)->getRewardByIndex(2), nullptr);
}

TEST_F(RankMatchTest, RefreshReplacesOnlyTheRows) {
    QZ_PowerMatchManager* power = QZ_PowerMatchManager::getInstance();
    WireFrame f(11965);
    f.u32(10).u32(20).u16(1);
    Block a;
    a.coin = 9;
    row(f, 777, a);
    push(f);
    ASSERT_EQ(power->getArray()->count(), 1u);
    EXPECT_EQ(static_cast<QZ_PowerMatchUnit*>(power->getArray()->objectAtIndex(0))->getRoleFightPower(), 777u);
    // The refresh reply has no times in front, just the row count. Zero rows must empty the list
    // and leave the stop and end of the open reply as they were.
    push(WireFrame(11968).u16(0));
    EXPECT_EQ(power->getArray()->count(), 0u);
    EXPECT_EQ(power->getStopTime(), 10u);
    EXPECT_EQ(power->getEndTime(), 20u);
    // The two managers send different requests, so one call on each must show up once under its
    // own number.
    power->cs_activity_fightpowerRank_refresh();
    QZ_LevelMatchManager::getInstance()->cs_activity_levelRank_refresh();
    EXPECT_EQ(wire().sentCount(11967), 1u);
    EXPECT_EQ(wire().sentCount(11962), 1u);
}

}  // namespace
}  // namespace activitytest
