/*
 * Checks the records kept by DrawPrimitives, ScissorState and GLState, which store calls as
 * commands, counters and transcript text that a test can compare. Drawing calls are stored
 * together with the colour, line width and point size in force at that moment. That state and the
 * records are reached through static calls and not through objects of a test, so a test has to
 * start from a known state. The scissor tests cover both a node that clips during its visit and
 * direct use of the push and pop stack.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Director.h"
#include "engine/DrawPrimitives.h"
#include "engine/ScissorState.h"
#include "platform/GLState.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class DrawPrimitivesTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Reset after the base SetUp, so the exact counts and the transcript checked below hold
        // nothing from setup or from an earlier test.
        platform::GLState::resetCounters();
    }
};

TEST_F(DrawPrimitivesTest, CallsAreRecordedWithTheStateInForce) {
    DrawPrimitives::setDrawColor4B(255, 0, 0, 255);
    DrawPrimitives::setLineWidth(2);
    DrawPrimitives::drawLine(Point(0, 0), Point(10, 0));
    const Point tri[] = {{0, 0}, {4, 0}, {0, 3}};
    DrawPrimitives::drawPoly(tri, 3, true);
    // The solid shapes take their colour as an argument. The record shows 0,1,0,0.5 here although
    // the draw colour is still red.
    DrawPrimitives::drawSolidPoly(tri, 3, Color4F(0, 1, 0, 0.5f));
    // Affects later records only: the first three keep s=1, and those from the point on show s=4,
    // whether or not the shape uses a point size.
    DrawPrimitives::setPointSize(4);
    DrawPrimitives::setDrawColor4F(0, 0, 1, 1);
    DrawPrimitives::drawPoint(Point(1, 2));
    DrawPrimitives::drawCircle(Point(5, 5), 3, 0, 6, false);
    // The count limits what is read, so only the first two of the three vertices are recorded.
    DrawPrimitives::drawPoints(tri, 2);
    DrawPrimitives::drawRect(Point(0, 0), Point(2, 2));
    DrawPrimitives::drawSolidRect(Point(0, 0), Point(2, 2), Color4F(1, 1, 1, 1));

    EXPECT_EQ(DrawPrimitives::transcript(),
              "line(0,0-10,0) w=2 s=1 c=1,0,0,1 | "
              "poly(0,0-4,0-0,3 closed) w=2 s=1 c=1,0,0,1 | "
              "solidPoly(0,0-4,0-0,3) w=2 s=1 c=0,1,0,0.5 | "
              "point(1,2) w=2 s=4 c=0,0,1,1 | "
              "circle(5,5 r=3 a=0 n=6) w=2 s=4 c=0,0,1,1 | "
              "points(0,0-4,0) w=2 s=4 c=0,0,1,1 | "
              "rect(0,0-2,2) w=2 s=4 c=0,0,1,1 | "
              "solidRect(0,0-2,2) w=2 s=4 c=1,1,1,1");
    std::vector<DrawCommand> cmds = DrawPrimitives::commands();
    ASSERT_EQ(cmds.size(), 8u);
    // Index 4 is the fifth call, the circle. Its segment count is kept as a number as well as in
    // the text.
    EXPECT_EQ(cmds[4].kind, DrawCommand::Kind::Circle);
    EXPECT_EQ(cmds[4].segments, 6u);
    EXPECT_EQ(DrawPrimitives::totalCommands(), 8u);
}

TEST_F(DrawPrimitivesTest, RecordKeepsTheLatestCallsAndCountsAll) {
    for (int i = 0; i < static_cast<int>(DrawPrimitives::kMaxCommands) + 10; ++i)
        DrawPrimitives::drawPoint(Point(static_cast<float>(i), 0));
    EXPECT_EQ(DrawPrimitives::commandCount(), DrawPrimitives::kMaxCommands);
    EXPECT_EQ(DrawPrimitives::totalCommands(), DrawPrimitives::kMaxCommands + 10);
    // Ten calls more than the limit push out the ten oldest, x = 0 to 9, so the record now begins
    // with x = 10.
    EXPECT_EQ(DrawPrimitives::commands().front().points[0].x, 10.0f);
    DrawPrimitives::clearCommands();
    EXPECT_EQ(DrawPrimitives::commandCount(), 0u);
}

// The surface-restore path counts once, in the GL state, whichever way it is called.
TEST_F(DrawPrimitivesTest, ReinitIsCountedByTheGlStateAndRestoresTheDefaults) {
    // All three settings are moved away from their defaults first, or the checks after reinit
    // would pass without a restore.
    DrawPrimitives::setDrawColor4B(1, 2, 3, 4);
    DrawPrimitives::setLineWidth(5);
    DrawPrimitives::setPointSize(6);
    DrawPrimitives::reinit();
    EXPECT_EQ(platform::GLState::counters().drawingPrimitivesReinits, 1);
    EXPECT_EQ(DrawPrimitives::getLineWidth(), 1.0f);
    EXPECT_EQ(DrawPrimitives::getPointSize(), 1.0f);
    EXPECT_EQ(DrawPrimitives::getDrawColor().a, 1.0f);
    DrawPrimitives::setLineWidth(3);
    platform::GLState::reinitDrawingPrimitives();
    // One more than before and not two more: a reinit adds one to the counter from either entry
    // point.
    EXPECT_EQ(platform::GLState::counters().drawingPrimitivesReinits, 2);
    EXPECT_EQ(DrawPrimitives::getLineWidth(), 1.0f);
    EXPECT_EQ(platform::GLState::transcript(), "reinitDrawingPrimitives reinitDrawingPrimitives");
}

// A node that clips its children to its own world rectangle, as the clipping windows do.
class ClippingNode : public Node {
public:
    ENGINE_CREATE_FUNC(ClippingNode)
    void visit() override {
        // Leaves before the scissor is enabled, so a hidden node adds no calls to the record.
        if (!isVisible()) return;
        Point origin = convertToWorldSpace(Point::ZERO);
        float sx = 1, sy = 1;
        // The content size is in the node's own units, so the scales of the node and all its
        // ancestors are multiplied. In the test below that is 0.5 * 2 = 1, and 40 x 30 stays 40 x
        // 30.
        for (const Node* n = this; n; n = n->getParent()) {
            sx *= n->getScaleX();
            sy *= n->getScaleY();
        }
        ScissorState::enable();
        Director::getInstance()->getOpenGLView()->setScissorInPoints(
            origin.x, origin.y, getContentSize().width * sx, getContentSize().height * sy);
        // Read between enable and disable, the only time during the visit when this node's
        // clipping is on.
        seenEnabled = Director::getInstance()->getOpenGLView()->isScissorEnabled();
        Node::visit();
        // Comes after Node::visit, so the children are drawn while the rectangle is in force and
        // later siblings are not clipped by it.
        ScissorState::disable();
    }
    bool seenEnabled = false;
};

TEST_F(DrawPrimitivesTest, ScissorStateIsRecordedInOrderFromTheFrame) {
    Scene* scene = runNewScene();
    Node* parent = Node::create();
    parent->setScale(2);
    parent->setPosition(Point(100, 50));
    scene->addChild(parent);
    ClippingNode* clip = ClippingNode::create();
    clip->setScale(0.5f);
    clip->setPosition(Point(10, 10));
    clip->setContentSize(Size(40, 30));
    parent->addChild(clip);
    // Drops what earlier frames recorded, so the transcript covers exactly one visit.
    ScissorState::reset();
    step();
    EXPECT_TRUE(clip->seenEnabled);
    EXPECT_FALSE(ScissorState::isEnabled());
    // The origin is the parent's position plus the child's offset at the parent's scale: 100 + 2 *
    // 10 = 120 and 50 + 2 * 10 = 70.
    EXPECT_EQ(ScissorState::transcript(), "enable rect(120,70,40,30) disable");
    // The last rectangle can still be read after the scissor is disabled.
    EXPECT_EQ(ScissorState::getRect(), Rect(120, 70, 40, 30));
    ASSERT_EQ(ScissorState::calls().size(), 3u);
    EXPECT_EQ(ScissorState::calls()[1].kind, ScissorState::CallKind::Rect);
}

// A clipping scope (a scroll view) inside a clipped window: cut to the window, then put back.
TEST_F(DrawPrimitivesTest, PushedScissorIsCutToTheOneInForceAndPopRestoresIt) {
    testsupport::LogCapture log;
    ScissorState::enable();
    ScissorState::setRect(0, 0, 100, 100);
    ScissorState::push(Rect(50, 50, 100, 100));
    // The pushed rectangle spans 50 to 150 on both axes and the outer one ends at 100, which
    // leaves 50 x 50 starting at 50,50.
    EXPECT_EQ(ScissorState::current(), Rect(50, 50, 50, 50));
    EXPECT_EQ(ScissorState::depth(), 1);
    ScissorState::pop();
    EXPECT_TRUE(ScissorState::isEnabled());
    EXPECT_EQ(ScissorState::current(), Rect(0, 0, 100, 100));
    ScissorState::disable();
    ScissorState::push(Rect(5, 5, 10, 10));  // nothing in force: taken as given
    EXPECT_EQ(ScissorState::current(), Rect(5, 5, 10, 10));
    ScissorState::pop();
    // Pop restores the on/off state too. The scissor was off before this push, so it is off again
    // and the current rectangle is zero.
    EXPECT_FALSE(ScissorState::isEnabled());
    EXPECT_EQ(ScissorState::current(), Rect::ZERO);
    // Nothing is left to pop. The call is logged but not recorded: the transcript ends with the
    // second pop, and the push count stays at 2.
    ScissorState::pop();
    EXPECT_TRUE(log.contains("pop without a push"));
    EXPECT_EQ(ScissorState::pushCount(), 2);
    EXPECT_EQ(ScissorState::transcript(),
              "enable rect(0,0,100,100) push(50,50,50,50) pop disable push(5,5,10,10) pop");
}

}  // namespace
