// The returning-player data: the info reply and its lists, the two pushes and what they ask next,
// the open and can-get-more rules.
#include <gtest/gtest.h>

#include "ActivityFixture.h"
#include "Game/Activity/QZ_OldUserReturnData.h"
#include "engine/NotificationCenter.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;

// Counts the notifications it hears. It derives from engine::Ref because the notification center
// calls back through a selector on such an object.
class Listener : public engine::Ref {
public:
    void heard(engine::Ref*) { ++count; }
    int count = 0;
};

class OldUserReturnTest : public ActivityFixture {
protected:
    void TearDown() override {
        // The listener is a member of the fixture and dies with it, while the notification center
        // is shared, so its registration has to go first. Tests that never registered it pass
        // through here too.
        engine::NotificationCenter::getInstance()->removeAllObservers(&m_listener);
        QZ_OldUserReturnData::destroyInstance();
        ActivityFixture::TearDown();
    }
    QZ_OldUserReturnData* back() { return QZ_OldUserReturnData::getInstance(); }
    // A returned player's info: VIP 3, stop 5000, end 9000, x2, 20 % off, three days, paid 600,
    // rewards of days 1 and 2 (day 2 with 50 gold), taken the ids given.
    WireFrame info(std::initializer_list<uint8_t> taken) {
        // Wire order: returned flag, VIP, stop, end, multiplier, discount, days back, amount paid,
        // then a 16-bit reward count and the rewards.
        WireFrame f(14002);
        f.u8(1).u8(3).u32(5000).u32(9000).u8(2).u8(20).u8(3).u32(600).u16(2);
        f.u8(1).u32(0).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0);
        f.u8(2).u32(0).u32(0).u32(0).u32(50).u32(0).u16(0).u16(0);
        // The taken ids follow the rewards as a 16-bit count and one byte for an id.
        f.u16(static_cast<uint16_t>(taken.size()));
        for (uint8_t id : taken) f.u8(id);
        return f;
    }
    void deliver(const WireFrame& f) {
        // Fetching the store first makes sure an instance exists when the frame arrives.
        back();
        push(f);
    }
    Listener m_listener;
};

TEST_F(OldUserReturnTest, TheInfoReplyFillsEveryFieldAndBothListsAndIsAnnouncedOnce) {
    engine::NotificationCenter::getInstance()->addObserver(&m_listener, notification_selector(Listener::heard),
                                                           QZ_OldUserReturnData::kInfoNotification);
    // The clock lies after the stop of 5000 and before the end of 9000, so the IsOpen check below
    // shows that opening depends on the end time, not the stop time.
    serverTime(8000);
    deliver(info({1}));
    QZ_OldUserReturnData* d = back();
    EXPECT_EQ(d->getIsIback(), 1);
    EXPECT_EQ(d->getBackVipLevel(), 3);
    EXPECT_EQ(d->getStopTime(), 5000);
    EXPECT_EQ(d->getEndTime(), 9000);
    EXPECT_EQ(d->getDungeonMulti(), 2);
    EXPECT_EQ(d->getGerCutoff(), 20);
    EXPECT_EQ(d->getBackDayCnt(), 3);
    EXPECT_EQ(d->getPayAmount(), 600);
    ASSERT_EQ(d->getRewards().size(), 2u);
    ASSERT_NE(d->GetRewardData(2), nullptr);
    EXPECT_EQ(d->GetRewardData(2)->reward.gold, 50u);
    // An id that is not among the rewards gives null, which callers must expect.
    EXPECT_EQ(d->GetRewardData(7), nullptr);
    EXPECT_TRUE(d->IsOpen());
    // One id is taken of three days back, so two are left to collect.
    EXPECT_TRUE(d->IsCanGetMore());
    deliver(info({1, 2, 3}));
    EXPECT_FALSE(d->IsCanGetMore()) << "three taken of three days";
    EXPECT_EQ(m_listener.count, 1) << "only the first info is announced";
}

TEST_F(OldUserReturnTest, AFlagOtherThanOneOnlyClearsReturned) {
    deliver(info({}));
    // The frame ends after the flag. With a flag of 0 nothing further is read, so the end time and
    // the rewards of the first reply must survive.
    deliver(WireFrame(14002).u8(0));
    EXPECT_EQ(back()->getIsIback(), 0);
    EXPECT_EQ(back()->getEndTime(), 9000);
    EXPECT_EQ(back()->getRewards().size(), 2u);
}

TEST_F(OldUserReturnTest, OpenNeedsAnEndTimeAheadOfTheClock) {
    serverTime(100);
    EXPECT_FALSE(back()->IsOpen()) << "end time 0";
    deliver(info({}));
    // The clock equals the end time exactly: the comparison is strict, and the end second itself
    // already counts as closed.
    serverTime(9000);
    EXPECT_FALSE(back()->IsOpen());
}

TEST_F(OldUserReturnTest, ACountBeyondTheBytesKeepsWhatFits) {
    WireFrame f(14002);
    // The count claims 60000 rewards but the bytes hold one. Reading has to stop when the frame
    // runs out and keep the complete entry, without adding empty ones.
    f.u8(1).u8(3).u32(5000).u32(9000).u8(2).u8(20).u8(3).u32(600).u16(60000);
    f.u8(4).u32(0).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0);
    deliver(f);
    ASSERT_EQ(back()->getRewards().size(), 1u);
    EXPECT_EQ(back()->getRewards()[0].rewardID, 4);
}

TEST_F(OldUserReturnTest, PushesUpdateAndAskAgain) {
    // 14006 carries only the VIP level and the amount paid.
    deliver(WireFrame(14006).u8(5).u32(1200));
    EXPECT_EQ(back()->getBackVipLevel(), 5);
    EXPECT_EQ(back()->getPayAmount(), 1200);
    EXPECT_EQ(wire().sentCount(12007), 1u) << "the box shop is asked again";
    // 14007 carries the flag and the days back. It asks for the whole info again whether the flag
    // is 1 or 0, hence the second request further down.
    deliver(WireFrame(14007).u8(1).u8(4));
    EXPECT_EQ(back()->getIsIback(), 1);
    EXPECT_EQ(back()->getBackDayCnt(), 4);
    EXPECT_EQ(wire().sentCount(14001), 1u);
    deliver(WireFrame(14007).u8(0).u8(4));
    EXPECT_EQ(back()->getIsIback(), 0);
    EXPECT_EQ(wire().sentCount(14001), 2u);
    // The request body is the reward id alone in one byte, so id 2 travels as 02.
    back()->cs_iback_get_reward(2);
    ASSERT_NE(wire().lastSent(14004), nullptr);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(14004)->body), "02");
}

}  // namespace
}  // namespace activitytest
