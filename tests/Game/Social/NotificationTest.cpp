// The reminder queue: whole-second delays, what the move to the background schedules or drops,
// one tip per name, and the cancel by name when the player enters the game.
#include <gtest/gtest.h>

#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_NotificationManager.h"
#include "engine/SettingsStore.h"
#include "support/ShellHarness.h"

namespace {

// The clock and the platform's push calls both come from the harness, so a test lets time pass by
// moving that clock and reads what was scheduled as text.
class NotificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_h.clock().setWallStart(1700000000.0);
        // Tips of type 0 are scheduled only while this setting is on, so each test starts with it
        // on.
        engine::SettingsStore::getInstance()->setBoolForKey("adventure", true);
    }
    // The hand-over reads the role (its night mute), which it makes on first use: dropped here so
    // that it does not outlive the test into the next fixture's count of live objects.
    void TearDown() override {
        QZ_NotificationManager::destroyInstance();
        QZ_RoleData::destroyInstance();
    }
    QZ_NotificationManager* tips() { return QZ_NotificationManager::getInstence(); }
    std::string handOver(double after) {
        m_h.clock().advance(after);
        // Cleared just before the hand-over, so the transcript holds only what this call
        // scheduled.
        m_h.shell().clear();
        tips()->loadTips();
        return m_h.shell().transcript();
    }
    testsupport::ShellHarness m_h;
};

TEST_F(NotificationTest, DelayIsTruncatedToWholeSeconds) {
    EXPECT_TRUE(tips()->setLocalTips("m", 30.9f, "a", 0));
    ASSERT_EQ(tips()->tips().size(), 1u);
    // 30.9 is cut to 30, not rounded to 31.
    EXPECT_EQ(tips()->tips()[0]->getTime(), 30);
    EXPECT_EQ(tips()->tips()[0]->getRecordTime(), 1700000000);
    EXPECT_STREQ(tips()->tips()[0]->getMessage(), "m");
}

TEST_F(NotificationTest, HandOverSchedulesWhatIsLeftAndDropsWhatIsDue) {
    struct Case {
        double after;
        const char* transcript;
        size_t left;
    };
    // After 20 of 60 seconds the tip is scheduled with the 40 that are left and stays queued. At
    // exactly 60 nothing is left, so it counts as due and goes without a message.
    const Case cases[] = {
        {20, "PushMessageManager.pushMessage(\"m\", 40, \"a\")\n", 1},
        {60, "", 0},
        {90, "", 0},
    };
    for (const Case& c : cases) {
        // A fresh manager for each case: the tip kept by the first one would make the queue refuse
        // the same name in the next.
        QZ_NotificationManager::destroyInstance();
        tips()->setLocalTips("m", 60, "a", 0);
        EXPECT_EQ(handOver(c.after), c.transcript) << c.after;
        EXPECT_EQ(tips()->tips().size(), c.left) << c.after;
    }
}

TEST_F(NotificationTest, AdventureOffOrAnotherTypeSchedulesNothingButStillDrops) {
    tips()->setLocalTips("kept", 100, "k", 1);
    tips()->setLocalTips("due", 10, "d", 1);
    // Neither tip is scheduled, being of type 1, but the one of 10 seconds is past due after 20
    // and leaves the queue.
    EXPECT_EQ(handOver(20), "");
    ASSERT_EQ(tips()->tips().size(), 1u);
    EXPECT_STREQ(tips()->tips()[0]->getMessageName(), "k");
    engine::SettingsStore::getInstance()->setBoolForKey("adventure", false);
    tips()->setLocalTips("zero", 50, "z", 0);
    tips()->setLocalTips("due0", 5, "y", 0);
    // Ten seconds on, "k" has 100 - 30 = 70 left and "z" has 40, while "y" ran out at 5.
    EXPECT_EQ(handOver(10), "");
    EXPECT_EQ(tips()->tips().size(), 2u) << "the due tip of type 0 went";
}

TEST_F(NotificationTest, ANameIsQueuedOnceAndRemovalCancelsEachByName) {
    EXPECT_TRUE(tips()->setLocalTips("first", 100, "role_discovry_full", 0));
    // The second tip is refused, and it changes neither the message nor the delay of the first.
    EXPECT_FALSE(tips()->setLocalTips("second", 5, "role_discovry_full", 0));
    ASSERT_EQ(tips()->tips().size(), 1u);
    EXPECT_STREQ(tips()->tips()[0]->getMessage(), "first");
    EXPECT_EQ(tips()->tips()[0]->getTime(), 100);
    tips()->setLocalTips("b", 100, "b", 0);
    tips()->removeTipsByName("none");
    EXPECT_EQ(tips()->tips().size(), 2u);
    m_h.shell().clear();
    tips()->removeTips();
    // One cancel for each queued tip, in the order they were added.
    EXPECT_EQ(m_h.shell().transcript(),
              "PushMessageManager.cancelMessage(\"role_discovry_full\")\nPushMessageManager.cancelMessage(\"b\")\n");
    EXPECT_TRUE(tips()->tips().empty());
    tips()->setLocalTips("c", 100, "c", 0);
    tips()->removeTipsByName("c");
    EXPECT_TRUE(tips()->tips().empty());
}

}  // namespace
