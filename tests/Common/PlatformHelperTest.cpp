/*
 * Checks what the platform helper asks of the Java shell, by class, method and arguments, with a
 * recording shell and a clock the test sets in place of the real ones. The later tests leave the
 * game and come back, and read the scheduled or cancelled tips from the shell's transcript. What
 * gets scheduled depends on singletons and stored settings: role counters, gift start times, the
 * server time and the "isGameInitOver" flag. These have to be set before the game is left.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "Common/PlatformHelper.h"
#include "Common/SocketClient.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_NotificationManager.h"
#include "engine/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/ShellHarness.h"

using platform::ShellValue;

namespace {

// 2023-11-15 00:00:00 in Asia/Shanghai, the time zone every test program pins.
const time_t kMidnight = 1699977600;

// The day counts from kMidnight's date: at(7, 30, 1) is 1699977600 + 86400 + 27000 = 1700091000,
// half past seven the next morning.
time_t at(int hour, int minute, int day = 0) { return kMidnight + day * 86400 + hour * 3600 + minute * 60; }

class PlatformHelperTest : public ::testing::Test {
protected:
    // Role counters, queued tips and the server time live in singletons and would carry over into
    // the next test. They go while the shell and log members still exist, since TearDown runs
    // before the fixture's members are destroyed.
    void TearDown() override {
        QZ_RoleData::destroyInstance();
        QZ_NotificationManager::destroyInstance();
        QZ_MoneyEevntManager::destroyInstance();
        SocketClient::destroyInstance();
    }
    testsupport::ShellHarness m_h;
    testsupport::LogCapture m_log;
};

// Counting the answers shows that nothing is cached: the second call gets "1.0.2", and
// m_strVersion holds the latest answer.
TEST_F(PlatformHelperTest, TextGettersAskTheShellAtEveryCall) {
    int n = 0;
    m_h.shell().answerWith("JavaToCppHelper", "getVersion",
                           [&n](const platform::ShellCall&) { return ShellValue::string("1.0." + std::to_string(++n)); });
    EXPECT_EQ(PlatformHelper::getVervion(), "1.0.1");
    EXPECT_EQ(PlatformHelper::getVervion(), "1.0.2");
    EXPECT_EQ(PlatformHelper::m_strVersion, "1.0.2");
    m_h.shell().answer("JavaToCppHelper", "getDevID", ShellValue::string("dev-7"));
    EXPECT_EQ(PlatformHelper::getUniString(), "dev-7");
    PlatformHelper::getProjectID();
    PlatformHelper::getProjectName();
    EXPECT_EQ(m_h.shell().transcript(),
              "JavaToCppHelper.getVersion()\nJavaToCppHelper.getVersion()\nJavaToCppHelper.getDevID()\n"
              "JavaToCppHelper.getProjectID()\nJavaToCppHelper.getProductName()\n");
}

// Creating a file sends the folder part of the path; "a.png" has no folder, so it returns false
// without a shell call. The delay of a tip loses its fraction, 99.9 becoming 99.
TEST_F(PlatformHelperTest, ShellCallsCarryTheirArguments) {
    m_h.shell().answer("JavaToCppHelper", "createfile", ShellValue::boolean(true));
    EXPECT_TRUE(PlatformHelper::createFileWithPath("/data/w/Res/ui/a.png"));
    EXPECT_FALSE(PlatformHelper::createFileWithPath("a.png"));
    PlatformHelper::setLockSceen(true);
    PlatformHelper::setLockSceen(false);
    PlatformHelper::goUpdate("http://x/apk");
    PlatformHelper::playVideo();
    PlatformHelper::cancelLocalTips("role_hulao");
    PlatformHelper::removeAllMessage();
    EXPECT_EQ(PlatformHelper::setLocalTips("t", 99.9f, "n"), 1);
    EXPECT_EQ(m_h.shell().transcript(),
              "JavaToCppHelper.createfile(\"/data/w/Res/ui\")\n"
              "WeiboManager.lockSceen(1)\nWeiboManager.lockSceen(0)\n"
              "JavaToCppHelper.update(\"http://x/apk\")\nJavaToCppHelper.playVideo()\n"
              "PushMessageManager.cancelMessage(\"role_hulao\")\nPushMessageManager.removeAllMessage()\n"
              "PushMessageManager.pushMessage(\"t\", 99, \"n\")\n");
}

// The cases sit on the edges of the ranges: U+036E passes and U+036F does not, U+FFEF passes and
// U+FFF0 does not. Malformed UTF-8, such as a lone lead byte, an overlong form or a surrogate, is
// refused too, while empty text passes.
TEST_F(PlatformHelperTest, SafeContentAllowsOnlyItsRanges) {
    struct Case {
        const char* text;
        bool safe;
    } cases[] = {
        {"", true},           {"曹操刘备", true},         {"Hello, world 123", true}, {"！（）：", true},
        {"e\xCC\x81", true},  {"\xCD\xAE", true},         {"\xCD\xAF", false},        {"Привет", false},
        {"かな", false},      {"한국", false},            {"\xF0\x9F\x98\x80", false}, {"\xFF\xFE", false},
        {"\xC3", false},      {"\xE2\x80\x94", true},     {"\xEF\xBF\xAF", true},     {"\xEF\xBF\xB0", false},
        {"\xC0\xAF", false},  {"\xED\xA0\x80", false},    {"\xEF\xBF\xBD", false},
    };
    for (const Case& c : cases) EXPECT_EQ(PlatformHelper::safeContentChect(c.text), c.safe) << c.text;
}

// The firing instant as the rule computes it: now and the delay summed in single precision.
time_t fireInstant(time_t now, float delay) { return static_cast<time_t>(static_cast<float>(now) + delay); }

int localHour(time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_hour;
}

// The hour in which the tip fires decides, not the hour of the call: 23 and 7 are dropped with
// result 0, 22 and 8 go out with 1. The assertion on localHour makes sure that float rounding has
// not moved a case into another hour.
TEST_F(PlatformHelperTest, NightMuteDropsTipsFiringAfter2259AndBefore0800) {
    const time_t now = 1700000000;  // 06:13:20, a multiple of 128 so the float sum is easy to follow
    m_h.clock().setWallStart(static_cast<double>(now));
    QZ_RoleData::getInstance()->setisPushNightMute(true);
    struct Case {
        time_t target;
        int hour;
        int result;
    } cases[] = {{at(23, 30), 23, 0}, {at(7, 30, 1), 7, 0}, {at(22, 30), 22, 1}, {at(8, 30, 1), 8, 1}};
    for (const Case& c : cases) {
        float delay = static_cast<float>(c.target - now);
        ASSERT_EQ(localHour(fireInstant(now, delay)), c.hour);
        EXPECT_EQ(PlatformHelper::setLocalTips("tip", delay, "n"), c.result) << c.hour;
    }
    EXPECT_EQ(m_h.shell().count("pushMessage"), 2u);

    // Due at 22:59:30; the single-precision sum rounds to a multiple of 128 s, 23:00:16.
    float delay = static_cast<float>(at(22, 59) + 30 - now);
    // The exact sum 1700060370 lies between the floats 1700060288 and 1700060416; the second is
    // nearer, so a tip due before 23:00 counts as a night one.
    ASSERT_EQ(fireInstant(now, delay), at(23, 0) + 16);
    EXPECT_EQ(PlatformHelper::setLocalTips("tip", delay, "n"), 0);

    QZ_RoleData::getInstance()->setisPushNightMute(false);
    EXPECT_EQ(PlatformHelper::setLocalTips("tip", delay, "n"), 1);
}

class EnterBackgroundTest : public PlatformHelperTest {
protected:
    // The starting state is a loaded game with both counters full and a level below the limit of
    // 30, so each test changes just what it is about. Counter times are measured against the
    // server time of 1000000, gift times against the wall clock that leaveAt sets.
    void SetUp() override {
        engine::SettingsStore::getInstance()->setBoolForKey("isGameInitOver", true);
        engine::SettingsStore::getInstance()->setBoolForKey("adventure", true);
        SocketClient::getInstance()->getHeartBit()->setServerTime(1000000);
        QZ_RoleData* role = QZ_RoleData::getInstance();
        role->setEnergy(10);
        role->setEnergyMax(10);
        role->setDiscoveryTimes(5);
        role->setDiscoveryTimesMax(5);
        role->setLevel(1);
        role->setRoleHulaoLimit(30);
        QZ_MoneyEevntManager::getInstance()->getEventEnergyByIndex(0)->setStartTime(static_cast<uint32_t>(at(12, 0)));
        QZ_MoneyEevntManager::getInstance()->getEventEnergyByIndex(1)->setStartTime(static_cast<uint32_t>(at(18, 0)));
    }
    // The transcript is cleared after the clock is set and before leaving, so call indexes in the
    // tests start at this departure.
    void leaveAt(time_t now) {
        m_h.clock().setWallStart(static_cast<double>(now));
        m_h.shell().clear();
        PlatformHelper::EnterBackGroud();
    }
};

TEST_F(EnterBackgroundTest, NothingHappensBeforeTheGameHasLoaded) {
    engine::SettingsStore::getInstance()->setBoolForKey("isGameInitOver", false);
    leaveAt(at(11, 40));
    EXPECT_EQ(m_h.shell().transcript(), "");
}

// A full energy counter cancels its tip in the shell, while the exploration tip is dropped from
// the notification manager with no shell call. The expected gift delays are (12 - 11) * 3600 =
// 3600 and (18 - 11) * 3600 = 25200; the 40 minutes of the leaving time do not enter them.
TEST_F(EnterBackgroundTest, FullCountersCancelTheirTipsAndGiftsAreScheduled) {
    QZ_NotificationManager::getInstence()->setLocalTips("old", 100, "role_discovry_full", 0);
    leaveAt(at(11, 40));
    EXPECT_TRUE(QZ_NotificationManager::getInstence()->tips().empty());
    EXPECT_EQ(m_h.shell().transcript(),
              "PushMessageManager.cancelMessage(\"role_energy_full\")\n"
              "PushMessageManager.pushMessage(\"主公，神医华佗刚刚云游到我中军大帐，带来体力神丹，赶快回来领取吧！\", "
              "3600, \"role_get_energy_noon\")\n"
              "PushMessageManager.pushMessage(\"主公，神医华佗刚刚云游到我中军大帐，带来体力神丹，赶快回来领取吧！\", "
              "25200, \"role_get_energy_evening\")\n");
}

TEST_F(EnterBackgroundTest, CountersShortOfTheirMaximumScheduleTheFullTips) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    role->setEnergy(7);
    role->setNextEnergyTime(1000000 + 100);  // 100 s, then two more points of 1800 s
    role->setDiscoveryTimes(4);
    role->setNextDscvTime(1000000 + 50);
    leaveAt(at(13, 0));
    auto calls = m_h.shell().calls();
    ASSERT_GE(calls.size(), 1u);
    EXPECT_EQ(calls[0].line(), "PushMessageManager.pushMessage(\"主公，您的体力已经恢复，请速速前来点兵待战。\", 3700, "
                               "\"role_energy_full\")");
    // The exploration tip goes to the notification manager, which hands it on while still due.
    EXPECT_EQ(calls.back().line(),
              "PushMessageManager.pushMessage(\"主公，您的探险次数已经恢复，可以继续发兵探险了。\", 50, "
              "\"role_discovry_full\")");
}

// One point is missing, so the counter is not full and there is nothing to cancel, yet 9 seconds
// is too short for a tip. Both calls would carry the key, so its absence rules out either.
TEST_F(EnterBackgroundTest, EnergyDueWithinNineSecondsSchedulesAndCancelsNothing) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    role->setEnergy(9);
    role->setNextEnergyTime(1000000 + 9);
    leaveAt(at(13, 0));
    EXPECT_EQ(m_h.shell().transcript().find("role_energy_full"), std::string::npos);
}

// Level 30 meets the limit of 30, which puts the assault tip at index 1, between the energy cancel
// and the noon gift. At 12:05 the hour has already come, so both noon tips wait a full day, 86400
// s.
TEST_F(EnterBackgroundTest, TheAlliedAssaultTipAimsAtNoonOrTheSameTimeTomorrow) {
    QZ_RoleData::getInstance()->setLevel(30);
    leaveAt(at(11, 40));
    EXPECT_EQ(m_h.shell().calls()[1].args[1], "3600");
    leaveAt(at(12, 5));
    EXPECT_EQ(m_h.shell().calls()[1].args[1], "86400");
    EXPECT_EQ(m_h.shell().calls()[1].args[2], "\"role_hulao\"");
    // After noon the noon gift moves to tomorrow at its own hour.
    EXPECT_EQ(m_h.shell().calls()[2].args[1], std::to_string(at(12, 5, 1) - at(12, 5)));
}

// One line for two returns: the second, with the flag off, adds no call.
TEST_F(EnterBackgroundTest, ComingBackClearsTheTipsOnceTheGameHasLoaded) {
    PlatformHelper::EnterFront();
    engine::SettingsStore::getInstance()->setBoolForKey("isGameInitOver", false);
    PlatformHelper::EnterFront();
    EXPECT_EQ(m_h.shell().transcript(), "PushMessageManager.removeAllMessage()\n");
}

}  // namespace
