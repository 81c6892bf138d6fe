// Timelines of a layout: keyframes applied frame by frame, completion, replacement mid-run,
// re-entrant runs, waiting off the scene, chained timelines, callback keyframes and auto-play.
#include <gtest/gtest.h>

#include "engine/LayoutAnimationManager.h"
#include "engine/LayoutBuilder.h"
#include "engine/Log.h"
#include "engine/LayoutReader.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "support/LayoutProbes.h"
#include "support/WidgetSceneFixture.h"

using namespace engine;
using testsupport::OwnerProbe;

namespace {

PlistValue pos(float x, float y) { return LayoutValues::ofPosition(x, y); }

class LayoutAnimationTest : public testsupport::WidgetSceneFixture {
protected:
    void SetUp() override {
        WidgetSceneFixture::SetUp();
        m_owner = OwnerProbe::create(&m_t, "owner");
        m_owner->retain();
    }
    void TearDown() override {
        safeRelease(m_manager);
        m_owner->release();
        WidgetSceneFixture::TearDown();
    }
    // A node "m_pBox" at (10, 10) with: "open" (id 0, 1 s) moving it to (100, 50) and fading it,
    // "close" (id 1, 0.5 s) rotating it, "pulse" (id 2, 0.25 s) scaling it.
    LayoutBuilder layout(bool autoPlayOpen = false, int openNext = -1) {
        return LayoutBuilder(
                   LayoutNodeBuilder("Node").tag(1).child(
                       LayoutNodeBuilder("Sprite").member("m_pBox").tag(2).position(10, 10).opacity(200)
                           .keyframes(0, "position", {{0.0f, pos(0, 0)}, {1.0f, pos(100, 50)}})
                           .keyframes(0, "opacity", {{0.5f, 255}, {1.0f, 0}})
                           .keyframes(1, "rotation", {{0.0f, 0.0f}, {0.5f, 90.0f}})
                           .keyframes(2, "scale", {{0.0f, LayoutValues::ofScale(1, 1)},
                                                   {0.25f, LayoutValues::ofScale(2, 3)}})))
            .sequence(0, "open", 1.0f, autoPlayOpen, openNext)
            .sequence(1, "close", 0.5f)
            .sequence(2, "pulse", 0.25f);
    }
    // Reads the layout with the owner and keeps its manager, as a screen does.
    Node* read(const LayoutBuilder& l, bool onScene = true) {
        LayoutReader* reader = LayoutReader::create();
        Node* root = reader->readNodeGraphFromDocument(l.build(), m_owner);
        safeRelease(m_manager);
        m_manager = reader->getAnimationManager();
        m_manager->retain();
        if (onScene) m_scene->addChild(root);
        m_t.take();
        return root;
    }
    LayoutAnimationManager* manager() { return m_manager; }
    Node* box() { return m_owner->member("m_pBox"); }
    void countCompletions() {
        manager()->setAnimationCompletedCallback([this]() {
            ++m_completions;
            m_t.add("done(" + manager()->getLastCompletedSequenceName() + ")");
        });
    }

    OwnerProbe* m_owner = nullptr;
    LayoutAnimationManager* m_manager = nullptr;
    int m_completions = 0;
};

TEST_F(LayoutAnimationTest, TimelinesByNameWithTheirLength) {
    read(layout());
    ASSERT_EQ(manager()->getSequences().size(), 3u);
    EXPECT_FLOAT_EQ(manager()->getSequenceDuration("open"), 1.0f);
    EXPECT_FLOAT_EQ(manager()->getSequenceDuration("close"), 0.5f);
    EXPECT_FLOAT_EQ(manager()->getSequenceDuration("nope"), -1.0f);
    EXPECT_EQ(manager()->getRunningSequenceName(), "");
}

TEST_F(LayoutAnimationTest, CompletedFiresOnceAfterTheLengthWithTheNodeAtItsLastKeyframe) {
    read(layout());
    countCompletions();
    manager()->runAnimationsForSequenceNamed("open");
    EXPECT_EQ(manager()->getRunningSequenceName(), "open");
    EXPECT_EQ(box()->getPosition(), Point(0, 0)) << "time-0 keyframes apply at once";
    EXPECT_EQ(box()->getOpacity(), 200) << "held at its layout value until its first keyframe";
    step(30);  // the first step is at t = 0, so 30 frames reach 29/60 s
    EXPECT_EQ(m_completions, 0);
    EXPECT_NEAR(box()->getPositionX(), 100 * 29 / 60.0, 0.01);
    step(30);  // 59/60 s
    EXPECT_EQ(m_completions, 0);
    EXPECT_NE(box()->getOpacity(), 0);
    step(1);  // reaches 1 s: the last keyframes hold, then the completion
    EXPECT_EQ(m_completions, 1);
    EXPECT_EQ(box()->getPosition(), Point(100, 50));
    EXPECT_EQ(box()->getOpacity(), 0);
    EXPECT_EQ(manager()->getRunningSequenceName(), "");
    EXPECT_EQ(manager()->getLastCompletedSequenceName(), "open");
    step(60);
    EXPECT_EQ(m_completions, 1);
    EXPECT_EQ(m_t.take(), "done(open)");
}

TEST_F(LayoutAnimationTest, ReplacingMidRunStopsWithoutCompletionAndResetsOtherProperties) {
    read(layout());
    countCompletions();
    manager()->runAnimationsForSequenceNamed("open");
    step(31);  // half way
    manager()->runAnimationsForSequenceNamed("close");
    EXPECT_EQ(box()->getPosition(), Point(10, 10)) << "animated only by open: back to the layout value";
    EXPECT_EQ(box()->getOpacity(), 200);
    EXPECT_FLOAT_EQ(box()->getRotation(), 0);
    step(40);
    EXPECT_EQ(m_t.take(), "done(close)");
    EXPECT_FLOAT_EQ(box()->getRotation(), 90);
    EXPECT_EQ(box()->getPosition(), Point(10, 10));
}

TEST_F(LayoutAnimationTest, ATimelineStartedFromTheCompletionRuns) {
    read(layout());
    manager()->setAnimationCompletedCallback([this]() {
        m_t.add("done(" + manager()->getLastCompletedSequenceName() + ")");
        if (manager()->getLastCompletedSequenceName() != "pulse") return;
        // The completion sees the final values.
        m_t.add(formatString("scale(%g,%g)", box()->getScaleX(), box()->getScaleY()));
        manager()->runAnimationsForSequenceNamed("close");
    });
    manager()->runAnimationsForSequenceNamed("pulse");
    step(15);
    EXPECT_EQ(m_t.take(), "");
    step(1);  // 15/60 = 0.25 s is reached at the 16th step
    EXPECT_EQ(m_t.take(), "done(pulse) scale(2,3)");
    EXPECT_EQ(manager()->getRunningSequenceName(), "close");
    EXPECT_FLOAT_EQ(box()->getScaleX(), 1) << "the scale, animated only by pulse, went back when close started";
    step(31);
    EXPECT_EQ(m_t.take(), "done(close)");
    EXPECT_FLOAT_EQ(box()->getRotation(), 90);
}

TEST_F(LayoutAnimationTest, OffTheSceneATimelineWaits) {
    Node* root = read(layout(), false);
    root->retain();
    countCompletions();
    manager()->runAnimationsForSequenceNamed("close");
    step(120);
    EXPECT_EQ(m_completions, 0);
    EXPECT_FLOAT_EQ(box()->getRotation(), 0);
    m_scene->addChild(root);
    root->release();
    step(30);
    EXPECT_EQ(m_completions, 0);
    step(1);
    EXPECT_EQ(m_completions, 1);
    EXPECT_FLOAT_EQ(box()->getRotation(), 90);
}

TEST_F(LayoutAnimationTest, TheTimeScaleDrivesTimelines) {
    read(layout());
    countCompletions();
    Director::getInstance()->getScheduler()->setTimeScale(2.0f);
    manager()->runAnimationsForSequenceNamed("open");
    step(31);
    EXPECT_EQ(m_completions, 1);
    Director::getInstance()->getScheduler()->setTimeScale(1.0f);
}

TEST_F(LayoutAnimationTest, OneCompletionSlotThatCanBeCleared) {
    read(layout());
    manager()->setAnimationCompletedCallback(m_owner, callfunc_selector(OwnerProbe::onDone));
    countCompletions();  // replaces the selector
    manager()->runAnimationsForSequenceNamed("pulse");
    step(20);
    manager()->setAnimationCompletedCallback(m_owner, callfunc_selector(OwnerProbe::onDone));
    manager()->runAnimationsForSequenceNamed("pulse");
    step(20);
    manager()->clearAnimationCompletedCallback();
    manager()->runAnimationsForSequenceNamed("pulse");
    step(20);
    EXPECT_EQ(m_t.take(), "done(pulse) owner.done");
}

TEST_F(LayoutAnimationTest, UnknownNameLogsAndRunsNothing) {
    read(layout());
    manager()->runAnimationsForSequenceNamed("close");
    manager()->runAnimationsForSequenceNamed("shake");
    EXPECT_TRUE(m_log.contains("no timeline \"shake\""));
    EXPECT_EQ(manager()->getRunningSequenceName(), "close");
}

TEST_F(LayoutAnimationTest, AutoPlayRunsOnLoadAndSettingItLaterPlaysNothing) {
    read(layout(true));
    EXPECT_EQ(manager()->getAutoPlaySequenceId(), 0);
    EXPECT_EQ(manager()->getRunningSequenceName(), "open");
    EXPECT_EQ(box()->getPosition(), Point(0, 0));
    read(layout(false));
    manager()->setAutoPlaySequenceId(1);
    EXPECT_EQ(manager()->getRunningSequenceName(), "");
    EXPECT_EQ(box()->getPosition(), Point(10, 10));
}

TEST_F(LayoutAnimationTest, ATimelineNamingItselfNextLoops) {
    read(layout(false, 0));
    countCompletions();
    manager()->runAnimationsForSequenceNamed("open");
    step(61 + 61 + 61);
    EXPECT_EQ(m_completions, 3);
    EXPECT_EQ(manager()->getRunningSequenceName(), "open");
}

TEST_F(LayoutAnimationTest, CallbackKeyframesResolveThroughTheOwnersThirdHook) {
    LayoutBuilder l = layout();
    l.callback(2, 0.1f, "onMark").callback(2, 0.2f, "onUnknown");
    read(l);
    countCompletions();
    manager()->runAnimationsForSequenceNamed("pulse");
    step(5);
    EXPECT_EQ(m_t.take(), "");
    step(2);  // 6/60 = 0.1 s
    EXPECT_EQ(m_t.take(), "owner.onMark");
    step(20);
    EXPECT_EQ(m_t.take(), "done(pulse)");
    LayoutReader::create()->readNodeGraphFromDocument(l.build(), m_owner);
    EXPECT_EQ(m_t.take(), "owner.member(m_pBox:0) owner.callfunc(onMark) owner.callfunc(onUnknown) owner.loaded(1)");
    EXPECT_TRUE(m_log.contains("callback selector \"onUnknown\" not resolved"));
}

TEST_F(LayoutAnimationTest, EveryAnimatedPropertyKind) {
    writePng("ui/a.png", 10, 10);
    writePng("ui/b.png", 20, 20);
    LayoutBuilder l(LayoutNodeBuilder("Node").child(
        LayoutNodeBuilder("Sprite").member("m_pBox").displayFrame("", "ui/a.png")
            .keyframes(0, "visible", {{0.0f, true}, {0.5f, false}})
            .keyframes(0, "color", {{0.0f, LayoutValues::ofColor(Color3B(0, 0, 0))},
                                    {1.0f, LayoutValues::ofColor(Color3B(200, 100, 50))}})
            .keyframes(0, "displayFrame", {{0.5f, LayoutValues::ofSpriteFrame("", "ui/b.png")}})
            .keyframes(0, "rotation", {{0.0f, 0.0f}, {1.0f, 180.0f}})));
    l.sequence(0, "Default Timeline", 1.0f);
    read(l);
    manager()->runAnimationsForSequenceNamed("Default Timeline");
    Sprite* s = static_cast<Sprite*>(box());
    EXPECT_EQ(s->getContentSize(), Size(10, 10));
    step(31);  // 0.5 s
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(s->getContentSize(), Size(20, 20));
    EXPECT_EQ(s->getColor(), Color3B(100, 50, 25));
    EXPECT_FLOAT_EQ(s->getRotation(), 90);
    step(30);
    EXPECT_EQ(s->getColor(), Color3B(200, 100, 50));
}

TEST_F(LayoutAnimationTest, CleanupOfTheRootStopsTheTimelineWithoutCompletion) {
    Node* root = read(layout());
    countCompletions();
    manager()->runAnimationsForSequenceNamed("open");
    step(5);
    root->removeFromParent();
    EXPECT_EQ(manager()->getRunningSequenceName(), "");
    step(120);
    EXPECT_EQ(m_completions, 0);
}

}  // namespace
