// The scroll view: offsets and their bounds, did-scroll reports, animated offsets, touches that
// drag, the glide after a flick and the bounce back, clipping and zoom.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Director.h"
#include "engine/ScissorState.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "support/EngineFixture.h"
#include "support/ScrollProbe.h"

using namespace engine;

namespace {

class ScrollViewTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_scene = runNewScene();
    }
    // A 100 x 100 view at (100, 100) over content of the given size.
    ScrollView* view(const Size& content, ScrollViewDirection dir = ScrollViewDirection::Vertical) {
        ScrollView* v = ScrollView::create(Size(100, 100));
        v->setPosition(Point(100, 100));
        v->setContentSize(content);
        v->setDirection(dir);
        v->setDelegate(&m_probe);
        m_scene->addChild(v);
        return v;
    }
    TouchDispatcher* touches() { return Director::getInstance()->getTouchDispatcher(); }
    // A drag in steps of (dx, dy) from the view's centre.
    void drag(int steps, float dx, float dy, bool release = true) {
        Point p(150, 150);
        touches()->injectTouchBegan(1, p);
        for (int i = 0; i < steps; ++i) {
            p += Point(dx, dy);
            touches()->injectTouchMoved(1, p);
        }
        if (release) touches()->injectTouchEnded(1, p);
    }

    Scene* m_scene = nullptr;
    testsupport::ScrollProbe m_probe;
};

TEST_F(ScrollViewTest, DefaultsAndTheContentSizeBelongToTheContainer) {
    ScrollView* v = ScrollView::create(Size(100, 80));
    EXPECT_EQ(v->getViewSize(), Size(100, 80));
    EXPECT_EQ(static_cast<Node*>(v)->getContentSize(), Size(100, 80));
    v->setContentSize(Size(300, 500));
    EXPECT_EQ(v->getContentSize(), Size(300, 500));
    EXPECT_EQ(v->getContainer()->getContentSize(), Size(300, 500));
    EXPECT_EQ(v->getTouchPriority(), 0);
    EXPECT_FALSE(v->isSwallowsTouches());
    EXPECT_TRUE(v->isBounceable());
    EXPECT_TRUE(v->isClippingToBounds());
    EXPECT_EQ(v->getDirection(), ScrollViewDirection::Both);
    Node* child = Node::create();
    v->addChild(child);
    EXPECT_EQ(child->getParent(), v->getContainer());
}

TEST_F(ScrollViewTest, BoundsAndTheMinimumWinningForShortContent) {
    ScrollView* v = view(Size(100, 400));
    EXPECT_EQ(v->minContainerOffset(), Point(0, -300));
    EXPECT_EQ(v->maxContainerOffset(), Point(0, 0));
    EXPECT_EQ(v->clampedOffset(Point(0, 50)), Point(0, 0));
    EXPECT_EQ(v->clampedOffset(Point(0, -500)), Point(0, -300));
    v->setContentSize(Size(100, 40));
    EXPECT_EQ(v->clampedOffset(Point(0, 0)), Point(0, 60)) << "a short list shows its top";
    v->getContainer()->setScale(2.0f);
    EXPECT_EQ(v->minContainerOffset(), Point(-100, 20));
}

TEST_F(ScrollViewTest, OffsetSetWithoutAnimationReportsAtOnceAndClampsWhenNotBounceable) {
    ScrollView* v = view(Size(100, 400));
    v->setContentOffset(Point(0, -500));
    EXPECT_EQ(m_probe.scrolls, 1);
    EXPECT_EQ(v->getContentOffset(), Point(0, -500));
    v->setBounceable(false);
    v->setContentOffset(Point(0, -500));
    EXPECT_EQ(v->getContentOffset(), Point(0, -300));
    EXPECT_EQ(m_probe.scrolls, 2);
}

TEST_F(ScrollViewTest, AnimatedOffsetReportsEveryStepAndEndsAtTheTarget) {
    ScrollView* v = view(Size(100, 400));
    v->setContentOffset(Point(0, -200), true);
    EXPECT_EQ(m_probe.scrolls, 0);
    EXPECT_TRUE(v->isAnimatingOffset());
    step(20);
    // 0.15 s at 60 frames a second: the steps at t = 0 and nine more frames.
    EXPECT_EQ(m_probe.scrolls, 10);
    EXPECT_EQ(v->getContentOffset(), Point(0, -200));
    EXPECT_FALSE(v->isAnimatingOffset());
    v->setContentOffsetInDuration(Point(0, -100), 1.0f);
    step(3);
    v->getContainer()->stopAllActions();
    int seen = m_probe.scrolls;
    step(10);
    EXPECT_EQ(m_probe.scrolls, seen) << "stopping the container's actions stops the animation";
    EXPECT_GT(v->getContentOffset().y, -200);
    EXPECT_LT(v->getContentOffset().y, -100);
}

TEST_F(ScrollViewTest, TouchMovedNeedsMoreThanTheThresholdWhileDraggingStartsAtBegan) {
    ScrollView* v = view(Size(100, 400));
    touches()->injectTouchBegan(1, Point(150, 150));
    EXPECT_TRUE(v->isDragging());
    EXPECT_FALSE(v->isTouchMoved());
    touches()->injectTouchMoved(1, Point(150, 157));
    EXPECT_FALSE(v->isTouchMoved()) << "7 points is not more than the threshold";
    EXPECT_EQ(v->getContentOffset(), Point(0, 0));
    EXPECT_EQ(m_probe.scrolls, 0);
    touches()->injectTouchMoved(1, Point(150, 160));
    EXPECT_TRUE(v->isTouchMoved());
    EXPECT_EQ(v->getContentOffset(), Point(0, 0)) << "the crossing move is not applied";
    EXPECT_EQ(m_probe.scrolls, 0);
    touches()->injectTouchMoved(1, Point(160, 170));
    EXPECT_EQ(v->getContentOffset(), Point(0, 10)) << "a vertical view moves only in y";
    EXPECT_EQ(v->getLastScrollStep(), Point(0, 10));
    touches()->injectTouchEnded(1, Point(160, 170));
    EXPECT_FALSE(v->isDragging());
    EXPECT_FALSE(v->isTouchMoved());
}

struct DragCase {
    const char* name;
    int moves;
    float pointsPerMove;
    float scrolled;
};

class DragThresholdTest : public ScrollViewTest, public ::testing::WithParamInterface<DragCase> {};

// Moves up to the threshold do not scroll; the first one beyond it marks the touch as moved and is
// not applied; only the later ones move the content.
TEST_P(DragThresholdTest, OnlyMovesAfterTheOneBeyondTheThresholdScroll) {
    const DragCase& c = GetParam();
    ScrollView* v = view(Size(100, 400));
    drag(c.moves, 0, c.pointsPerMove, false);
    EXPECT_EQ(v->getContentOffset(), Point(0, c.scrolled));
    EXPECT_EQ(v->isTouchMoved(), c.moves * c.pointsPerMove > ScrollView::kMoveThreshold);
    touches()->injectTouchEnded(1, Point(150, 150 + c.moves * c.pointsPerMove));
}

INSTANTIATE_TEST_SUITE_P(Table, DragThresholdTest,
                         ::testing::Values(DragCase{"SevenOnePointMoves", 7, 1, 0}, DragCase{"EightOnePointMoves", 8, 1, 0},
                                           DragCase{"TwentyOnePointMoves", 20, 1, 12},
                                           DragCase{"OneTwentyPointMove", 1, 20, 0},
                                           DragCase{"ThreeTwentyPointMoves", 3, 20, 40}),
                         [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST_F(ScrollViewTest, TouchOutsideTheViewOrUnderAHiddenParentIsNotTaken) {
    Node* holder = Node::create();
    m_scene->addChild(holder);
    ScrollView* v = ScrollView::create(Size(100, 100));
    v->setPosition(Point(100, 100));
    holder->addChild(v);
    Touch* outside = autoreleased(new Touch(1, Point(50, 50)));
    Touch* inside = autoreleased(new Touch(2, Point(150, 150)));
    EXPECT_FALSE(v->ccTouchBegan(outside, nullptr));
    holder->setVisible(false);
    EXPECT_FALSE(v->ccTouchBegan(inside, nullptr));
    holder->setVisible(true);
    holder->setScale(2.0f);  // the view now covers (200, 200) to (400, 400)
    EXPECT_FALSE(v->ccTouchBegan(inside, nullptr));
    EXPECT_EQ(v->getViewRect(), Rect(200, 200, 200, 200));
}

TEST_F(ScrollViewTest, PublicHandlersWorkWithTheViewsOwnTouchesOff) {
    ScrollView* v = view(Size(100, 400));
    v->setTouchEnabled(false);
    touches()->injectTouchBegan(1, Point(150, 150));
    EXPECT_FALSE(v->isDragging());
    touches()->injectTouchEnded(1, Point(150, 150));
    Touch* t = autoreleased(new Touch(5, Point(150, 150)));
    ASSERT_TRUE(v->ccTouchBegan(t, nullptr));
    t->moveTo(Point(150, 170));
    v->ccTouchMoved(t, nullptr);  // beyond the threshold: marks the touch as moved
    t->moveTo(Point(150, 190));
    v->ccTouchMoved(t, nullptr);
    EXPECT_EQ(v->getContentOffset(), Point(0, 20));
    v->ccTouchEnded(t, nullptr);
    EXPECT_TRUE(v->isDecelerating());
}

TEST_F(ScrollViewTest, FlickGlidesSlowingDownThenStops) {
    ScrollView* v = view(Size(100, 2000));
    v->setContentOffset(Point(0, -1900));
    m_probe.scrolls = 0;
    drag(3, 0, 20);  // the first move crosses the threshold: two scrolls of 20
    EXPECT_EQ(m_probe.scrolls, 2);
    EXPECT_EQ(v->getContentOffset(), Point(0, -1860));
    EXPECT_TRUE(v->isDecelerating());
    step(200);
    EXPECT_FALSE(v->isDecelerating());
    // 20 x 0.95^n falls under 1 after 59 frames: the glide covers 20 (1 - 0.95^59) / 0.05.
    EXPECT_EQ(m_probe.scrolls, 2 + 59);
    EXPECT_NEAR(v->getContentOffset().y, -1860 + 20 * (1 - std::pow(0.95, 59)) / 0.05, 0.05);
}

TEST_F(ScrollViewTest, GlidePastTheEdgeBouncesBackInsideTheBounds) {
    ScrollView* v = view(Size(100, 400));
    v->setContentOffset(Point(0, -290));
    m_probe.scrolls = 0;
    drag(2, 0, 30);  // -290 -> -260 (the first move only crosses the threshold)
    step(1);         // glide frame: -230
    step(1);         // -201.5: still inside
    step(40);
    EXPECT_FALSE(v->isDecelerating());
    EXPECT_FALSE(v->isAnimatingOffset());
    Point end = v->getContentOffset();
    EXPECT_EQ(v->clampedOffset(end), end) << "ends inside the bounds";
    ScrollView* w = view(Size(100, 400));
    w->setDelegate(nullptr);
    w->setContentOffset(Point(0, -20));
    drag(2, 0, 30);  // the second view is on top: -20 -> 10, out of bounds
    EXPECT_EQ(w->getContentOffset(), Point(0, 10));
    step(1);  // one glide frame out of bounds (40) stops the glide and starts the bounce
    EXPECT_FALSE(w->isDecelerating());
    EXPECT_TRUE(w->isAnimatingOffset());
    step(12);
    EXPECT_EQ(w->getContentOffset(), Point(0, 0));
}

TEST_F(ScrollViewTest, GlideAndBounceReportEveryFrameAndUnschedulingStopsTheGlide) {
    ScrollView* v = view(Size(100, 400));
    v->setContentOffset(Point(0, -20));
    m_probe.scrolls = 0;
    drag(2, 0, 30);
    step(20);
    // one drag scroll, one glide frame (out of bounds), ten bounce steps
    EXPECT_EQ(m_probe.scrolls, 1 + 1 + 10);
    v->setContentOffset(Point(0, -300));
    drag(2, 0, 30);
    step(2);
    v->unscheduleAllSelectors();
    Point held = v->getContentOffset();
    int seen = m_probe.scrolls;
    step(30);
    EXPECT_EQ(v->getContentOffset(), held);
    EXPECT_EQ(m_probe.scrolls, seen);
}

// The scroll distance: the last step while dragging, decaying by the rate each glide frame, and 0
// from the did-scroll of the glide's last frame on; the last scroll step keeps the finger's move.
TEST_F(ScrollViewTest, TheGlidesDistanceDecaysAndReadsZeroAtRest) {
    ScrollView* v = view(Size(100, 2000));
    v->setContentOffset(Point(0, -1900));
    std::vector<float> seen;
    m_probe.onScroll = [&](ScrollView* sv) { seen.push_back(sv->getScrollDistance().y); };
    drag(3, 0, 10, false);
    EXPECT_EQ(v->getScrollDistance(), Point(0, 10)) << "while dragging: the last step";
    touches()->injectTouchEnded(1, Point(150, 180));
    seen.clear();
    step(100);
    EXPECT_FALSE(v->isDecelerating());
    // 10 x 0.95^k falls under 1 at k = 45: 45 glide frames, the last one already at rest.
    ASSERT_EQ(seen.size(), 45u);
    for (size_t k = 0; k + 1 < seen.size(); ++k)
        EXPECT_NEAR(seen[k], 10 * std::pow(0.95, k + 1), 1e-3) << "frame " << k;
    EXPECT_EQ(seen.back(), 0.0f);
    EXPECT_EQ(v->getScrollDistance(), Point(0, 0));
    step(10);
    EXPECT_EQ(v->getScrollDistance(), Point(0, 0)) << "stays 0 at rest";
    EXPECT_EQ(v->getLastScrollStep(), Point(0, 10)) << "the last finger move";
    // A glide stopped from outside (a screen unscheduling the view) also reads 0.
    drag(3, 0, 10);
    step(2);
    v->unscheduleAllSelectors();
    EXPECT_EQ(v->getScrollDistance(), Point(0, 0));
}

// A delegate that snaps a 3-page view to the nearest page once the glide is over.
TEST_F(ScrollViewTest, APageSnapWhenTheGlideEndsLandsOnTheNearestPage) {
    ScrollView* v = view(Size(300, 100), ScrollViewDirection::Horizontal);
    const float page = 100.0f;
    int landed = -1;
    m_probe.onScroll = [&](ScrollView* sv) {
        if (sv->isDragging() || sv->isAnimatingOffset() || sv->getScrollDistance() != Point::ZERO) return;
        int target = static_cast<int>(std::lround(-sv->getContentOffset().x / page));
        target = std::max(0, std::min(2, target));
        if (sv->getContentOffset().x == -target * page) return;
        landed = target;
        sv->setContentOffset(Point(-target * page, 0), true);
    };
    drag(4, -8, 0);  // -24, then a glide of 8 (1 - 0.95^41) / 0.05 = 140.5 to x = -164.5
    step(40);
    EXPECT_EQ(landed, -1) << "still gliding";
    step(30);
    EXPECT_EQ(landed, 2);
    EXPECT_EQ(v->getContentOffset(), Point(-200, 0));
    EXPECT_FALSE(v->isDecelerating());
    EXPECT_FALSE(v->isAnimatingOffset());
}

// A screen that closes the list when the glide ends: the view outlives its own glide frame.
TEST_F(ScrollViewTest, AViewRemovedByItsDelegateAtTheEndOfTheGlideIsNotUsedAfterwards) {
    ScrollView* v = view(Size(100, 400));
    v->setContentOffset(Point(0, -20));
    step();  // the frame's pool lets go of the new view: only the scene holds it
    bool removed = false;
    m_probe.onScroll = [&](ScrollView* sv) {
        if (removed || sv->isDragging() || sv->getScrollDistance() != Point::ZERO) return;
        removed = true;
        sv->setDelegate(nullptr);
        sv->removeFromParentAndCleanup(true);  // the scene held the only reference
    };
    drag(2, 0, 30);  // -20 -> 10: the first glide frame goes out of bounds and ends the glide
    step(3);
    EXPECT_TRUE(removed);
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
}

TEST_F(ScrollViewTest, NotBounceableGlideStopsAtTheBound) {
    ScrollView* v = view(Size(100, 400));
    v->setBounceable(false);
    v->setContentOffset(Point(0, -50));
    drag(3, 0, 20);  // -50 -> -10
    step(1);         // held at 0
    EXPECT_EQ(v->getContentOffset(), Point(0, 0));
    EXPECT_FALSE(v->isDecelerating());
    EXPECT_FALSE(v->isAnimatingOffset());
}

TEST_F(ScrollViewTest, ANewTouchStopsTheGlide) {
    ScrollView* v = view(Size(100, 2000));
    v->setContentOffset(Point(0, -1000));
    drag(3, 0, 20);
    step(2);
    touches()->injectTouchBegan(1, Point(150, 150));
    EXPECT_FALSE(v->isDecelerating());
    Point held = v->getContentOffset();
    step(5);
    EXPECT_EQ(v->getContentOffset(), held);
    touches()->injectTouchEnded(1, Point(150, 150));
    step(5);
    EXPECT_EQ(v->getContentOffset(), held) << "an end without a move changes nothing";
}

TEST_F(ScrollViewTest, ClippingPushesTheViewRectangleWhileVisiting) {
    ScrollView* v = view(Size(100, 400));
    step();
    EXPECT_EQ(ScissorState::transcript(), "push(100,100,100,100) pop");
    EXPECT_FALSE(ScissorState::isEnabled());
    ScissorState::reset();
    v->setClippingToBounds(false);
    step();
    EXPECT_EQ(ScissorState::pushCount(), 0);
}

TEST_F(ScrollViewTest, ContainerReplacementViewSizeAndZoom) {
    ScrollView* v = view(Size(100, 400));
    Node* first = v->getContainer();
    first->retain();
    Node* next = Node::create();
    next->setContentSize(Size(100, 250));
    next->setPosition(Point(0, -10));
    v->setContainer(next);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(v->getContentOffset(), Point(0, -10));
    EXPECT_EQ(v->minContainerOffset(), Point(0, -150));
    first->release();
    v->setViewSize(Size(100, 200));
    EXPECT_EQ(v->minContainerOffset(), Point(0, -50));
    v->setZoomScale(2.0f);
    EXPECT_EQ(m_probe.zooms, 1);
    EXPECT_FLOAT_EQ(v->getZoomScale(), 2.0f);
    EXPECT_EQ(v->minContainerOffset(), Point(-100, -300));
    EXPECT_TRUE(v->isNodeVisible(next));
}

}  // namespace
