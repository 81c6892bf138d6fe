/*
 * Steps frames by hand with a chosen dt and compares the calls the scheduler makes with an
 * expected transcript. Ticker targets write their name and the dt they receive into a shared
 * Transcript, so one string shows both order and amounts, and take() also empties it for the next
 * check. Targets are made with new and belong to the test, which removes their timers before
 * releasing them, except where early release is the subject. The cases cover timing, changes to
 * the schedule during a pass, the order of targets, pausing, time scale and function timers.
 */
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/actions/MoveBy.h"
#include "EngineProbes.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace engine;
using probes::Ticker;
using probes::Transcript;

namespace {

// One row of the timing table. The name appears only in failure messages; the test's own name uses
// the row index, because these names contain spaces. The repeat value counts the calls after the
// first one.
struct TimingCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    double dt;
    int frames;
    const char* expected;  // "frame:received dt" of every call
};

class SchedulerTimingTest : public testsupport::EngineFixture, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(SchedulerTimingTest, CallsFollowIntervalRepeatAndDelay) {
    const TimingCase& c = GetParam();
    Transcript t;
    int frame = 0;
    Scheduler* s = Director::getInstance()->getScheduler();
    // A scheduler target has to be a Ref. The recorder holds pointers to the test's locals, so it
    // must not be called after the test body ends.
    struct Recorder : Ref {
        Transcript* t;
        int* frame;
        void tick(float dt) { t->add(formatString("%d:%g", *frame, dt)); }
    };
    Recorder* rec = new Recorder();
    rec->t = &t;
    rec->frame = &frame;
    s->scheduleSelector(schedule_selector(Recorder::tick), rec, c.interval, c.repeat, c.delay, false);
    frames().setDt(c.dt);
    // The loop counts in the variable the recorder points to, so each entry carries the frame in
    // which the call came. Counting starts at 1.
    for (frame = 1; frame <= c.frames; ++frame) step();
    EXPECT_EQ(t.text, c.expected) << c.name;
    s->unscheduleAllForTarget(rec);
    rec->release();
}

// In the overshoot row, four frames of 0.3 reach 1.2 and the count restarts at 0, so the next call
// is in frame 8; carrying the extra 0.2 would bring it to frame 7. In the delay row the first call
// comes at 1.0, frame 4, and the second 0.5 later, frame 6. The sixtieths row needs the interval
// to count as reached even if rounding leaves the sum a hair short.
INSTANTIATE_TEST_SUITE_P(
    Table, SchedulerTimingTest,
    ::testing::Values(TimingCase{"per-frame timer gets the frame dt", 0.0f, kRepeatForever, 0.0f, 0.25, 3,
                                 "1:0.25 2:0.25 3:0.25"},
                      TimingCase{"interval reached exactly", 1.0f, kRepeatForever, 0.0f, 0.25, 8, "4:1 8:1"},
                      TimingCase{"overshoot is passed and not carried", 1.0f, kRepeatForever, 0.0f, 0.3, 8,
                                 "4:1.2 8:1.2"},
                      TimingCase{"interval shorter than dt: once a frame", 0.5f, kRepeatForever, 0.0f, 1.0, 3,
                                 "1:1 2:1 3:1"},
                      TimingCase{"repeat 2 means 3 calls", 0.5f, 2, 0.0f, 0.25, 10, "2:0.5 4:0.5 6:0.5"},
                      TimingCase{"delay before the first call, then the interval", 0.5f, 1, 1.0f, 0.25, 10,
                                 "4:1 6:0.5"},
                      TimingCase{"once after a delay", 0.0f, 0, 0.5f, 0.25, 6, "2:0.5"},
                      TimingCase{"repeat 0 without delay: next frame", 0.0f, 0, 0.0f, 0.25, 3, "1:0.25"},
                      TimingCase{"sixtieths add up to the interval", 1.0f, kRepeatForever, 0.0f, 1.0 / 60.0, 120,
                                 "60:1 120:1"}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return "case" + std::to_string(info.index); });

class SchedulerTest : public testsupport::EngineFixture {
protected:
    Scheduler* sched() { return Director::getInstance()->getScheduler(); }
};

TEST_F(SchedulerTest, RescheduleOnlyChangesTheInterval) {
    testsupport::LogCapture log;
    Transcript t;
    Ticker* a = new Ticker(&t, "a");
    frames().setDt(0.25);
    sched()->scheduleSelector(schedule_selector(Ticker::tick), a, 1.0f, false);
    step(2);  // 0.5 accumulated
    // Scheduling the same selector again changes the existing timer and keeps its 0.5 of elapsed
    // time. The next frame therefore delivers 0.5 + 0.25 = 0.75, and after that the count starts
    // from zero with the new interval.
    sched()->scheduleSelector(schedule_selector(Ticker::tick), a, 0.5f, false);
    EXPECT_TRUE(log.contains("interval changed from 1.0000 to 0.5000"));
    step(1);
    EXPECT_EQ(t.take(), "a(0.75)");
    step(2);
    EXPECT_EQ(t.take(), "a(0.5)");
    sched()->unscheduleAllForTarget(a);
    a->release();
}

TEST_F(SchedulerTest, PausedTargetWaitsUntilResumedAndKeepsItsState) {
    Transcript t;
    Ticker* a = new Ticker(&t, "a");
    frames().setDt(0.25);
    sched()->scheduleSelector(schedule_selector(Ticker::tick), a, 0.0f, true);
    // These three frames must leave no trace: after the resume the timer gets 0.25, that frame's
    // dt, and not the time spent paused.
    step(3);
    EXPECT_EQ(t.take(), "");
    EXPECT_TRUE(sched()->isTargetPaused(a));
    // A known target keeps its pause state whatever the new entry asks.
    sched()->scheduleSelector(schedule_selector(Ticker::other), a, 0.0f, false);
    step(1);
    EXPECT_EQ(t.take(), "");
    sched()->resumeTarget(a);
    step(1);
    EXPECT_EQ(t.take(), "a(0.25) a.other(0.25)");
    sched()->unscheduleAllForTarget(a);
    a->release();
}

TEST_F(SchedulerTest, CallbackMayUnscheduleItselfAndOthers) {
    Transcript t;
    Ticker* a = new Ticker(&t, "a");
    Ticker* b = new Ticker(&t, "b");
    Ticker* c = new Ticker(&t, "c");
    sched()->scheduleSelector(schedule_selector(Ticker::tick), a, 0.0f, false);
    sched()->scheduleSelector(schedule_selector(Ticker::tick), b, 0.0f, false);
    sched()->scheduleSelector(schedule_selector(Ticker::tick), c, 0.0f, false);
    frames().setDt(0.5);
    // On its second call b removes all three timers while the scheduler is still going through
    // them. c must then be skipped in that same pass, whereas a has already had its call. The
    // third frame is silent, and nothing is left to unschedule before the releases.
    b->m_onTick = [&](Ticker* self) {
        if (self->m_calls == 2) {
            sched()->unscheduleSelector(schedule_selector(Ticker::tick), self);
            sched()->unscheduleSelector(schedule_selector(Ticker::tick), c);  // later in this pass
            sched()->unscheduleSelector(schedule_selector(Ticker::tick), a);  // earlier in this pass
        }
    };
    step(3);
    EXPECT_EQ(t.take(), "a(0.5) b(0.5) c(0.5) a(0.5) b(0.5)");
    EXPECT_FALSE(sched()->isScheduled(schedule_selector(Ticker::tick), b));
    for (Ticker* x : {a, b, c}) x->release();
}

TEST_F(SchedulerTest, TimerScheduledDuringAPassFirstRunsNextFrame) {
    Transcript t;
    Ticker* a = new Ticker(&t, "a");
    Ticker* b = new Ticker(&t, "b");
    frames().setDt(0.5);
    a->m_onTick = [&](Ticker* self) {
        if (self->m_calls == 1) {
            // b is scheduled before a's second timer, yet the next frame runs a.other first:
            // timers are grouped by target, and a already has its place ahead of b.
            sched()->scheduleSelector(schedule_selector(Ticker::tick), b, 0.0f, false);
            sched()->scheduleSelector(schedule_selector(Ticker::other), a, 0.0f, false);
        }
    };
    sched()->scheduleSelector(schedule_selector(Ticker::tick), a, 0.0f, false);
    step(1);
    EXPECT_EQ(t.take(), "a(0.5)");
    step(1);
    EXPECT_EQ(t.take(), "a(0.5) a.other(0.5) b(0.5)");
    sched()->unscheduleAllForTarget(a);
    sched()->unscheduleAllForTarget(b);
    a->release();
    b->release();
}

// A target whose timers were all unscheduled loses its place in the timer order and goes last when
// it is scheduled again, between passes or inside one; a target that keeps a timer keeps its place.
TEST_F(SchedulerTest, ATargetThatLostAllItsTimersGoesLastWhenScheduledAgain) {
    Transcript t;
    Ticker* a = new Ticker(&t, "a");
    Ticker* b = new Ticker(&t, "b");
    Ticker* c = new Ticker(&t, "c");
    frames().setDt(0.5);
    for (Ticker* x : {a, b, c}) sched()->scheduleSelector(schedule_selector(Ticker::tick), x, 0.0f, false);
    // Removing its only timer costs a its place, so scheduling it again puts it behind b and c.
    sched()->unscheduleSelector(schedule_selector(Ticker::tick), a);
    sched()->scheduleSelector(schedule_selector(Ticker::tick), a, 0.0f, false);
    step(1);
    EXPECT_EQ(t.take(), "b(0.5) c(0.5) a(0.5)") << "between passes";
    // The order of these two calls matters: b gives up its last timer before asking for another,
    // so it moves to the end. The callback for c below does it the other way round.
    b->m_onTick = [&](Ticker* self) {
        sched()->unscheduleSelector(schedule_selector(Ticker::tick), self);
        sched()->scheduleSelector(schedule_selector(Ticker::other), self, 0.0f, false);
    };
    step(1);
    EXPECT_EQ(t.take(), "b(0.5) c(0.5) a(0.5)") << "b's new timer waits for the next pass";
    step(1);
    EXPECT_EQ(t.take(), "c(0.5) a(0.5) b.other(0.5)") << "inside a pass";
    // c already has this timer with the same interval, so the call adds no second one, and c still
    // runs once per frame.
    sched()->scheduleSelector(schedule_selector(Ticker::tick), c, 0.0f, false);
    c->m_onTick = [&](Ticker* self) {
        // The new timer is added while tick still exists, so c never runs out of timers and stays
        // ahead of a in the second of the two frames.
        sched()->scheduleSelector(schedule_selector(Ticker::other), self, 0.0f, false);
        sched()->unscheduleSelector(schedule_selector(Ticker::tick), self);
    };
    step(2);
    EXPECT_EQ(t.take(), "c(0.5) a(0.5) b.other(0.5) c.other(0.5) a(0.5) b.other(0.5)")
        << "a target that still had a timer when it got the new one keeps its place";
    for (Ticker* x : {a, b, c}) {
        sched()->unscheduleAllForTarget(x);
        x->release();
    }
}

TEST_F(SchedulerTest, UpdatesRunByPriorityBeforeTimersInTargetOrder) {
    Transcript t;
    Ticker* a = new Ticker(&t, "a");
    Ticker* b = new Ticker(&t, "b");
    Ticker* u1 = new Ticker(&t, "u1");
    Ticker* u2 = new Ticker(&t, "u2");
    frames().setDt(0.5);
    sched()->scheduleSelector(schedule_selector(Ticker::tick), a, 0.0f, false);
    sched()->scheduleSelector(schedule_selector(Ticker::tick), b, 0.0f, false);
    sched()->scheduleSelector(schedule_selector(Ticker::other), a, 0.0f, false);  // a's place is kept
    // Lower priority numbers run first, so u2 at -1 comes before u1 at 1 although it was added
    // later. Both come before the timers, which were scheduled earlier still.
    sched()->scheduleUpdateForTarget(u1, schedule_selector(Ticker::tick), 1, false);
    sched()->scheduleUpdateForTarget(u2, schedule_selector(Ticker::tick), -1, false);
    step(1);
    EXPECT_EQ(t.take(), "u2(0.5) u1(0.5) a(0.5) a.other(0.5) b(0.5)");
    for (Ticker* x : {a, b, u1, u2}) {
        sched()->unscheduleAllForTarget(x);
        x->release();
    }
}

TEST_F(SchedulerTest, TimeScaleMultipliesPlainTimersAndActions) {
    Transcript t;
    Ticker* a = new Ticker(&t, "a");
    frames().setDt(0.25);
    sched()->setTimeScale(2.0f);
    sched()->scheduleSelector(schedule_selector(Ticker::tick), a, 1.0f, false);
    Scene* scene = runNewScene();
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(MoveBy::create(1.0f, Point(100, 0)));
    step(1);  // first action step at t = 0; timer at 0.5 (+ the scene frame before: 0.5)
    EXPECT_FLOAT_EQ(n->getPositionX(), 0.0f);
    EXPECT_EQ(t.take(), "a(1)");
    // Each frame is worth 0.25 x 2 = 0.5 seconds. The move is at 50 after this step and finishes
    // at 100 after the next, and the two steps together bring the one-second timer to its second
    // call.
    step(1);
    EXPECT_FLOAT_EQ(n->getPositionX(), 50.0f);
    step(1);
    EXPECT_FLOAT_EQ(n->getPositionX(), 100.0f);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
    EXPECT_EQ(t.take(), "a(1)");
    sched()->unscheduleAllForTarget(a);
    a->release();
}

TEST_F(SchedulerTest, PlainTargetReleasedWhileScheduledIsDroppedWithLogLine) {
    testsupport::LogCapture log;
    Transcript t;
    Ticker* a = new Ticker(&t, "a");
    sched()->scheduleSelector(schedule_selector(Ticker::tick), a, 0.0f, false);
    // This release gives up the test's reference while the timer is still scheduled. The following
    // steps must not call the object, and the log line must come once, not once per frame.
    a->release();
    step(2);
    EXPECT_EQ(t.text, "");
    EXPECT_EQ(log.count("destroyed while scheduled"), 1);
    // A new object at any address schedules afresh.
    Ticker* b = new Ticker(&t, "b");
    sched()->scheduleSelector(schedule_selector(Ticker::tick), b, 0.0f, false);
    step(1);
    // No dt was set in this test, so the value is the default sixtieth of a second, printed with
    // six significant digits.
    EXPECT_EQ(t.take(), "b(0.0166667)");
    sched()->unscheduleAllForTarget(b);
    b->release();
}

TEST_F(SchedulerTest, FunctionTimersUseKeysAndUpdateCallbacks) {
    Transcript t;
    Ticker* owner = new Ticker(&t, "o");
    frames().setDt(0.5);
    // A function has no selector to identify it, so the key together with the owner names the
    // timer in isScheduled and unschedule. The function refers to the test's transcript and must
    // be removed before that goes away.
    sched()->schedule([&](float dt) { t.add(formatString("k(%g)", dt)); }, owner, "k", 0.0f, kRepeatForever, 0.0f,
                      false);
    sched()->scheduleUpdate([&](float) { t.add("u"); }, owner, 0, false);
    EXPECT_TRUE(sched()->isScheduled("k", owner));
    EXPECT_TRUE(sched()->hasUpdate(owner));
    step(1);
    // The update callback runs first although it was added after the keyed timer.
    EXPECT_EQ(t.take(), "u k(0.5)");
    sched()->unschedule("k", owner);
    sched()->unscheduleUpdateForTarget(owner);
    step(1);
    EXPECT_EQ(t.take(), "");
    owner->release();
}

TEST_F(SchedulerTest, UnscheduleAllKeepsTheActionManager) {
    Scene* scene = runNewScene();
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(MoveBy::create(0.0f, Point(10, 0)));
    // Actions are driven by the scheduler too. If this call also dropped the action manager's own
    // update, the zero-length move would never be applied and the node would stay at 0.
    sched()->unscheduleAll();
    step(1);
    EXPECT_FLOAT_EQ(n->getPositionX(), 10.0f);
}

}  // namespace
