// Counts heap allocations made while frames run: the steady-state frame must make none.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scheduler.h"
#include "support/EngineFixture.h"

namespace {
// Opens the counting window. Allocations outside it, such as those of the setup and of gtest, are
// let through uncounted.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
// Runs inside the allocator, so it must not allocate itself. The atomics let allocations from
// other threads be counted as well.
void countAllocation() {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Under a sanitizer its allocator reports every malloc and operator new through a hook.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                       void (*)(const volatile void*));
namespace {
void onMalloc(const volatile void*, size_t) { countAllocation(); }
void onFree(const volatile void*) {}
const int g_hooked = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
}  // namespace
#else
void* operator new(std::size_t size) {
    countAllocation();
    // malloc(0) may return null, which would look like a failure here, so at least one byte is
    // requested.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Forwards to the single-object form, so an array allocation is counted once.
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

using namespace engine;

namespace {

struct Busy : Node {
    float total = 0;
    void tick(float dt) { total += dt; }
    void update(float dt) override { total += dt; }
};

class FrameAllocationTest : public testsupport::EngineFixture {};

TEST_F(FrameAllocationTest, SteadyStateFrameAllocatesNothing) {
    Scene* scene = runNewScene();
    Node* layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < 200; ++i) {
        auto* n = new Busy();
        n->autorelease();
        // The z order runs from -3 to 3 and repeats (i = 0 gives -3, i = 6 gives 3), so the
        // children are not added in sorted order. The tag is i.
        layer->addChild(n, i % 7 - 3, i);
        n->schedule(schedule_selector(Busy::tick));
        n->schedule(schedule_selector(Busy::tick), 0.1f);  // same selector: the interval changes
        // Only odd nodes get per-frame updates, which mixes both kinds of scheduling.
        if (i % 2) n->scheduleUpdate();
        n->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.2f, Point(5, 0)),
                                                            EaseInOut::create(MoveBy::create(0.3f, Point(-5, 0)), 2.0f),
                                                            DelayTime::create(0.1f), nullptr)));
        n->runAction(RepeatForever::create(Spawn::create(RotateBy::create(0.5f, 30.0f), FadeTo::create(0.5f, 100), nullptr)));
    }
    step(30);  // warm up: every vector has reached its size
    g_allocations = 0;
    g_counting = true;
    // The volatile pointer keeps the compiler from removing the new and delete pair. Without this
    // probe, a counter that was not hooked up would pass the test with 0.
    int* volatile probe = new int(1);
    delete probe;
    g_counting = false;
    ASSERT_EQ(g_allocations.load(), 1) << "the counter must see allocations";
    // Drops the probe's own count before the measured frames.
    g_allocations = 0;
    g_counting = true;
    step(120);
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
}

}  // namespace
