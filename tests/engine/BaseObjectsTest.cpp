#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/MainThreadQueue.h"
#include "engine/Ref.h"
#include "platform/PlatformLog.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {
struct Probe : Ref {
    explicit Probe(int* dtor) : m_dtor(dtor) {}
    ~Probe() override { ++*m_dtor; }
    int* m_dtor;
};
}  // namespace

TEST(RefTest, AutoreleasedObjectIsFreedAtPoolClearRetainedOneKept) {
    int freed = 0;
    Probe* a = new Probe(&freed);
    Probe* b = new Probe(&freed);
    a->autorelease();
    b->autorelease();
    b->retain();
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(b->getReferenceCount(), 1);
    b->release();
    EXPECT_EQ(freed, 2);
}

TEST(RefTest, WeakRefReportsDeath) {
    int freed = 0;
    Probe* a = new Probe(&freed);
    WeakRef<Probe> w(a);
    EXPECT_EQ(w.get(), a);
    a->release();
    EXPECT_FALSE(w.alive());
    EXPECT_EQ(w.get(), nullptr);
}

// A retain pairs with a release; the object goes with the last one, not before.
TEST(RefTest, FreedByTheLastReleaseOnly) {
    int freed = 0;
    Probe* a = new Probe(&freed);
    a->retain();
    a->release();
    EXPECT_EQ(freed, 0);
    a->release();
    EXPECT_EQ(freed, 1);
}

TEST(MainThreadQueueTest, CallsFromOtherThreadsRunAtNextDrainInOrder) {
    auto* q = MainThreadQueue::getInstance();
    q->clear();
    std::vector<int> seen;
    std::thread t([&] {
        for (int i = 0; i < 5; ++i) q->post([&seen, i] { seen.push_back(i); });
    });
    t.join();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(q->drain(), 5);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(MainThreadQueueTest, PostedDuringDrainRunsNextTimeAndNestedDrainIsRefused) {
    testsupport::LogCapture log;
    auto* q = MainThreadQueue::getInstance();
    q->clear();
    std::string order;
    int nested = 0;
    q->post([&] {
        order += "a";
        nested = q->drain();
        q->post([&] { order += "c"; });
    });
    q->post([&] { order += "b"; });
    q->drain();
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(nested, -1);
    EXPECT_TRUE(log.contains("nested drain refused"));
    q->drain();
    EXPECT_EQ(order, "abc");
}

TEST(MainThreadQueueTest, PostForKeepsTargetAliveUntilTheCallRan) {
    auto* q = MainThreadQueue::getInstance();
    q->clear();
    int freed = 0;
    Probe* p = new Probe(&freed);
    bool ran = false;
    q->postFor(p, [&] { ran = freed == 0; });
    p->release();
    EXPECT_EQ(freed, 0);
    q->drain();
    EXPECT_TRUE(ran);
    EXPECT_EQ(freed, 1);
}

TEST(FileUtilsTest, WritableFolderIsSearchedBeforeResources) {
    testsupport::TempDir res, writable;
    res.write("xml/a.xml", "shipped");
    res.write("hd/b.png", "hd");
    auto* fu = FileUtils::getInstance();
    fu->setResourceRoot(res.path());
    fu->setWritablePath(writable.path());
    fu->setSearchPaths({"hd", ""});
    std::string data;
    ASSERT_TRUE(fu->getContents("xml/a.xml", data));
    EXPECT_EQ(data, "shipped");
    writable.write("xml/a.xml", "downloaded");
    ASSERT_TRUE(fu->getContents("xml/a.xml", data));
    EXPECT_EQ(data, "downloaded");
    EXPECT_EQ(fu->fullPathForFilename("b.png"), res.path() + "hd/b.png");
    EXPECT_EQ(fu->fullPathForFilename("missing.png"), "missing.png");
    EXPECT_FALSE(fu->getContents("missing.png", data));
    EXPECT_EQ(fu->getWritablePath().back(), '/');
    ASSERT_TRUE(FileUtils::writeFileAtomically(writable.path() + "deep/dir/f.txt", "x"));
    EXPECT_EQ(writable.read("deep/dir/f.txt"), "x");
    FileUtils::destroyInstance();
}

// Lines below the active level reach no listener (they are not even formatted), at every source;
// with the console muted and no listener nothing is wanted at all.
TEST(LogLevelTest, LinesBelowTheLevelReachNobody) {
    {
        testsupport::LogCapture logs;
        EXPECT_TRUE(logWanted(LOG_DEBUG));
        setLogLevel(LOG_INFO);
        log("debug line %d", 1);
        platform::logPrint(LOG_DEBUG, "tag", "platform debug line");
        platform::logPrint(LOG_WARN, "tag", "platform warning line");
        EXPECT_FALSE(logWanted(LOG_DEBUG));
        setLogLevel(LOG_VERBOSE);
        log("debug line %d", 2);
        EXPECT_FALSE(logs.contains("debug line 1"));
        EXPECT_FALSE(logs.contains("platform debug line"));
        EXPECT_TRUE(logs.contains("platform warning line"));
        EXPECT_TRUE(logs.contains("debug line 2"));
    }
    bool console = consoleLogging();
    setConsoleLogging(false);
    EXPECT_FALSE(logWanted(LOG_FATAL));
    setConsoleLogging(true);
    EXPECT_TRUE(logWanted(LOG_DEBUG));
    setConsoleLogging(console);
}
