// The divining data's replies (139xx): what each stores, the first-entry flag, the daily task.
#include <gtest/gtest.h>

#include "DungeonFixture.h"
#include "Game/Dungeon/QZ_DiviningData.h"

namespace dungeontest {
namespace {

// Checks which fields each 139xx reply writes into the QZ_DiviningData singleton and what the
// requests carry. Replies open with a result byte, and most store their values when it is 1. The
// raid reply instead counts for the daily task, type 24, on any result but 0. The tests send an
// accepted reply first where needed, so that a refused or cut one has known values to leave alone.
class DiviningDataTest : public DungeonTest {
protected:
    void SetUp() override {
        DungeonTest::SetUp();
        data();  // registered at login, before any reply
    }
    static QZ_DiviningData* data() { return QZ_DiviningData::getInstance(); }
    // An accepted info reply: limit 5, used 2, state 1, alter limit 3, alters 1, then cost 40,
    // star soul 12 and total 900 in 32 bits. The seen byte is the one part that varies, and the
    // automatic alter cost 77 comes after it.
    testsupport::WireFrame info(uint8_t seen) {
        return wire().reply(13902).u8(1).u8(5).u8(2).u8(1).u8(3).u8(1).u32(40).u32(12).u32(900).u8(seen).u32(77);
    }
};

TEST_F(DiviningDataTest, InfoStoresEveryFieldAndOnlySeenOneClearsFirstIn) {
    EXPECT_TRUE(data()->getFirstIn());
    deliver(info(0));
    EXPECT_EQ(data()->getAugurTimesLimit(), 5);
    EXPECT_EQ(data()->getAugurTimes(), 2);
    EXPECT_EQ(data()->getAugurState(), 1);
    EXPECT_EQ(data()->getAlterTimesLimit(), 3);
    EXPECT_EQ(data()->getAlterTimes(), 1);
    EXPECT_EQ(data()->getAlterCost(), 40);
    EXPECT_EQ(data()->getStarSoul(), 12);
    EXPECT_EQ(data()->getStarSoulTotal(), 900);
    EXPECT_EQ(data()->getAutoAlterCost(), 77u);
    EXPECT_TRUE(data()->getFirstIn());
    deliver(info(1));
    EXPECT_FALSE(data()->getFirstIn());
    // A seen value of 2 turns the flag back on, so it is recomputed from every full reply and is
    // false for 1 alone.
    deliver(info(2));
    EXPECT_TRUE(data()->getFirstIn());
    EXPECT_TRUE(m_log.contains("meg data 13902"));
}

TEST_F(DiviningDataTest, InfoWithAnotherResultOrCutKeepsWhatItDidNotRead) {
    deliver(info(1));
    // With result 2 the whole body is skipped; its seen byte of 0 would otherwise have set the
    // first-entry flag again.
    deliver(wire().reply(13902).u8(2).u8(9).u8(9).u8(9).u8(9).u8(9).u32(1).u32(1).u32(1).u8(0).u32(1));
    EXPECT_EQ(data()->getAugurTimesLimit(), 5);
    EXPECT_FALSE(data()->getFirstIn());
    // Two of the cost's four bytes arrive, so it stays 40. The bytes before it are stored, and the
    // flag behind the cut keeps its value.
    deliver(wire().reply(13902).u8(1).u8(6).u8(4).u8(0).u8(3).u8(2).u16(0));  // cut in the alter cost
    EXPECT_EQ(data()->getAugurTimesLimit(), 6);
    EXPECT_EQ(data()->getAlterTimes(), 2);
    EXPECT_EQ(data()->getAlterCost(), 40);
    EXPECT_FALSE(data()->getFirstIn());
}

TEST_F(DiviningDataTest, StartAlterCollectStoreOnlyOnResultOne) {
    deliver(info(1));
    deliver(wire().reply(13904).u8(1).u32(30));
    EXPECT_EQ(data()->getStarSoul(), 30);
    deliver(wire().reply(13904).u8(0).u32(31));
    EXPECT_EQ(data()->getStarSoul(), 30);
    deliver(wire().reply(13906).u8(2).u32(99).u32(150));
    EXPECT_EQ(data()->getStarSoul(), 30);
    deliver(wire().reply(13906).u8(1).u32(45).u32(150));
    EXPECT_EQ(data()->getStarSoul(), 45);
    deliver(wire().reply(13908).u8(0).u32(5));
    EXPECT_EQ(data()->getStarSoulTotal(), 900);
    // Accepted starts and alters have gone by without counting for the task, and so has the
    // refused collect; the accepted collect below adds 1.
    EXPECT_FALSE(m_log.contains("addTime type=24"));
    deliver(wire().reply(13908).u8(1).u32(945));
    EXPECT_EQ(data()->getStarSoulTotal(), 945);
    EXPECT_TRUE(m_log.contains("addTime type=24 amount=1"));
}

TEST_F(DiviningDataTest, RaidsCountFiveForTheTaskOnAnyNonZeroResult) {
    deliver(wire().reply(13910).u8(0).u32(120));
    EXPECT_FALSE(m_log.contains("addTime type=24"));
    // Result 3 is neither 0 nor 1 and still adds 5.
    deliver(wire().reply(13910).u8(3).u32(120));
    EXPECT_TRUE(m_log.contains("addTime type=24 amount=5"));
}

TEST_F(DiviningDataTest, RequestsCarryTheirModeOrNoFields) {
    data()->cs_augur_info(true);
    data()->cs_augur_info(false);
    ASSERT_EQ(wire().sent(13901).size(), 2u);
    // True is sent as mode 2 and false as mode 1, in a single byte.
    EXPECT_EQ(wire().sent(13901)[0].body, std::vector<uint8_t>{2});
    EXPECT_EQ(wire().sent(13901)[1].body, std::vector<uint8_t>{1});
    data()->cs_augur_start();
    data()->cs_augur_alter();
    data()->cs_augur_collect();
    data()->cs_augur_raids();
    for (uint16_t n : {13903, 13905, 13907, 13909}) {
        ASSERT_EQ(wire().sentCount(n), 1u) << n;
        EXPECT_TRUE(wire().lastSent(n)->body.empty()) << n;
    }
}

}  // namespace
}  // namespace dungeontest
