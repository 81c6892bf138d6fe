// Entry of every test program: pins the time zone and the random seed, then runs the tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

int main(int argc, char** argv) {
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    std::srand(12345);
    engine::MainThreadQueue::setMainThread();
    if (!std::getenv("QZ_TEST_LOG")) engine::setConsoleLogging(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
