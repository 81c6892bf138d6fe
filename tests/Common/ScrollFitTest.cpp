/*
 * Checks how PlatformHelper stretches nodes when the window is taller than 480 points. A test sets
 * the window through design(), hangs nodes under a parent, passes them to the helper and reads
 * back height and y. The helper changes the nodes in place and its calls add up, so a second call
 * on the same node starts from the result of the first.
 */
#include <gtest/gtest.h>

#include "Common/PlatformHelper.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "support/EngineFixture.h"

namespace {

// A node with a view size, standing in for a scroll view.
class FakeScrollView : public engine::Node {
public:
    ENGINE_CREATE_FUNC(FakeScrollView)
    const engine::Size& getViewSize() const { return m_view; }
    // The helper can't name this type, so it has to reach the view size through this getter and
    // setter.
    void setViewSize(const engine::Size& s) { m_view = s; }

private:
    engine::Size m_view{100, 200};
};

class ScrollFitTest : public testsupport::EngineFixture {
protected:
    // The frame is twice the design size on both axes, so ShowAll leaves no borders and only the
    // height varies.
    void design(float height) {
        engine::Director::getInstance()->getOpenGLView()->setFrameSize(640, height * 2);
        engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(320, height,
                                                                                 engine::ResolutionPolicy::ShowAll);
    }
    engine::Node* child(engine::Node* parent, float anchorY, float scaleY, float y) {
        engine::Node* n = engine::Node::create();
        n->setContentSize(engine::Size(100, 200));
        n->setAnchorPoint(engine::Point(0.5f, anchorY));
        n->setScaleY(scaleY);
        n->setPosition(50, y);
        parent->addChild(n);
        return n;
    }
};

TEST_F(ScrollFitTest, ATallWindowGrowsTheAreaEvenlyAboutItsAnchor) {
    design(568);  // 88 points beyond the design height
    engine::Node* parent = engine::Node::create();
    engine::Node* middle = child(parent, 0.5f, 1.0f, 100);
    engine::Node* bottom = child(parent, 0.0f, 1.0f, 100);
    engine::Node* scaled = child(parent, 0.0f, 2.0f, 100);
    for (engine::Node* n : {middle, bottom, scaled}) PlatformHelper::convertScollerViewSuitable(n);
    EXPECT_FLOAT_EQ(middle->getContentSize().height, 376);
    EXPECT_FLOAT_EQ(middle->getPositionY(), 100);
    // With d = 88 extra points, the height gains 2d / scaleY and a node anchored at the bottom
    // drops by d / scaleY. At scale 2 that is 200 + 88 = 288 and 100 - 44 = 56.
    EXPECT_FLOAT_EQ(bottom->getContentSize().height, 376);
    EXPECT_FLOAT_EQ(bottom->getPositionY(), 12);
    EXPECT_FLOAT_EQ(scaled->getContentSize().height, 288);
    EXPECT_FLOAT_EQ(scaled->getPositionY(), 56);
    EXPECT_FLOAT_EQ(middle->getContentSize().width, 100);
}

TEST_F(ScrollFitTest, TheAreaAndItsBackgroundGrowByTheExtraHeightOverTheirScales) {
    design(568);
    engine::Node* parent = engine::Node::create();
    engine::Node* area = child(parent, 0.0f, 2.0f, 100);
    engine::Node* bg = child(parent, 0.0f, 0.5f, 100);
    PlatformHelper::convertScollerViewAndBgSuitable(area, bg);
    // This call adds d / scaleY once, not twice, and leaves y alone: 200 + 88 / 2 = 244 and 200 +
    // 88 / 0.5 = 376.
    EXPECT_FLOAT_EQ(area->getContentSize().height, 244);
    EXPECT_FLOAT_EQ(bg->getContentSize().height, 376);
    EXPECT_FLOAT_EQ(area->getPositionY(), 100);
    // A null background is allowed; the area grows again, 244 + 44 = 288.
    PlatformHelper::convertScollerViewAndBgSuitable(area, nullptr);
    EXPECT_FLOAT_EQ(area->getContentSize().height, 288);
}

TEST_F(ScrollFitTest, ADesignHighWindowChangesNothingButTheOffsetIsConvertedAsAPoint) {
    design(480);
    engine::Node* parent = engine::Node::create();
    engine::Node* area = child(parent, 0.0f, 1.0f, 100);
    PlatformHelper::convertScollerViewAndBgSuitable(area, nullptr);
    PlatformHelper::convertScollerViewSuitable(area);
    EXPECT_FLOAT_EQ(area->getContentSize().height, 200);
    EXPECT_FLOAT_EQ(area->getPositionY(), 100);

    parent->setPosition(0, 30);  // (0, 0) in the parent's space is then (0, -30)
    // Without extra height d is just -30, so the area shrinks: 200 - 60 = 140 and 100 + 30 = 130.
    PlatformHelper::convertScollerViewSuitable(area);
    EXPECT_FLOAT_EQ(area->getContentSize().height, 140);
    EXPECT_FLOAT_EQ(area->getPositionY(), 130);
}

TEST_F(ScrollFitTest, AScrollViewGrowsItsViewAndMovesDown) {
    design(568);
    engine::Node* parent = engine::Node::create();
    FakeScrollView* view = FakeScrollView::create();
    view->setScaleY(2.0f);
    view->setPosition(0, 100);
    parent->addChild(view);
    PlatformHelper::convertScollerViewSuitable(view);
    // A view size is multiplied by the scale where a content size is divided by it, which gives
    // 552; y drops by the unscaled 88.
    EXPECT_FLOAT_EQ(view->getViewSize().height, 200 + 2 * 88 * 2);
    EXPECT_FLOAT_EQ(view->getPositionY(), 12);
}

}  // namespace
