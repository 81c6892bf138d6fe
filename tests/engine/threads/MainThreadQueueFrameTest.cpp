/*
 * Checks how calls posted to the main-thread queue meet the frame loop. Work posted from another
 * thread, or from inside a running call, waits in the queue, and each step() runs what was queued
 * before its drain began. Both tests start a scene and then advance frames by hand.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/Director.h"
#include "engine/MainThreadQueue.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class MainThreadQueueFrameTest : public testsupport::EngineFixture {};

TEST_F(MainThreadQueueFrameTest, CallsPostedFromAnotherThreadRunAtTheNextFrameInOrder) {
    runNewScene();
    std::vector<int> seen;
    std::atomic<bool> wrongThread{false};
    std::thread worker([&] {
        for (int i = 0; i < 50; ++i) {
            MainThreadQueue::getInstance()->post([&, i] {
                if (!MainThreadQueue::isMainThread()) wrongThread = true;
                seen.push_back(i);
            });
        }
    });
    // Joining before the step guarantees that all 50 calls are queued, so one frame must run them
    // all.
    worker.join();
    EXPECT_TRUE(seen.empty());
    step();
    ASSERT_EQ(seen.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(seen[i], i);
    EXPECT_FALSE(wrongThread);
}

TEST_F(MainThreadQueueFrameTest, CallPostedDuringTheDrainWaitsForTheFollowingFrame) {
    runNewScene();
    std::string order;
    MainThreadQueue::getInstance()->post([&] {
        order += "a";
        MainThreadQueue::getInstance()->post([&] { order += "c"; });
    });
    MainThreadQueue::getInstance()->post([&] { order += "b"; });
    step();
    EXPECT_EQ(order, "ab");
    step();
    EXPECT_EQ(order, "abc");
}

}  // namespace
