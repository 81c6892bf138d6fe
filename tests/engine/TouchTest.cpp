/*
 * Injects touches into the dispatcher and checks who is called, in what order, by comparing text.
 * Probe layers write their name and the phase into the fixture's shared transcript, and taking the
 * transcript also empties it, so a comparison covers just what happened since the last one.
 * Registration order is part of the setup: at equal priority the newest handler is asked first, so
 * reordering the lines that add probes changes the expected strings. The table tests vary
 * priority, swallowing and claiming; the others change handlers between or during dispatches.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Director.h"
#include "engine/TouchDispatcher.h"
#include "EngineProbes.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace engine;
using probes::TouchProbe;
using probes::Transcript;

namespace {

class TouchTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_scene = runNewScene();
    }
    TouchDispatcher* dispatcher() { return Director::getInstance()->getTouchDispatcher(); }
    // With no parent given the probe goes straight into the running scene. The pointer is for
    // setting hooks and flags; the caller has no reference of its own to release.
    TouchProbe* add(const char* name, int priority, bool swallows, Node* parent = nullptr) {
        TouchProbe* p = TouchProbe::create(&m_t, name, priority, swallows);
        (parent ? parent : m_scene)->addChild(p);
        return p;
    }
    // began, moved and ended of one touch at p, each phase separated by "|".
    std::string gesture(const Point& p = Point(10, 10)) {
        // The touch starts at p, moves by (1,1) and ends where it moved to, so the default goes
        // from (10,10) to (11,11). The bars are written even when no handler answers a phase,
        // which makes silent phases visible.
        dispatcher()->injectTouchBegan(1, p);
        m_t.add("|");
        dispatcher()->injectTouchMoved(1, p + Point(1, 1));
        m_t.add("|");
        dispatcher()->injectTouchEnded(1, p + Point(1, 1));
        return m_t.take();
    }
    Scene* m_scene = nullptr;
    Transcript m_t;
};

struct HandlerSpec {
    const char* name;
    int priority;
    // Has an effect only together with a claim: a swallowing handler that declines does not stop
    // the walk.
    bool swallows;
    // The answer given at began. A refusal shows up in the transcript as "began-".
    bool claims;
};
struct DispatchCase {
    std::vector<HandlerSpec> handlers;  // registered in this order
    const char* expected;
};

// The parameter interface is mixed in because TouchTest already brings the gtest base class;
// TestWithParam would add a second one.
class TouchTableTest : public TouchTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(TouchTableTest, PriorityAndSwallowDecideWhoGetsEachPhase) {
    // Claiming is set after the probe is added, which is early enough because no touch has been
    // injected yet.
    for (const HandlerSpec& h : GetParam().handlers) add(h.name, h.priority, h.swallows)->m_claims = h.claims;
    EXPECT_EQ(gesture(), GetParam().expected);
}

// In the first case the walk goes B (-1), A (0), C (1). B claims without swallowing, so A is asked
// too; A claims and swallows, so C is not asked and gets no later phase either.
INSTANTIATE_TEST_SUITE_P(
    Table, TouchTableTest,
    ::testing::Values(
        // Lower priority first; a swallowing claim ends the walk.
        DispatchCase{{{"A", 0, true, true}, {"B", -1, false, true}, {"C", 1, true, true}},
                     "B:began A:began | B:moved A:moved | B:ended A:ended"},
        // A handler that declines is asked at began only.
        DispatchCase{{{"A", 0, true, true}, {"B", -1, true, false}, {"C", 1, true, true}},
                     "B:began- A:began | A:moved | A:ended"},
        // Nobody swallows: everyone who claimed gets every phase, in order.
        DispatchCase{{{"A", 0, false, true}, {"B", -1, false, true}, {"C", 1, false, true}},
                     "B:began A:began C:began | B:moved A:moved C:moved | B:ended A:ended C:ended"},
        // A swallowing handler that declines lets the touch pass.
        DispatchCase{{{"A", 0, true, false}, {"B", -1, false, false}, {"C", 1, true, true}},
                     "B:began- A:began- C:began | C:moved | C:ended"},
        // Equal priorities: the one registered last first.
        DispatchCase{{{"A", 0, true, true}, {"B", 0, true, true}, {"C", 0, true, true}},
                     "C:began | C:moved | C:ended"}),
    [](const ::testing::TestParamInfo<DispatchCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(TouchTest, StandardHandlersComeAfterTargetedOnesAndOnlyWhenNotSwallowed) {
    // Priority -100 would put S first if both kinds of handler shared one order. It is still
    // called after T at 0, so the mode counts before the priority.
    TouchProbe* s = TouchProbe::create(&m_t, "S", -100, false, TouchMode::AllAtOnce);
    m_scene->addChild(s);
    add("T", 0, false);
    EXPECT_EQ(gesture(), "T:began S:touchesBegan | T:moved S:touchesMoved | T:ended S:touchesEnded");
    // W swallows, and although it comes after T it cuts S off from all three phases, not just from
    // began.
    add("W", 5, true);
    EXPECT_EQ(gesture(), "T:began W:began | T:moved W:moved | T:ended W:ended");
}

TEST_F(TouchTest, ChildLayerIsServedBeforeItsParentAtEqualPriority) {
    TouchProbe* parent = TouchProbe::create(&m_t, "P", 0, true);
    TouchProbe* child = TouchProbe::create(&m_t, "C", 0, false);
    parent->addChild(child);
    m_scene->addChild(parent);
    // Newest first at equal priority means that the child registers after its parent, even though
    // the two were joined before entering the scene. P swallows, so with the opposite order C
    // would get nothing.
    EXPECT_EQ(gesture(), "C:began P:began | C:moved P:moved | C:ended P:ended");
}

TEST_F(TouchTest, HiddenLayerStillClaims) {
    TouchProbe* below = add("B", 0, true);
    TouchProbe* hidden = add("H", 0, true);
    // Hiding leaves the registration alone. H was added after B, so it is asked first and its
    // swallowing claim keeps B out.
    hidden->setVisible(false);
    (void)below;
    EXPECT_EQ(gesture(), "H:began | H:moved | H:ended");
}

TEST_F(TouchTest, RemovalInsideBeganTakesEffectAfterTheDispatch) {
    TouchProbe* a = add("A", 0, false);
    TouchProbe* b = add("B", 1, true);
    // A removes itself and B while the dispatcher is still walking its handlers. B must stay
    // callable until that walk is over, so its began is still recorded.
    a->m_onBegan = [&](TouchProbe* self) {
        self->removeFromParentAndCleanup(true);
        b->removeFromParentAndCleanup(true);
    };
    // Both handlers are gone once began has finished, so moved and ended leave nothing but the
    // bars.
    EXPECT_EQ(gesture(), "A:began B:began | |");
    EXPECT_TRUE(dispatcher()->getTargetedDelegates().empty());
}

TEST_F(TouchTest, PriorityChangesInPlaceOrByReRegistering) {
    TouchProbe* a = add("A", 0, false);
    TouchProbe* b = add("B", 0, false);
    add("C", 0, false);
    // A tap is began and ended with no move between them.
    dispatcher()->injectTap(1, Point(1, 1));
    EXPECT_EQ(m_t.take(), "C:began B:began A:began C:ended B:ended A:ended");
    // In place: B keeps its registration order when it comes back to 0.
    b->setTouchPriority(1);
    // Had the change registered B anew, B would now come before C. The expected order C, B, A
    // shows that it kept its old place.
    b->setTouchPriority(0);
    dispatcher()->injectTouchBegan(1, Point(1, 1));
    EXPECT_EQ(m_t.take(), "C:began B:began A:began");
    // Ends touch 1, so the next began with the same id starts a fresh touch.
    dispatcher()->injectTouchCancelled(1, Point(1, 1));
    EXPECT_EQ(m_t.take(), "C:cancelled B:cancelled A:cancelled");
    // Off and on: A registers anew and is now the latest at 0.
    a->setTouchEnabled(false);
    a->setTouchEnabled(true);
    dispatcher()->injectTouchBegan(1, Point(1, 1));
    EXPECT_EQ(m_t.take(), "A:began C:began B:began");
    dispatcher()->injectTouchEnded(1, Point(1, 1));
    // Throws the ended entries away so that the next comparison starts empty.
    m_t.take();
    // A priority set while touches are off is used when they come back on.
    b->setTouchEnabled(false);
    b->setTouchPriority(-5);
    b->setTouchEnabled(true);
    EXPECT_EQ(dispatcher()->getPriority(b), -5);
    dispatcher()->injectTouchBegan(1, Point(1, 1));
    // B leads with -5. A and C are both at 0, and A comes first because it registered again after
    // C.
    EXPECT_EQ(m_t.take(), "B:began A:began C:began");
    dispatcher()->injectTouchEnded(1, Point(1, 1));
}

TEST_F(TouchTest, ChangesDuringADispatchWaitForItsEnd) {
    TouchProbe* a = add("A", 0, false);
    TouchProbe* b = add("B", 1, false);
    a->m_onBegan = [&](TouchProbe*) {
        // Both changes are made during A's began: B would move ahead of A, and L at -20 would go
        // before everyone. Neither affects the walk in progress, which still runs A (0), then B
        // (1).
        dispatcher()->setPriority(-10, b);
        TouchProbe* late = TouchProbe::create(&m_t, "L", -20, false);
        m_scene->addChild(late);
    };
    dispatcher()->injectTouchBegan(1, Point(1, 1));
    EXPECT_EQ(m_t.take(), "A:began B:began");
    // Without this, the began of touch 2 would run the hook again and add a second L.
    a->m_onBegan = nullptr;
    dispatcher()->injectTouchEnded(1, Point(1, 1));
    EXPECT_EQ(m_t.take(), "B:ended A:ended");  // L never claimed this touch
    dispatcher()->injectTouchBegan(2, Point(1, 1));
    // The waiting changes now show: L (-20), B (-10), A (0).
    EXPECT_EQ(m_t.take(), "L:began B:began A:began");
    dispatcher()->injectTouchEnded(2, Point(1, 1));
}

TEST_F(TouchTest, TouchesCarryIdLocationPreviousAndStart) {
    struct Where : Layer {
        std::vector<std::string>* out;
        bool ccTouchBegan(Touch* t, Event*) override {
            out->push_back(formatString("b%d (%g,%g)", t->getID(), t->getLocation().x, t->getLocation().y));
            return true;
        }
        void ccTouchMoved(Touch* t, Event*) override {
            out->push_back(formatString("m%d (%g,%g) prev (%g,%g) start (%g,%g) delta (%g,%g)", t->getID(),
                                        t->getLocation().x, t->getLocation().y, t->getPreviousLocation().x,
                                        t->getPreviousLocation().y, t->getStartLocation().x,
                                        t->getStartLocation().y, t->getDelta().x, t->getDelta().y));
        }
    };
    std::vector<std::string> out;
    auto* w = new Where();
    w->init();
    w->autorelease();
    w->out = &out;
    // The mode is chosen before touches are enabled, so the layer registers as a one-by-one
    // handler and receives the ccTouch calls overridden above.
    w->setTouchMode(TouchMode::OneByOne);
    w->setTouchEnabled(true);
    m_scene->addChild(w);
    dispatcher()->injectTouchBegan(1, Point(10, 20));
    dispatcher()->injectTouchBegan(2, Point(50, 60));
    dispatcher()->injectTouchMoved(1, Point(15, 25));
    dispatcher()->injectTouchMoved(1, Point(17, 30));
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 2u);
    dispatcher()->injectTouchEnded(1, Point(17, 30));
    dispatcher()->injectTouchCancelled(2, Point(50, 60));
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 0u);
    // Two begans and two moves. The end and the cancel add no entry because Where does not
    // override them.
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], "b1 (10,20)");
    EXPECT_EQ(out[1], "b2 (50,60)");
    // The delta is taken from the previous location, (17-15, 30-25) = (2,5), while the start stays
    // at (10,20). Touch 2, down at the same time, does not disturb these values.
    EXPECT_EQ(out[3], "m1 (17,30) prev (15,25) start (10,20) delta (2,5)");
}

TEST_F(TouchTest, BeganOfADownIdCancelsTheOldTouchAndStrayEventsAreIgnored) {
    testsupport::LogCapture log;
    add("A", 0, true);
    dispatcher()->injectTouchBegan(1, Point(1, 1));
    // Id 1 is still down, so its old touch is cancelled before the new one begins; A never holds
    // two touches under one id.
    dispatcher()->injectTouchBegan(1, Point(2, 2));
    EXPECT_EQ(m_t.take(), "A:began A:cancelled A:began");
    EXPECT_TRUE(log.contains("touch 1 began while down"));
    dispatcher()->injectTouchEnded(1, Point(2, 2));
    // Touch 1 has already ended. This move and the end after it are logged but reach no handler.
    dispatcher()->injectTouchMoved(1, Point(3, 3));
    dispatcher()->injectTouchEnded(1, Point(3, 3));
    EXPECT_EQ(m_t.take(), "A:ended");
    EXPECT_TRUE(log.contains("move of touch 1 that is not down ignored"));
    EXPECT_TRUE(log.contains("end of touch 1 that is not down ignored"));
    dispatcher()->setDispatchEvents(false);
    dispatcher()->injectTap(2, Point(1, 1));
    EXPECT_EQ(m_t.take(), "");
}

// The popup pattern: a screen menu at the default priority, then a popup whose backdrop claims and
// swallows everything at P and whose own buttons sit at P - 1 over a part of the screen.
struct PopupCase {
    // The P of the pattern; the buttons take P - 1.
    int backdropPriority;
    Point touch;
    const char* expected;
};

class PopupPatternTest : public TouchTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(PopupPatternTest, BackdropShieldsTheScreenAndItsButtonsComeFirst) {
    const PopupCase& c = GetParam();
    TouchProbe* menu = add("menu", 0, true);  // the screen's menu, under the popup
    menu->m_claimRect = Rect(0, 0, 100, 100);
    Layer* popup = Layer::create();
    m_scene->addChild(popup, 10);
    // With P = 0 the backdrop ties with the menu and wins only because it was added later. With
    // -128 it wins by priority.
    add("backdrop", c.backdropPriority, true, popup);
    TouchProbe* buttons = add("buttons", c.backdropPriority - 1, true, popup);
    // Covers 50 to 70 on both axes: (55,55) hits the buttons, while (10,10) misses them and falls
    // through to the backdrop.
    buttons->m_claimRect = Rect(50, 50, 20, 20);
    dispatcher()->injectTap(1, c.touch);
    EXPECT_EQ(m_t.take(), c.expected);
}

// The menu would claim (55,55) and (10,10), so its absence from those rows proves the shielding.
// The point (500,500) lies outside both rectangles and still ends at the backdrop.
INSTANTIATE_TEST_SUITE_P(
    Table, PopupPatternTest,
    ::testing::Values(PopupCase{0, Point(55, 55), "buttons:began buttons:ended"},
                      PopupCase{0, Point(10, 10), "buttons:began- backdrop:began backdrop:ended"},
                      PopupCase{0, Point(500, 500), "buttons:began- backdrop:began backdrop:ended"},
                      PopupCase{-128, Point(55, 55), "buttons:began buttons:ended"},
                      PopupCase{-128, Point(10, 10), "buttons:began- backdrop:began backdrop:ended"}),
    [](const ::testing::TestParamInfo<PopupCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(TouchTest, ClosingThePopupGivesTouchesBackToTheScreen) {
    TouchProbe* menu = add("menu", 0, true);
    Layer* popup = Layer::create();
    m_scene->addChild(popup);
    TouchProbe* backdrop = add("backdrop", 0, true, popup);
    // Closes the popup from inside its own touch. The menu does not inherit the rest of that
    // touch, since it never claimed it; the next tap is the first it can get.
    backdrop->m_onBegan = [&](TouchProbe*) { popup->removeFromParentAndCleanup(true); };
    dispatcher()->injectTap(1, Point(5, 5));
    EXPECT_EQ(m_t.take(), "backdrop:began");  // gone before its end arrived
    dispatcher()->injectTap(2, Point(5, 5));
    EXPECT_EQ(m_t.take(), "menu:began menu:ended");
    (void)menu;
}

}  // namespace
