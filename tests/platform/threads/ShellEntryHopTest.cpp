/*
 * Checks that entry points called on shell threads are moved to the main thread. Posted work waits
 * until step() drains the queue, keeps the order in which each thread posted it, and is dropped
 * with a log line when no scene is running.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/Director.h"
#include "engine/MainThreadQueue.h"
#include "platform/ShellEntryHop.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

class ShellEntryHopTest : public testsupport::EngineFixture {
protected:
    testsupport::LogCapture m_log;
};

TEST_F(ShellEntryHopTest, EntriesFromShellThreadsRunOnTheMainThreadInArrivalOrder) {
    runNewScene();
    constexpr int kThreads = 4;
    constexpr int kEach = 50;
    std::vector<int> ran;  // touched on the main thread only
    bool allOnMain = true;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &ran, &allOnMain] {
            for (int i = 0; i < kEach; ++i)
                platform::postToMainThread("test", [t, i, &ran, &allOnMain] {
                    allOnMain = allOnMain && engine::MainThreadQueue::isMainThread();
                    // The value packs thread and index together, which works while kEach stays
                    // below 1000: thread 2, index 7 gives 2007, split again below into 2 and 7.
                    ran.push_back(t * 1000 + i);
                });
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_TRUE(ran.empty());
    step();
    ASSERT_EQ(ran.size(), static_cast<size_t>(kThreads * kEach));
    EXPECT_TRUE(allOnMain);
    std::vector<int> next(kThreads, 0);
    // Each thread has its own expected index, so order is checked within a thread while the
    // threads may interleave freely.
    for (int v : ran) EXPECT_EQ(v % 1000, next[v / 1000]++);
}

TEST_F(ShellEntryHopTest, AnEntryArrivingWithoutARunningSceneIsDroppedWithALogLine) {
    bool called = false;
    std::thread([&called] { platform::postToMainThread("MISDKManager_payFail", [&called] { called = true; }); }).join();
    step();
    EXPECT_FALSE(called);
    EXPECT_TRUE(m_log.contains("MISDKManager_payFail dropped: no running scene"));
}

}  // namespace
