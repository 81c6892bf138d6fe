/*
 * Checks a ProgressTimer that shows part of a sprite, and the actions that move its percentage.
 * The fixture writes two pictures of known size, and the expected sizes and rectangles follow from
 * them. What would be visible is read from getVisibleRect and getSweepAngle, so no pixels are
 * compared. Tests of actions put the node in a running scene and step frames, while the other
 * tests use a timer without a parent.
 */
#include <gtest/gtest.h>

#include "engine/Actions.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "support/LogCapture.h"
#include "support/WidgetFixture.h"

using namespace engine;

namespace {

class ProgressTimerTest : public testsupport::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        writePng("ui/bar.png", 200, 20);
        writePng("ui/ring.png", 64, 64);
    }
    // A timer over a 200 x 20 bar picture.
    ProgressTimer* makeTimer(Node* parent = nullptr) {
        m_sprite = Sprite::create("ui/bar.png");
        ProgressTimer* t = ProgressTimer::create(m_sprite);
        // Actions need the timer in a running scene, so those tests pass one as the parent.
        if (parent) parent->addChild(t);
        return t;
    }
    // The sprite given to the latest timer, kept so that a test can see what the timer passes on
    // to it.
    Sprite* m_sprite = nullptr;
};

TEST_F(ProgressTimerTest, TakesItsSizeFromTheSpriteAndForwardsColourAndOpacity) {
    ProgressTimer* t = makeTimer();
    EXPECT_EQ(t->getContentSize(), Size(200, 20));
    EXPECT_EQ(t->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(t->getSprite(), m_sprite);
    EXPECT_EQ(t->getType(), kProgressTimerTypeRadial);
    EXPECT_EQ(t->getPercentage(), 0.0f);

    t->setColor(Color3B(10, 20, 30));
    t->setOpacity(77);
    EXPECT_EQ(m_sprite->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(m_sprite->getOpacity(), 77);
    // The change is made on the sprite and read from the timer, so a copy kept in the timer would
    // show 77 here instead of 5.
    m_sprite->setOpacity(5);
    EXPECT_EQ(t->getOpacity(), 5);
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

TEST_F(ProgressTimerTest, ANewSpriteGivesItsSizeAndKeepsTheTimersColourAndOpacity) {
    ProgressTimer* t = makeTimer();
    t->setColor(Color3B(10, 20, 30));
    t->setOpacity(77);
    Sprite* ring = Sprite::create("ui/ring.png");
    t->setSprite(ring);
    EXPECT_EQ(t->getSprite(), ring);
    EXPECT_EQ(t->getContentSize(), Size(64, 64));
    // A replacement sprite takes over the tint the timer had, the reverse of create, where the
    // timer takes the sprite's.
    EXPECT_EQ(ring->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(ring->getOpacity(), 77);
    EXPECT_EQ(t->getColor(), Color3B(10, 20, 30));

    // The first sprite keeps its own tint: the timer shows it as it is.
    Sprite* tinted = Sprite::create("ui/ring.png");
    tinted->setColor(Color3B(1, 2, 3));
    EXPECT_EQ(ProgressTimer::create(tinted)->getColor(), Color3B(1, 2, 3));
}

struct ClampCase {
    float set;
    float expected;
};
// The parameter comes through WithParamInterface because ProgressTimerTest already brings in the
// test base class, which must not be inherited twice.
class ProgressClampTest : public ProgressTimerTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ProgressClampTest, PercentageIsClampedToZeroToHundred) {
    ProgressTimer* t = makeTimer();
    t->setPercentage(GetParam().set);
    EXPECT_EQ(t->getPercentage(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ProgressClampTest,
                         ::testing::Values(ClampCase{-5, 0}, ClampCase{0, 0}, ClampCase{37.5f, 37.5f}, ClampCase{100, 100},
                                           ClampCase{100.5f, 100}, ClampCase{1e9f, 100}));

// Midpoint is a fraction of the content size, measured from the bottom left. A rate of 1 lets the
// percentage shorten that axis, and a rate of 0 shows it in full.
struct BarCase {
    Point midpoint;
    Point rate;
    float percentage;
    Rect visible;  // content is 200 x 20
};
class ProgressBarTest : public ProgressTimerTest, public ::testing::WithParamInterface<BarCase> {};

// In the table, the shown length on a changing axis is the content length times the percentage,
// and its start is the midpoint times the hidden length. At 25 percent from the right that is 50
// wide, starting at 1 x (200 - 50) = 150.
TEST_P(ProgressBarTest, BarShowsTheShareFromTheMidpointAlongTheChangeRate) {
    ProgressTimer* t = makeTimer();
    t->setType(kProgressTimerTypeBar);
    t->setMidpoint(GetParam().midpoint);
    t->setBarChangeRate(GetParam().rate);
    t->setPercentage(GetParam().percentage);
    Rect r = t->getVisibleRect();
    const Rect& e = GetParam().visible;
    EXPECT_NEAR(r.origin.x, e.origin.x, 1e-3);
    EXPECT_NEAR(r.origin.y, e.origin.y, 1e-3);
    EXPECT_NEAR(r.size.width, e.size.width, 1e-3);
    EXPECT_NEAR(r.size.height, e.size.height, 1e-3);
}

// The out-of-range row acts as midpoint (0, 1) and rate (1, 0), so 10 percent gives 20 wide from x
// = 0. At 0 percent only the width vanishes; the height stays 20.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgressBarTest,
    ::testing::Values(
        // Fills from the left, horizontally only (the game's blood and experience bars).
        BarCase{{0, 1}, {1, 0}, 25, {0, 0, 50, 20}},
        BarCase{{0, 1}, {1, 0}, 100, {0, 0, 200, 20}},
        // Fills from the right.
        BarCase{{1, 0}, {1, 0}, 25, {150, 0, 50, 20}},
        // Fills upward from the bottom.
        BarCase{{0.5f, 0}, {0, 1}, 50, {0, 0, 200, 10}},
        // Grows from the middle on both axes.
        BarCase{{0.5f, 0.5f}, {1, 1}, 50, {50, 5, 100, 10}},
        // Out-of-range midpoint and rate are clamped.
        BarCase{{-3, 9}, {5, -1}, 10, {0, 0, 20, 20}},
        BarCase{{0, 1}, {1, 0}, 0, {0, 0, 0, 20}}));

TEST_F(ProgressTimerTest, RadialSweepsByThePercentage) {
    ProgressTimer* t = makeTimer();
    // A quarter of 360 degrees is 90. Reversing changes only the sign of the sweep.
    t->setPercentage(25);
    EXPECT_FLOAT_EQ(t->getSweepAngle(), 90.0f);
    t->setReverseProgress(true);
    EXPECT_FLOAT_EQ(t->getSweepAngle(), -90.0f);
}

TEST_F(ProgressTimerTest, ProgressToStartsFromTheCurrentValue) {
    ProgressTimer* t = makeTimer(runNewScene());
    t->setPercentage(40);
    t->runAction(ProgressTo::create(1.0f, 100));
    step();  // first step at t = 0
    EXPECT_FLOAT_EQ(t->getPercentage(), 40);
    frames().runFor(0.5);
    // Halfway from 40 to 100 is 40 + 60 x 0.5 = 70. The next run takes the total to 1.1 seconds,
    // past the duration, so the action has ended and been removed.
    EXPECT_NEAR(t->getPercentage(), 70, 0.5);
    frames().runFor(0.6);
    EXPECT_FLOAT_EQ(t->getPercentage(), 100);
    EXPECT_EQ(t->numberOfRunningActions(), 0u);

    // A full timer also starts from where it is.
    t->runAction(ProgressTo::create(1.0f, 0));
    step();
    // At t = 0 the action has not moved yet, so 100 must be kept as a start value and not wrap to
    // 0.
    EXPECT_FLOAT_EQ(t->getPercentage(), 100);
}

TEST_F(ProgressTimerTest, ProgressFromToSetsItsStartAndClampsItsEnds) {
    ProgressTimer* t = makeTimer(runNewScene());
    // This 90 must be discarded, since the action brings its own start. With the ends held to 0
    // and 100, halfway is 50.
    t->setPercentage(90);
    t->runAction(ProgressFromTo::create(1.0f, -50, 150));
    step();
    EXPECT_FLOAT_EQ(t->getPercentage(), 0);
    frames().runFor(0.5);
    EXPECT_NEAR(t->getPercentage(), 50, 1.0);
    frames().runFor(0.6);
    EXPECT_FLOAT_EQ(t->getPercentage(), 100);
}

TEST_F(ProgressTimerTest, ProgressActionOnAnotherNodeLogsAndDoesNothing) {
    testsupport::LogCapture log;
    Scene* scene = runNewScene();
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(ProgressTo::create(0.1f, 50));
    // The run lasts longer than the 0.1 second action, which must still finish and be removed
    // although it has no percentage to change.
    frames().runFor(0.2);
    EXPECT_TRUE(log.contains("not a progress timer"));
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

}  // namespace
