#include <gtest/gtest.h>

#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/SpriteFrame.h"
#include "EngineProbes.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace engine;
using probes::Transcript;

namespace {

class ActionTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        frames().setDt(0.25);
        m_scene = runNewScene();
        m_node = Node::create();
        m_scene->addChild(m_node);
    }
    // x after each of n frames.
    std::string stepAndTrackX(int n) {
        Transcript t;
        for (int i = 0; i < n; ++i) {
            step();
            t.add(formatString("%g", m_node->getPositionX()));
        }
        return t.text;
    }
    Scene* m_scene = nullptr;
    Node* m_node = nullptr;
};

TEST_F(ActionTest, RunActionDoesNotStepAndTheFirstStepIsAtTimeZero) {
    m_node->runAction(MoveBy::create(1.0f, Point(100, 0)));
    EXPECT_EQ(m_node->getPositionX(), 0.0f);
    EXPECT_EQ(stepAndTrackX(6), "0 25 50 75 100 100");
    EXPECT_EQ(m_node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, InstantActionEndsAtItsFirstStep) {
    int calls = 0;
    m_node->runAction(CallFunc::create([&] { ++calls; }));
    EXPECT_EQ(m_node->numberOfRunningActions(), 1u);
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(m_node->numberOfRunningActions(), 0u);
    step();
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, SequenceFiresInstantPartsWhenTheTimeReachesThem) {
    Transcript t;
    auto mark = [&](const char* what) { return CallFunc::create([&t, what] { t.add(what); }); };
    m_node->runAction(Sequence::create(mark("a"), MoveBy::create(0.5f, Point(10, 0)), mark("b"),
                                       DelayTime::create(0.5f), mark("c"), nullptr));
    EXPECT_FLOAT_EQ(static_cast<Sequence*>(m_node->getActionByTag(kActionTagInvalid))->getDuration(), 1.0f);
    for (int i = 0; i < 6; ++i) {
        step();
        t.add(formatString("|%g", m_node->getPositionX()));
    }
    EXPECT_EQ(t.text, "a |0 |5 b |10 |10 c |10 |10");
}

TEST_F(ActionTest, SequenceFromAVectorAndSpawnTakesTheLongestPart) {
    std::vector<FiniteTimeAction*> parts{MoveBy::create(0.5f, Point(10, 0)), MoveBy::create(0.5f, Point(0, 10))};
    Sequence* seq = Sequence::create(parts);
    ASSERT_NE(seq, nullptr);
    EXPECT_FLOAT_EQ(seq->getDuration(), 1.0f);
    Spawn* spawn = Spawn::create(ScaleTo::create(1.0f, 2.0f), FadeOut::create(0.5f), nullptr);
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1.0f);
    m_node->runAction(spawn);
    step(3);  // t = 0.5
    EXPECT_FLOAT_EQ(m_node->getScale(), 1.5f);
    EXPECT_EQ(m_node->getOpacity(), 0);
    step(2);
    EXPECT_FLOAT_EQ(m_node->getScale(), 2.0f);
    EXPECT_EQ(m_node->numberOfRunningActions(), 0u);
    testsupport::LogCapture log;
    EXPECT_EQ(Sequence::create(std::vector<FiniteTimeAction*>{}), nullptr);
    EXPECT_TRUE(log.contains("no actions"));
}

TEST_F(ActionTest, RepeatRunsTheInnerActionTheGivenTimes) {
    int calls = 0;
    m_node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 3));
    step();
    EXPECT_EQ(calls, 3);
    m_node->runAction(Repeat::create(MoveBy::create(0.5f, Point(10, 0)), 2));
    EXPECT_EQ(stepAndTrackX(5), "0 5 10 15 20");
    EXPECT_EQ(m_node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverKeepsTheRoundLength) {
    Transcript t;
    int frame = 0;
    m_node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { t.add(std::to_string(frame)); }), nullptr)));
    for (frame = 1; frame <= 9; ++frame) step();
    EXPECT_EQ(t.text, "3 5 7 9");
    EXPECT_EQ(m_node->numberOfRunningActions(), 1u);
}

TEST_F(ActionTest, EaseInOutRateOneIsLinearAndHigherRatesEase) {
    EXPECT_FLOAT_EQ(EaseInOut::ease(0.25f, 1.0f), 0.25f);
    EXPECT_FLOAT_EQ(EaseInOut::ease(0.75f, 1.0f), 0.75f);
    EXPECT_FLOAT_EQ(EaseInOut::ease(0.25f, 2.0f), 0.125f);
    EXPECT_FLOAT_EQ(EaseInOut::ease(0.75f, 2.0f), 0.875f);
    EXPECT_FLOAT_EQ(EaseInOut::ease(1.0f, 3.0f), 1.0f);
    m_node->runAction(EaseInOut::create(MoveBy::create(1.0f, Point(100, 0)), 2.0f));
    EXPECT_EQ(stepAndTrackX(5), "0 12.5 50 87.5 100");
}

TEST_F(ActionTest, PropertyActionsReachTheirEnds) {
    m_node->setRotation(350.0f);
    m_node->setColor(Color3B(0, 0, 0));
    m_node->setOpacity(0);
    m_node->runAction(Spawn::create(MoveTo::create(1.0f, Point(40, 80)), ScaleBy::create(1.0f, 2.0f, 3.0f),
                                    RotateTo::create(1.0f, 10.0f), FadeTo::create(1.0f, 200),
                                    TintTo::create(1.0f, 100, 200, 250), nullptr));
    step(3);  // t = 0.5
    EXPECT_EQ(m_node->getPosition(), Point(20, 40));
    EXPECT_FLOAT_EQ(m_node->getRotation(), 360.0f);  // the short way: 350 -> 370
    EXPECT_EQ(m_node->getOpacity(), 100);
    step(2);
    EXPECT_EQ(m_node->getPosition(), Point(40, 80));
    EXPECT_FLOAT_EQ(m_node->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(m_node->getScaleY(), 3.0f);
    EXPECT_FLOAT_EQ(m_node->getRotation(), 370.0f);
    EXPECT_EQ(m_node->getOpacity(), 200);
    EXPECT_EQ(m_node->getColor(), Color3B(100, 200, 250));
    m_node->runAction(Sequence::create(RotateBy::create(0.25f, -30.0f), FadeIn::create(0.0f), Hide::create(),
                                       Place::create(Point(1, 2)), nullptr));
    step(2);
    EXPECT_FLOAT_EQ(m_node->getRotation(), 340.0f);
    EXPECT_EQ(m_node->getOpacity(), 255);
    EXPECT_FALSE(m_node->isVisible());
    EXPECT_EQ(m_node->getPosition(), Point(1, 2));
    m_node->runAction(Show::create());
    step();
    EXPECT_TRUE(m_node->isVisible());
}

TEST_F(ActionTest, CallActionsReachTheirTargetsAndSkipDeadOnes) {
    struct Target : Ref {
        Transcript* t;
        void call() { t->add("call"); }
        void callN(Node* n) { t->add(n ? "callN" : "callN(null)"); }
        void callND(Node*, void* data) { t->add(formatString("callND(%d)", *static_cast<int*>(data))); }
        void callO(Ref* o) { t->add(o ? "callO" : "callO(null)"); }
    };
    Transcript t;
    auto* target = new Target();
    target->t = &t;
    int data = 7;
    Node* payload = Node::create();
    m_node->runAction(Sequence::create(CallFunc::create(target, callfunc_selector(Target::call)),
                                       CallFuncN::create(target, callfuncN_selector(Target::callN)),
                                       CallFuncND::create(target, callfuncND_selector(Target::callND), &data),
                                       CallFuncO::create(target, callfuncO_selector(Target::callO), payload),
                                       CallFuncN::create([&](Node* n) { t.add(n == m_node ? "fnN" : "fnN(?)"); }),
                                       nullptr));
    step();
    EXPECT_EQ(t.take(), "call callN callND(7) callO fnN");
    m_node->runAction(Sequence::create(DelayTime::create(0.25f),
                                       CallFunc::create(target, callfunc_selector(Target::call)), nullptr));
    target->release();
    step(2);
    EXPECT_EQ(t.take(), "");
}

TEST_F(ActionTest, RemoveSelfInsideASequenceStopsTheRest) {
    int after = 0;
    m_node->retain();
    m_node->runAction(Sequence::create(RemoveSelf::create(), CallFunc::create([&] { ++after; }), nullptr));
    step();
    EXPECT_EQ(m_node->getParent(), nullptr);
    EXPECT_EQ(m_node->numberOfRunningActions(), 0u);
    EXPECT_EQ(after, 0);
    m_node->release();
}

TEST_F(ActionTest, StopByTagAndStopAll) {
    Action* a = MoveBy::create(1.0f, Point(100, 0));
    a->setTag(5);
    m_node->runAction(a);
    m_node->runAction(RotateBy::create(1.0f, 90.0f));
    EXPECT_EQ(m_node->getActionByTag(5), a);
    step(2);
    m_node->stopActionByTag(5);
    EXPECT_EQ(m_node->getActionByTag(5), nullptr);
    EXPECT_EQ(m_node->numberOfRunningActions(), 1u);
    step(1);
    EXPECT_FLOAT_EQ(m_node->getPositionX(), 25.0f);
    m_node->stopAllActions();
    EXPECT_EQ(m_node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, AnActionRunsOnOneNodeAtATimeAndClonesRunElsewhere) {
    testsupport::LogCapture log;
    Action* move = MoveBy::create(0.25f, Point(10, 0));
    move->retain();
    m_node->runAction(move);
    Node* other = Node::create();
    m_scene->addChild(other);
    other->runAction(move);
    EXPECT_TRUE(log.contains("already runs on a node"));
    other->runAction(move->clone());
    step(2);
    EXPECT_FLOAT_EQ(m_node->getPositionX(), 10.0f);
    EXPECT_FLOAT_EQ(other->getPositionX(), 10.0f);
    // Once done, the same action may run again.
    m_node->runAction(move);
    step(2);
    EXPECT_FLOAT_EQ(m_node->getPositionX(), 20.0f);
    move->release();
}

// A custom interval action as a subclass, stepped by hand without the manager.
class Recorded : public ActionInterval {
public:
    explicit Recorded(float d) : ActionInterval(d) {}
    void update(float t) override { m_t.add(formatString("%g", t)); }
    Recorded* clone() const override {
        Recorded* r = new Recorded(m_duration);
        r->autorelease();
        return r;
    }
    Transcript m_t;
};

TEST_F(ActionTest, CustomIntervalActionCanBeSteppedByHand) {
    Recorded* r = new Recorded(1.0f);
    r->startWithTarget(m_node);
    r->step(0.3f);  // the first step counts as t = 0
    r->step(0.5f);
    EXPECT_FALSE(r->isDone());
    r->step(0.7f);
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->m_t.text, "0 0.5 1");
    r->release();
    Transcript t;
    CustomAction* c = CustomAction::create(0.5f, [&](Node*, float time) { t.add(formatString("%g", time)); });
    m_node->runAction(c);
    step(3);
    EXPECT_EQ(t.text, "0 0.5 1");
}

// A node that shows sprite frames, as sprites will.
class FrameNode : public Node {
public:
    void setDisplayFrame(SpriteFrame* f) override {
        safeRetain(f);
        safeRelease(m_frame);
        m_frame = f;
        m_shown.add(f ? f->getName() : "none");
    }
    SpriteFrame* displayFrame() const override { return m_frame; }
    ~FrameNode() override { safeRelease(m_frame); }
    SpriteFrame* m_frame = nullptr;
    Transcript m_shown;
};

SpriteFrame* namedFrame(const char* name) {
    SpriteFrame* f = SpriteFrame::create("sheet.png", Rect(0, 0, 10, 10));
    f->setName(name);
    return f;
}

TEST_F(ActionTest, AnimateShowsFramesInTimeAndRestoresTheOriginal) {
    auto* node = new FrameNode();
    node->autorelease();
    m_scene->addChild(node);
    node->setDisplayFrame(namedFrame("orig"));
    node->m_shown.take();
    Animation* anim = Animation::createWithSpriteFrames({namedFrame("f0"), namedFrame("f1"), namedFrame("f2")}, 0.25f, 2);
    anim->setRestoreOriginalFrame(true);
    EXPECT_FLOAT_EQ(anim->getDuration(), 0.75f);
    AnimationCache::getInstance()->addAnimation(anim, "walk");
    Animate* animate = Animate::create(AnimationCache::getInstance()->animationByName("walk"));
    EXPECT_FLOAT_EQ(animate->getDuration(), 1.5f);
    node->runAction(animate);
    step(7);
    EXPECT_EQ(node->m_shown.text, "f0 f1 f2 f0 f1 f2 orig");
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, AnimationFileLoadingReportsWhenItCannotRead) {
    testsupport::LogCapture log;
    EXPECT_FALSE(AnimationCache::getInstance()->addAnimationsWithFile("anims/none.plist"));
    EXPECT_TRUE(log.contains("anims/none.plist"));
}

}  // namespace
