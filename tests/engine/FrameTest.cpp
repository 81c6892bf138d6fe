/*
 * Pins down the order of work inside one frame and what it means for objects that are scheduled,
 * detached or released along the way. The queue runs first, then actions, updates and timers, then
 * the scene change and the drawing, and at the end the autorelease pool is emptied. The tests
 * observe this through a shared transcript, through a frame number that their callbacks read, or
 * through a node's position and tick count. Many of them depend on the exact number of steps, so
 * adding or removing one shifts the expected values.
 */
#include <gtest/gtest.h>

#include "engine/Actions.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scheduler.h"
#include "EngineProbes.h"
#include "support/EngineFixture.h"

using namespace engine;
using probes::HookNode;
using probes::HookScene;
using probes::Transcript;

namespace {

class FrameTest : public testsupport::EngineFixture {
protected:
    Transcript t;  // outlives TearDown, where running probes still record
};

// Both pointers start without a value and the destructor uses them, so they must be set before the
// object can be freed.
struct Noisy : Ref {
    Transcript* t;
    const char* name;
    ~Noisy() override { t->add(name); }
    void tick(float) { t->add("timer"); }
    void update(float) { t->add("update"); }
};

TEST_F(FrameTest, OneFrameRunsInTheFixedOrder) {
    HookScene* a = HookScene::create(&t, "A");
    Director::getInstance()->runWithScene(a);
    step();
    Node* mover = Node::create();
    a->addChild(mover);
    // Lasts ten seconds, so it is certain to be still running in the frame under test.
    mover->runAction(CustomAction::create(10.0f, [&](Node*, float) { t.add("action"); }));
    auto* plain = new Noisy();
    plain->t = &t;
    plain->name = "plain-freed";
    Scheduler* s = Director::getInstance()->getScheduler();
    s->scheduleSelector(schedule_selector(Noisy::tick), plain, 0.0f, false);
    // Scheduled after the timer, yet "update" is expected before "timer": the order comes from the
    // scheduler and not from the order of these calls.
    s->scheduleUpdateForTarget(plain, schedule_selector(Noisy::update), 0, false);
    MainThreadQueue::getInstance()->post([&] { t.add("queue"); });
    HookScene* b = HookScene::create(&t, "B");
    b->m_recordDraw = true;
    Director::getInstance()->replaceScene(b);
    auto* temp = new Noisy();
    temp->t = &t;
    temp->name = "pool";
    temp->autorelease();
    // Drops what A recorded while it was entering, so the text below belongs to one frame.
    t.take();
    step();
    // The pool object goes last, after the new scene has been drawn. The plain object is not in
    // the list because the test still holds its reference.
    EXPECT_EQ(t.take(), "queue action update timer A:exts A:exit A:cleanup B:enter B:etdf B:draw pool");
    s->unscheduleAllForTarget(plain);
    plain->release();
}

TEST_F(FrameTest, CallActionStartedInsideATimerRunsAtTheNextFrame) {
    Scene* scene = runNewScene();
    Node* n = Node::create();
    scene->addChild(n);
    int frame = 0, calledAt = 0;
    struct Starter : Ref {
        std::function<void()> fn;
        void tick(float) { fn(); }
    };
    auto* starter = new Starter();
    starter->fn = [&] {
        n->runAction(CallFunc::create([&] { calledAt = frame; }));
        // Makes the starter fire once. Otherwise each frame would start another action and
        // overwrite calledAt.
        Director::getInstance()->getScheduler()->unscheduleAllForTarget(starter);
    };
    Director::getInstance()->getScheduler()->scheduleSelector(schedule_selector(Starter::tick), starter, 0.0f, false);
    // The callbacks read the loop variable itself. The timer fires in frame 1, but that frame's
    // actions have already been stepped, so the new action is first reached in frame 2.
    for (frame = 1; frame <= 3; ++frame) step();
    EXPECT_EQ(calledAt, 2);
    starter->release();
}

// Plain objects that note the frame of every call of their timers and update.
struct FrameNoter : Ref {
    Transcript* t = nullptr;
    // Points at the test's own counter, so each entry shows the frame in which the call was made
    // and not the one in which it was scheduled.
    const int* frame = nullptr;
    const char* name = "";
    void tick(float) { t->add(formatString("%s.timer@%d", name, *frame)); }
    void other(float) { t->add(formatString("%s.other@%d", name, *frame)); }
    void update(float) { t->add(formatString("%s.update@%d", name, *frame)); }
};

// The queue runs before the frame's pass, yet what it schedules counts as made in that frame.
TEST_F(FrameTest, TimersAndUpdatesScheduledByAQueuedCallFirstRunInTheNextFrame) {
    int frame = 0;
    FrameNoter* n = new FrameNoter();
    n->t = &t;
    n->frame = &frame;
    n->name = "n";
    Scheduler* s = Director::getInstance()->getScheduler();
    // Equal to the interval of the second timer below, so that timer is due after exactly one full
    // frame.
    frames().setDt(1.0 / 60.0);
    for (frame = 1; frame <= 4; ++frame) step();
    // The loop above leaves frame at 5, so this call is run by the frame numbered 5.
    MainThreadQueue::getInstance()->post([&] {
        s->scheduleSelector(schedule_selector(FrameNoter::tick), n, 0.0f, false);
        s->scheduleSelector(schedule_selector(FrameNoter::other), n, 1.0f / 60.0f, false);
        s->scheduleUpdateForTarget(n, schedule_selector(FrameNoter::update), 0, false);
    });
    for (; frame <= 6; ++frame) step();
    // Everything scheduled in frame 5 runs first in frame 6, the zero-interval timer included. The
    // loop stops after frame 6, so each entry appears once.
    EXPECT_EQ(t.take(), "n.update@6 n.timer@6 n.other@6");
    s->unscheduleAllForTarget(n);
    n->release();
}

// A timer that a queued call schedules in frame 5 and that is unscheduled later in frame 5 never
// runs, whoever unschedules it.
struct QueuedUnscheduleCase {
    const char* name;
    const char* by;  // "queue", "update", "timer"
};

// Takes the engine setup and the transcript from FrameTest and adds the parameter, so every row of
// the table gets a fresh fixture.
class QueuedUnscheduleTest : public FrameTest, public ::testing::WithParamInterface<QueuedUnscheduleCase> {};

TEST_P(QueuedUnscheduleTest, ATimerScheduledAndUnscheduledInOneFrameNeverRuns) {
    const std::string by = GetParam().by;
    int frame = 0;
    Scheduler* s = Director::getInstance()->getScheduler();
    FrameNoter* a = new FrameNoter();
    FrameNoter* b = new FrameNoter();
    a->t = b->t = &t;
    a->frame = b->frame = &frame;
    a->name = "a";
    b->name = "b";
    // a comes before b in the timer order, so b's timer runs after a's new one in each pass.
    s->scheduleSelector(schedule_selector(FrameNoter::other), a, 100.0f, false);
    // At 100 seconds neither timer comes due within these few frames. They only fix the places of
    // a and b in the timer order.
    s->scheduleSelector(schedule_selector(FrameNoter::other), b, 100.0f, false);
    for (frame = 1; frame <= 4; ++frame) step();
    // Posted before the unscheduling call of the "queue" case, which therefore finds the timer
    // already there when both run in frame 5.
    MainThreadQueue::getInstance()->post([&] { s->scheduleSelector(schedule_selector(FrameNoter::tick), a, 0.0f, false); });
    // Takes an unused float so the same function can serve as an update and as a timer callback.
    auto unschedule = [s, a](float) { s->unscheduleSelector(schedule_selector(FrameNoter::tick), a); };
    // The three cases act at successive points of frame 5. In the "timer" case the pass has
    // already gone by a's new timer when b's callback removes it, so the test also relies on that
    // timer being held back until frame 6.
    if (by == "queue")
        MainThreadQueue::getInstance()->post([&] { unschedule(0.0f); });
    else if (by == "update")
        s->scheduleUpdate(unschedule, b, 0, false);
    else
        s->schedule(unschedule, b, "unschedule", 0.0f, 0, 0.0f, false);
    // Runs frames 5, 6 and 7, going past frame 6, where the timer would have fired had it
    // survived.
    for (; frame <= 7; ++frame) step();
    EXPECT_EQ(t.take(), "");
    EXPECT_FALSE(s->isScheduled(schedule_selector(FrameNoter::tick), a));
    s->unscheduleAllForTarget(a);
    s->unscheduleAllForTarget(b);
    a->release();
    b->release();
}

INSTANTIATE_TEST_SUITE_P(Table, QueuedUnscheduleTest,
                         ::testing::Values(QueuedUnscheduleCase{"ByALaterQueuedCall", "queue"},
                                           QueuedUnscheduleCase{"ByAnUpdateOfTheFrame", "update"},
                                           QueuedUnscheduleCase{"ByALaterTimerOfTheFrame", "timer"}),
                         [](const ::testing::TestParamInfo<QueuedUnscheduleCase>& info) {
                             // Becomes the last part of the test's name, so it must be unique and
                             // made of letters, digits or underscores only.
                             return std::string(info.param.name);
                         });

TEST_F(FrameTest, AutoreleasedObjectsAreFreedAtFrameEndRetainedOnesKept) {
    auto* a = new Noisy();
    a->t = &t;
    a->name = "a";
    a->autorelease();
    auto* b = new Noisy();
    b->t = &t;
    b->name = "b";
    b->autorelease();
    // Raises the count to 2. The pool takes back one at the end of the frame, and the test's own
    // reference remains.
    b->retain();
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(a));
    step();
    EXPECT_EQ(t.take(), "a");
    EXPECT_EQ(b->getReferenceCount(), 1);
    b->release();
    EXPECT_EQ(t.take(), "b");
}

struct Worker : Node {
    int ticks = 0;
    void tick(float) { ++ticks; }
};

// Returns an autoreleased node that must be added to a parent or retained before the frame ends.
// The action moves it 100 points in one second, or 25 for each quarter-second step, and both
// action and timer wait until the node is on a running scene.
Worker* busyWorker() {
    auto* w = new Worker();
    w->autorelease();
    w->runAction(MoveBy::create(1.0f, Point(100, 0)));
    w->schedule(schedule_selector(Worker::tick));
    return w;
}

TEST_F(FrameTest, DetachedWithoutCleanupKeepsActionsAndTimersPausedUntilReattached) {
    frames().setDt(0.25);
    Scene* scene = runNewScene();
    Worker* w = busyWorker();
    scene->addChild(w);
    step(2);  // t = 0, 0.25
    // The first step only starts the action at time 0, so two steps move the node by one quarter
    // while the timer has already ticked twice.
    EXPECT_FLOAT_EQ(w->getPositionX(), 25.0f);
    EXPECT_EQ(w->ticks, 2);
    // Keeps the node alive once the scene has let go of it.
    w->retain();
    w->removeFromParentAndCleanup(false);
    step(3);
    EXPECT_FLOAT_EQ(w->getPositionX(), 25.0f);
    EXPECT_EQ(w->ticks, 2);
    EXPECT_EQ(w->numberOfRunningActions(), 1u);
    scene->addChild(w);
    w->release();
    step(1);
    // The move goes on from 25 to 50. The three detached steps, 0.75 seconds, are not counted, and
    // the action does not start over.
    EXPECT_FLOAT_EQ(w->getPositionX(), 50.0f);
    EXPECT_EQ(w->ticks, 3);
}

TEST_F(FrameTest, CleanupStopsActionsAndTimersForGood) {
    frames().setDt(0.25);
    Scene* scene = runNewScene();
    Worker* w = busyWorker();
    scene->addChild(w);
    step(2);
    w->retain();
    w->removeFromParentAndCleanup(true);
    // Checked without a step in between: cleanup takes effect at once and not at the next frame.
    EXPECT_EQ(w->numberOfRunningActions(), 0u);
    EXPECT_FALSE(w->isScheduled(schedule_selector(Worker::tick)));
    scene->addChild(w);
    w->release();
    step(2);
    // Attaching the node again brings nothing back, so position and ticks stay where the first two
    // steps left them.
    EXPECT_FLOAT_EQ(w->getPositionX(), 25.0f);
    EXPECT_EQ(w->ticks, 2);
}

TEST_F(FrameTest, NodeOffTheSceneWaitsButPlainObjectsDoNot) {
    frames().setDt(0.25);
    Scene* scene = runNewScene();
    Worker* w = busyWorker();  // made off the scene
    // The node has no parent yet, so without this reference the pool would free it at the end of
    // the first frame.
    w->retain();
    auto* plain = new Worker();  // a node used as a plain object: its timer is scheduled directly
    Director::getInstance()->getScheduler()->scheduleSelector(schedule_selector(Worker::tick), plain, 0.0f, false);
    step(3);
    EXPECT_EQ(w->ticks, 0);
    EXPECT_FLOAT_EQ(w->getPositionX(), 0.0f);
    EXPECT_EQ(plain->ticks, 3);
    scene->addChild(w);
    step(2);
    EXPECT_EQ(w->ticks, 2);
    // Time spent off the scene does not count: of the two steps after attaching, the first starts
    // the action and the second moves it by 25.
    EXPECT_FLOAT_EQ(w->getPositionX(), 25.0f);
    w->release();
    plain->release();
}

TEST_F(FrameTest, DestroyingANodeUnschedulesItsWork) {
    Scene* scene = runNewScene();
    Worker* w = busyWorker();
    scene->addChild(w);
    // This frame also empties the pool, which leaves the scene as the node's only owner.
    step();
    scene->removeChild(w, false);  // no cleanup, and nobody keeps it: destroyed at once
    // If the timer had outlived the node, these frames would call tick on a destroyed object.
    step(2);
    EXPECT_EQ(Director::getInstance()->getScheduler()->isScheduled(schedule_selector(Worker::tick), w), false);
}

}  // namespace
