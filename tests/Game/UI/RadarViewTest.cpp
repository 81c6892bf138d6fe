/*
 * Runs a radar chart through a scene and checks the primitives it recorded. chart() builds the
 * node, clears the shared command list and runs one step; drawn() then picks out the commands of
 * one kind for comparison. With n values, value i lies at angle 2 pi i / n from the x axis, at
 * value times radius from the centre.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Game/UI/RadarView.h"
#include "engine/DrawPrimitives.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using engine::DrawCommand;
using engine::DrawPrimitives;

class RadarViewTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runNewScene();
    }
    RadarView* chart(std::vector<float> values, bool bound = false) {
        RadarView* r = RadarView::create();
        r->values = std::move(values);
        r->setRadius(10.0f);
        r->setLineColor(engine::Color4F(0, 0, 1, 1));
        r->setFillColor(engine::Color4F(1, 0, 0, 0.5f));
        r->setShowBound(bound);
        scene->addChild(r);
        // Cleared after the chart joins the scene and before the step, so the list holds what that
        // step drew.
        DrawPrimitives::clearCommands();
        step();
        return r;
    }
    std::vector<DrawCommand> drawn(DrawCommand::Kind kind) {
        std::vector<DrawCommand> out;
        // Keeps the drawing order, which lets the tests index fills and lines by position.
        for (const DrawCommand& c : DrawPrimitives::commands())
            if (c.kind == kind) out.push_back(c);
        return out;
    }
    engine::Scene* scene = nullptr;
    testsupport::LogCapture log;
};

void expectNear(const engine::Point& p, float x, float y) {
    EXPECT_NEAR(p.x, x, 1e-4);
    EXPECT_NEAR(p.y, y, 1e-4);
}

TEST_F(RadarViewTest, FewerThanThreeValuesDrawNothing) {
    chart({1, 1});
    EXPECT_EQ(DrawPrimitives::commandCount(), 0u);
}

TEST_F(RadarViewTest, ThreeValuesDrawATriangleWithSpokesInTheGivenColours) {
    chart({1, 0.5f, 0});
    auto fills = drawn(DrawCommand::Kind::SolidPoly);
    // Each triangle runs from one value's corner to the next corner and then to the centre. Corner
    // 1 is 0.5 x 10 = 5 out, at 120 degrees (2.0943951 radians).
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0].color.r, 1.0f);
    EXPECT_EQ(fills[0].color.a, 0.5f);
    expectNear(fills[0].points[0], 10, 0);
    expectNear(fills[0].points[1], 5 * std::cos(2.0943951f), 5 * std::sin(2.0943951f));
    expectNear(fills[0].points[2], 0, 0);
    expectNear(fills[1].points[1], 0, 0);  // a value of 0 puts its corner on the centre
    auto lines = drawn(DrawCommand::Kind::Line);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].color.b, 1.0f);
    EXPECT_EQ(lines[0].lineWidth, 1.0f);
    expectNear(lines[1].points[1], 0, 0);
    EXPECT_TRUE(drawn(DrawCommand::Kind::Circle).empty());
    // The draw state is shared, so it has to be white again for whatever draws next. Line and fill
    // colours both have green 0, so a green of 1 shows the reset.
    EXPECT_EQ(DrawPrimitives::getDrawColor().r, 1.0f);
    EXPECT_EQ(DrawPrimitives::getDrawColor().g, 1.0f);
    EXPECT_EQ(DrawPrimitives::getLineWidth(), 1.0f);
    EXPECT_EQ(DrawPrimitives::getPointSize(), 1.0f);
}

TEST_F(RadarViewTest, BoundIsTheRegularPolygonThroughTheAxisEnds) {
    // Six values put the axes 60 degrees apart. The last one, 1.5, is not clamped: its corner lies
    // at 15 while the bound stays at radius 10.
    chart({1, 1, 1, 1, 1, 1.5f}, true);
    auto circles = drawn(DrawCommand::Kind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].segments, 6u);
    EXPECT_EQ(circles[0].radius, 10.0f);
    EXPECT_EQ(circles[0].angle, 0.0f);
    EXPECT_FALSE(circles[0].lineToCenter);
    auto fills = drawn(DrawCommand::Kind::SolidPoly);
    ASSERT_EQ(fills.size(), 6u);
    expectNear(fills[0].points[1], 10 * std::cos(1.0471975f), 10 * std::sin(1.0471975f));
    expectNear(fills[5].points[0], 15 * std::cos(5.2359877f), 15 * std::sin(5.2359877f));  // beyond the bound
}

TEST_F(RadarViewTest, LifetimeIsLoggedWithTheAddress) {
    RadarView* r = RadarView::create();
    EXPECT_TRUE(log.contains(engine::formatString("RadarView::RadarView() %p", static_cast<void*>(r))));
    EXPECT_FLOAT_EQ(r->getLineColor().r, 255.0f);
    EXPECT_FLOAT_EQ(r->getFillColor().g, 255.0f);
    EXPECT_FALSE(r->getShowBound());
}

}  // namespace
