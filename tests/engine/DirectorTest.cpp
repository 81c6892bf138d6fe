/*
 * Drives the Director through whole frames and checks view scaling, the scene stack, recorded
 * transitions and the stopped loop. Most scene tests build HookScenes that all write into the
 * fixture's one transcript, m_t, so the expected strings give the order of lifecycle hooks across
 * scenes. A scene change is only requested by the run, replace, push and pop calls. The following
 * step() carries it out, which is why the tests assert both before and after a step. Calling
 * take() between phases drops the entries of the setup.
 */
#include <gtest/gtest.h>

#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scheduler.h"
#include "EngineProbes.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace engine;
using probes::HookScene;
using probes::Transcript;

namespace {

class DirectorTest : public testsupport::EngineFixture {
protected:
    Director* director() { return Director::getInstance(); }
    // The scene keeps a plain pointer to m_t. As a fixture member, m_t still exists while TearDown
    // runs, so hooks that fire then have somewhere to write.
    HookScene* scene(const char* name) { return HookScene::create(&m_t, name); }
    Transcript m_t;
};

TEST_F(DirectorTest, ShowAllKeepsTheWholeDesignWithBorders) {
    GLView* view = director()->getOpenGLView();
    view->setFrameSize(1136, 640);
    view->setDesignResolutionSize(480, 320, ResolutionPolicy::ShowAll);
    EXPECT_EQ(director()->getWinSize(), Size(480, 320));
    EXPECT_FLOAT_EQ(view->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(view->getScaleY(), 2.0f);
    // The axes would allow 1136/480 = 2.37 and 640/320 = 2, and ShowAll takes the smaller. The
    // design then covers 480 * 2 = 960 pixels of the width, and the remaining 176 are split into
    // borders of 88.
    EXPECT_EQ(view->getViewPortRect(), Rect(88, 0, 960, 640));
    EXPECT_EQ(director()->getVisibleSize(), Size(480, 320));
    EXPECT_EQ(director()->getVisibleOrigin(), Point(0, 0));
    // Frame pixels (y down) to design points.
    EXPECT_EQ(director()->convertToGL(Point(88, 640)), Point(0, 0));
    // The reverse mapping adds the left border: 480 * 2 + 88 = 1048. The top of the design, y =
    // 320, is frame row 0.
    EXPECT_EQ(director()->convertToUI(Point(480, 320)), Point(1048, 0));
    view->setDesignResolutionSize(480, 320, ResolutionPolicy::NoBorder);
    EXPECT_FLOAT_EQ(view->getScaleX(), 1136.0f / 480.0f);
    EXPECT_FLOAT_EQ(director()->getVisibleSize().width, 480.0f);
    // NoBorder takes the larger scale, 2.37, so the width fits exactly and only about 270 of the
    // 320 design points remain visible in height.
    EXPECT_NEAR(director()->getVisibleSize().height, 640.0f / (1136.0f / 480.0f), 1e-3);
    view->setDesignResolutionSize(480, 320, ResolutionPolicy::ExactFit);
    EXPECT_FLOAT_EQ(view->getScaleX(), 1136.0f / 480.0f);
    // ExactFit gives each axis its own scale, so the two differ here.
    EXPECT_FLOAT_EQ(view->getScaleY(), 2.0f);
}

TEST_F(DirectorTest, ContentScaleDpiAndSettings) {
    director()->setContentScaleFactor(2.0f);
    EXPECT_EQ(director()->getWinSizeInPixels(), Size(kFrameWidth * 2, kFrameHeight * 2));
    EXPECT_EQ(Device::getDPI(), 160);
    Device::setDPI(320);
    EXPECT_EQ(Device::getDPI(), 320);
    director()->setAnimationInterval(1.0 / 30);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 30);
    director()->setDisplayStats(true);
    frames().setDt(0.1);
    runNewScene();
    step(5);
    EXPECT_TRUE(director()->isDisplayStats());
    // The rate follows from the frame time set above: 1 / 0.1 s = 10.
    EXPECT_NEAR(director()->getFrameRate(), 10.0f, 0.01f);
    // Five frames come from step(5), and one had already run before it.
    EXPECT_EQ(director()->getTotalFrames(), 6u);
}

TEST_F(DirectorTest, SceneChangeTakesEffectAfterTheSchedulerPassAndBeforeTheVisit) {
    HookScene* a = scene("A");
    director()->runWithScene(a);
    // runWithScene only notes the request, so no scene is running until the first frame.
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    step();
    EXPECT_EQ(director()->getRunningScene(), a);
    EXPECT_EQ(m_t.take(), "A:enter A:etdf");
    HookScene* b = scene("B");
    // Only B records its drawing. B:draw at the end of the expected text shows that the frame
    // which switched scenes also drew the new one.
    b->m_recordDraw = true;
    Scene* seenInTimer = nullptr;
    struct Asker : Ref {
        std::function<void()> fn;
        void tick(float) { fn(); }
    };
    auto* asker = new Asker();
    asker->fn = [&] {
        director()->replaceScene(b);
        // Read straight after the request and inside the scheduler pass, so it must still give the
        // old scene.
        seenInTimer = director()->getRunningScene();
        // Unscheduling from inside its own tick makes the asker fire once. Otherwise the
        // zero-interval timer would request B again in each later frame.
        director()->getScheduler()->unscheduleAllForTarget(asker);
    };
    director()->getScheduler()->scheduleSelector(schedule_selector(Asker::tick), asker, 0.0f, false);
    step();
    EXPECT_EQ(seenInTimer, a);
    EXPECT_EQ(director()->getRunningScene(), b);
    // The old scene is exited and cleaned up completely before the new one enters.
    EXPECT_EQ(m_t.take(), "A:exts A:exit A:cleanup B:enter B:etdf B:draw");
    asker->release();
}

TEST_F(DirectorTest, PushCoversAndPausesPopUncoversAndResumes) {
    HookScene* a = scene("A");
    director()->runWithScene(a);
    step();
    int ticks = 0;
    struct Counter : Node {
        int* n;
        void tick(float) { ++*n; }
    };
    auto* c = new Counter();
    // The pointer has no initial value, so it must be set before the first tick writes through it.
    c->n = &ticks;
    c->autorelease();
    a->addChild(c);
    c->schedule(schedule_selector(Counter::tick));
    m_t.take();
    HookScene* b = scene("B");
    director()->pushScene(b);
    step();
    // There is no A:cleanup, because a covered scene stays on the stack and keeps its timers for
    // its return.
    EXPECT_EQ(m_t.take(), "A:exts A:exit B:enter B:etdf");
    EXPECT_EQ(director()->getSceneCount(), 2u);
    // Taken after the push frame, not before it: the scheduler pass comes ahead of the scene
    // change, so the counter may still tick in that frame.
    int before = ticks;
    step(3);
    EXPECT_EQ(ticks, before);  // covered: paused
    director()->popScene();
    EXPECT_EQ(director()->getRunningScene(), b);
    step();
    // Popping cleans B up, since it leaves the stack for good, while A gets its enter hooks a
    // second time.
    EXPECT_EQ(m_t.take(), "B:exts B:exit B:cleanup A:enter A:etdf");
    step(2);
    EXPECT_GT(ticks, before);
}

TEST_F(DirectorTest, PopToRootExitsAndCleansUpThePoppedScenes) {
    director()->runWithScene(scene("A"));
    step();
    director()->pushScene(scene("B"));
    step();
    director()->pushScene(scene("C"));
    step();
    m_t.take();
    director()->popToRootScene();
    step();
    // B was already exited when C covered it, so it gets only its cleanup here. The scenes are
    // cleaned from the top down, and A enters last.
    EXPECT_EQ(m_t.take(), "C:exts C:exit C:cleanup B:cleanup A:enter A:etdf");
    EXPECT_EQ(director()->getSceneCount(), 1u);
}

TEST_F(DirectorTest, TransitionsFinishAtOnceAndAreRecorded) {
    director()->runWithScene(scene("A"));
    step();
    m_t.take();
    director()->replaceScene(scene("B"), SceneTransition(TransitionKind::Fade, 0.5f));
    // The transition is stored at the request, before a frame has run.
    EXPECT_EQ(director()->getLastTransition().kind, TransitionKind::Fade);
    EXPECT_FLOAT_EQ(director()->getLastTransition().duration, 0.5f);
    step();
    // The same entries as for a plain replace: B finishes entering in the frame it enters, without
    // waiting out the 0.5 seconds.
    EXPECT_EQ(m_t.take(), "A:exts A:exit A:cleanup B:enter B:etdf");
    director()->pushScene(scene("C"), SceneTransition(TransitionKind::SlideInRight, 0.3f));
    step();
    EXPECT_EQ(m_t.take(), "B:exts B:exit C:enter C:etdf");
}

TEST_F(DirectorTest, SeveralChangesInOneFrameKeepTheStackOrder) {
    director()->runWithScene(scene("A"));
    step();
    m_t.take();
    director()->pushScene(scene("B"));
    director()->pushScene(scene("C"));
    step();
    // B was covered before the frame applied the changes, so it gets no hooks at all. It still
    // takes its place on the stack and enters for the first time when C is popped below.
    EXPECT_EQ(m_t.take(), "A:exts A:exit C:enter C:etdf");
    director()->popScene();
    step();
    EXPECT_EQ(m_t.take(), "C:exts C:exit C:cleanup B:enter B:etdf");
}

TEST_F(DirectorTest, RunTwiceIsRefusedAndPoppingTheLastSceneEnds) {
    testsupport::LogCapture log;
    director()->runWithScene(scene("A"));
    director()->runWithScene(scene("X"));
    EXPECT_TRUE(log.contains("already running"));
    step();
    m_t.take();
    director()->popScene();
    // Popping the last scene is deferred like the other changes, so the Director ends only with
    // the next frame.
    EXPECT_FALSE(director()->isEnded());
    step();
    EXPECT_TRUE(director()->isEnded());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(m_t.take(), "A:exts A:exit A:cleanup");
}

TEST_F(DirectorTest, StoppedLoopRunsOnlyTheQueueAndRestartsWithoutAJump) {
    runNewScene();
    int ticks = 0;
    float lastDt = 0;
    struct Counter : Ref {
        std::function<void(float)> fn;
        void tick(float dt) { fn(dt); }
    };
    auto* c = new Counter();
    c->fn = [&](float dt) {
        ++ticks;
        lastDt = dt;
    };
    director()->getScheduler()->scheduleSelector(schedule_selector(Counter::tick), c, 0.0f, false);
    director()->stopAnimation();
    bool queued = false;
    // Posted after the loop is stopped, to show that the queue is still emptied while timers stand
    // still.
    MainThreadQueue::getInstance()->post([&] { queued = true; });
    step(10);
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(queued);
    director()->startAnimation();
    step(1);
    EXPECT_EQ(ticks, 1);
    // The ten stopped frames are not made up for: the first delta is one frame, 1/60, and not the
    // sum of the time spent stopped.
    EXPECT_NEAR(lastDt, 1.0 / 60, 1e-6);
    director()->getScheduler()->unscheduleAllForTarget(c);
    c->release();
}

}  // namespace
