// The drag guard of ScrollViewEX: a sideways drag beyond the distance sets the flag until the touch
// ends; vertical drags never do.
#include <gtest/gtest.h>

#include "Common/ScrollViewEX.h"
#include "Common/ScrollViewEXLoader.h"
#include "engine/LayoutBuilder.h"
#include "engine/LayoutReader.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "support/EngineFixture.h"

using engine::Point;
using engine::Size;

namespace {

class ScrollViewEXTest : public testsupport::EngineFixture {
protected:
    // Content of 2000 by 2000 in a view of 400 by 400 leaves room to scroll on both axes, and the
    // view is in a running scene before a touch is injected.
    ScrollViewEX* makeView() {
        engine::Scene* scene = runNewScene();
        ScrollViewEX* v = ScrollViewEX::create(Size(400, 400), nullptr);
        v->setContentSize(Size(2000, 2000));
        scene->addChild(v);
        return v;
    }
    engine::TouchDispatcher* touches() { return engine::Director::getInstance()->getTouchDispatcher(); }
    // A touch from (100, 100) moved by (dx, dy) in steps of 10 along each axis; left down.
    void dragBy(float dx, float dy) {
        touches()->injectTouchBegan(1, Point(100, 100));
        // The added step makes even a zero drag send one move and keeps the divisor below from
        // being zero. dragBy(30, 0) makes 30 / 10 + 1 = 4 moves of 7.5, the last landing exactly
        // on 130.
        int steps = static_cast<int>(std::max(std::abs(dx), std::abs(dy)) / 10.0f) + 1;
        for (int i = 1; i <= steps; ++i)
            touches()->injectTouchMoved(1, Point(100 + dx * i / steps, 100 + dy * i / steps));
    }
};

TEST_F(ScrollViewEXTest, CreatedWithTheDistanceThirtyAndNoDrag) {
    ScrollViewEX* v = ScrollViewEX::create(Size(100, 50), nullptr);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getDistance(), 30);
    EXPECT_FALSE(v->isDragged());
    EXPECT_EQ(v->getViewSize(), Size(100, 50));
    v->setDistance(12);
    EXPECT_EQ(v->getDistance(), 12);
}

TEST_F(ScrollViewEXTest, ThirtyPointsLeaveTheFlagClearThirtyOneSetIt) {
    ScrollViewEX* v = makeView();
    dragBy(30, 0);
    EXPECT_FALSE(v->isDragged());
    // This is one point past the previous move, so the distance is measured from where the touch
    // began and not between moves. The limit itself still counts as no drag: 30 leaves the flag
    // clear, 31 sets it.
    touches()->injectTouchMoved(1, Point(131, 100));
    EXPECT_TRUE(v->isDragged());
    touches()->injectTouchMoved(1, Point(100, 100));
    EXPECT_TRUE(v->isDragged()) << "holds until the touch ends";
    touches()->injectTouchEnded(1, Point(100, 100));
    EXPECT_FALSE(v->isDragged());
    dragBy(-31, 0);
    EXPECT_TRUE(v->isDragged());
    // A cancelled touch clears the flag just as an ended one does; 69 is 100 - 31, where the drag
    // stopped.
    touches()->injectTouchCancelled(1, Point(69, 100));
    EXPECT_FALSE(v->isDragged());
}

TEST_F(ScrollViewEXTest, AtContentScaleTwoSixtyPixelsAreThirtyPoints) {
    engine::GLView* glview = engine::Director::getInstance()->getOpenGLView();
    glview->setFrameSize(1920, 1280);
    glview->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::ShowAll);
    engine::Director::getInstance()->setContentScaleFactor(2.0f);
    ScrollViewEX* v = makeView();
    // The conversion asks the director on each call, so the frame, design size and content scale
    // have to be set before it is used.
    auto toWorld = [](float px, float py) { return engine::Director::getInstance()->convertToGL(Point(px, py)); };
    touches()->injectTouchBegan(1, toWorld(200, 1000));
    touches()->injectTouchMoved(1, toWorld(260, 1000));
    EXPECT_FALSE(v->isDragged()) << "60 pixels";
    // Pixels count half in the comparison: 60 make 30 points, which is not beyond the distance,
    // and 62 make 31.
    touches()->injectTouchMoved(1, toWorld(262, 1000));
    EXPECT_TRUE(v->isDragged()) << "62 pixels";
    touches()->injectTouchEnded(1, toWorld(262, 1000));
}

TEST_F(ScrollViewEXTest, AVerticalDragNeverSetsTheFlag) {
    ScrollViewEX* v = makeView();
    dragBy(0, 200);
    EXPECT_FALSE(v->isDragged());
    // Shows that the view did receive the moves, so the clear flag isn't due to a touch that
    // missed it.
    EXPECT_TRUE(v->isTouchMoved());
    touches()->injectTouchEnded(1, Point(100, 300));
}

TEST_F(ScrollViewEXTest, TheNextTouchBeginsWithTheFlagClear) {
    ScrollViewEX* v = makeView();
    dragBy(50, 0);
    ASSERT_TRUE(v->isDragged());
    // The end is lost (the touch is begun again on the same id, which cancels the old one first).
    touches()->injectTouchBegan(1, Point(100, 100));
    // Read before the second touch ends, so the clearing can't come from injectTouchEnded.
    EXPECT_FALSE(v->isDragged());
    touches()->injectTouchEnded(1, Point(100, 100));
}

TEST_F(ScrollViewEXTest, ALayoutScrollViewOfThatCustomClassIsAScrollViewEX) {
    // The loader is found by name, so it has to be registered under the same string as customClass
    // before the layout is read.
    engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("ScrollViewEX", ScrollViewEXLoader::create());
    engine::LayoutBuilder layout(engine::LayoutNodeBuilder("ScrollView").customClass("ScrollViewEX").contentSize(300, 100));
    // The cast gives null if the reader built some other kind of node, which the next check
    // catches.
    auto* v = dynamic_cast<ScrollViewEX*>(engine::LayoutReader::create()->readNodeGraphFromDocument(layout.build()));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getViewSize(), Size(300, 100));
    EXPECT_EQ(v->getDistance(), 30);
}

}  // namespace

namespace {

// Adds nothing to the fixture; TEST_F takes the suite name from the class, so the test below gets
// a suite of its own.
class ScrollViewEXSwallowTest : public testsupport::EngineFixture {};

// The swallow switch, the moved note and the scroll view's own setters, through ScrollViewEX.
TEST_F(ScrollViewEXSwallowTest, SetSwallerMovedNoteDirectionAndContainer) {
    engine::Scene* scene = runNewScene();
    ScrollViewEX* v = ScrollViewEX::create(Size(400, 400), nullptr);
    v->setContentSize(Size(2000, 2000));
    v->setDirection(engine::ScrollViewDirection::Horizontal);
    scene->addChild(v);
    EXPECT_FALSE(v->isSwallowsTouches());
    v->setSwaller(true);
    EXPECT_TRUE(v->isSwallowsTouches());
    engine::TouchDispatcher* t = engine::Director::getInstance()->getTouchDispatcher();
    t->injectTouchBegan(1, Point(100, 100));
    // One jump of 50 is enough to set the flag; the guard needs no run of small moves.
    t->injectTouchMoved(1, Point(150, 100));
    EXPECT_TRUE(v->isTouchMoved());
    EXPECT_TRUE(v->isDragged());
    t->injectTouchEnded(1, Point(150, 100));
    EXPECT_EQ(v->getDirection(), engine::ScrollViewDirection::Horizontal);
    engine::Node* container = engine::Node::create();
    // Replaced once the touch has ended, so no drag is under way when the container changes.
    v->setContainer(container);
    EXPECT_EQ(v->getContainer(), container);
}

}  // namespace
