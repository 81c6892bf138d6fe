// Controls and control buttons: events in order with the click sound, refusals, per-state titles
// and backgrounds, preferred size and the press zoom.
#include <gtest/gtest.h>

#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "engine/TouchDispatcher.h"
#include "engine/actions/ScaleTo.h"
#include "support/WidgetSceneFixture.h"

using namespace engine;
using testsupport::HandlerProbe;
using testsupport::SoundProbe;

namespace {

class ControlButtonTest : public testsupport::WidgetSceneFixture {
protected:
    void SetUp() override {
        WidgetSceneFixture::SetUp();
        writePng("bg.png", 40, 20);
    }
    // A 100 x 40 button centred at (200, 200), every event going to the handler.
    ControlButton* button(Node* parent = nullptr) {
        ControlButton* b = ControlButton::create("OK", "Arial", 20);
        b->setPreferredSize(Size(100, 40));
        b->setPosition(Point(200, 200));
        b->addTargetWithActionForControlEvents(m_handler, control_selector(HandlerProbe::onControl),
                                               ControlEvent::AllEvents);
        b->setClickSoundDelegate(SoundProbe::create(&m_t, "button"));
        (parent ? parent : m_scene)->addChild(b);
        return b;
    }
};

TEST_F(ControlButtonTest, DefaultsOfTheControlBase) {
    ControlButton* b = ControlButton::create();
    EXPECT_EQ(b->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_FALSE(b->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(b->getTouchPriority(), 0);
    EXPECT_TRUE(b->isSwallowsTouches());
    EXPECT_TRUE(b->isTouchEnabled());
    EXPECT_EQ(b->getState(), ControlState::Normal);
    b->setEnabled(false);
    EXPECT_EQ(b->getState(), ControlState::Disabled);
}

TEST_F(ControlButtonTest, EventsInOrderWithTheClickSoundBeforeTouchUpInside) {
    button();
    touches()->injectTouchBegan(1, Point(200, 200));
    touches()->injectTouchMoved(1, Point(210, 205));
    touches()->injectTouchMoved(1, Point(400, 400));
    touches()->injectTouchMoved(1, Point(410, 400));
    touches()->injectTouchMoved(1, Point(200, 200));
    touches()->injectTouchEnded(1, Point(200, 200));
    EXPECT_EQ(m_t.take(),
              "screen.event(1) screen.event(2) screen.event(16) screen.event(4) screen.event(8) "
              "sound(button) screen.event(32)");
    touches()->injectTouchBegan(1, Point(200, 200));
    touches()->injectTouchEnded(1, Point(400, 400));
    EXPECT_EQ(m_t.take(), "screen.event(1) screen.event(64)");
    touches()->injectTouchBegan(1, Point(200, 200));
    touches()->injectTouchCancelled(1, Point(200, 200));
    EXPECT_EQ(m_t.take(), "screen.event(1) screen.event(128)");
}

TEST_F(ControlButtonTest, HandlersPerEventAndRemoval) {
    ControlButton* b = ControlButton::create("OK", "Arial", 20);
    HandlerProbe* other = HandlerProbe::create(&m_t, "other");
    b->addTargetWithActionForControlEvents(other, control_selector(HandlerProbe::onControl),
                                           ControlEvent::TouchUpInside | ControlEvent::TouchDown);
    b->addTargetWithActionForControlEvents(m_handler, control_selector(HandlerProbe::onControl),
                                           ControlEvent::TouchUpInside);
    b->sendActionsForControlEvents(ControlEvent::TouchUpInside | ControlEvent::TouchDown);
    EXPECT_EQ(m_t.take(), "other.event(1) other.event(32) screen.event(32)");
    b->removeTargetWithActionForControlEvents(other, nullptr, ControlEvent::TouchUpInside);
    b->sendActionsForControlEvents(ControlEvent::TouchUpInside | ControlEvent::TouchDown);
    EXPECT_EQ(m_t.take(), "other.event(1) screen.event(32)");
    EXPECT_EQ(b->handlerCount(ControlEvent::TouchUpInside), 1u);
}

TEST_F(ControlButtonTest, RefusesWhenHiddenDisabledOutsideOrUnderAHiddenAncestor) {
    Node* holder = Node::create();
    m_scene->addChild(holder);
    ControlButton* b = button(holder);
    touches()->injectTap(1, Point(300, 300));
    b->setVisible(false);
    touches()->injectTap(1, Point(200, 200));
    b->setVisible(true);
    holder->setVisible(false);
    touches()->injectTap(1, Point(200, 200));
    holder->setVisible(true);
    b->setEnabled(false);
    touches()->injectTap(1, Point(200, 200));
    EXPECT_EQ(m_t.take(), "");
    b->setEnabled(true);
    touches()->injectTap(1, Point(200, 200));
    EXPECT_EQ(m_t.take(), "screen.event(1) sound(button) screen.event(32)");
}

TEST_F(ControlButtonTest, ZoomOnTouchDownIsATaggedScaleActionThatCanBeSwitchedOff) {
    ControlButton* b = button();
    touches()->injectTouchBegan(1, Point(200, 200));
    Action* zoom = b->getActionByTag(ControlButton::kZoomActionTag);
    ASSERT_NE(zoom, nullptr);
    EXPECT_FLOAT_EQ(static_cast<ScaleTo*>(zoom)->getDuration(), 0.05f);
    step(4);
    EXPECT_FLOAT_EQ(b->getScale(), 0.9f);
    touches()->injectTouchEnded(1, Point(200, 200));
    step(4);
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
    b->setZoomOnTouchDown(false);
    touches()->injectTouchBegan(1, Point(200, 200));
    EXPECT_EQ(b->getActionByTag(ControlButton::kZoomActionTag), nullptr);
    step(4);
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
    touches()->injectTouchEnded(1, Point(200, 200));
}

TEST_F(ControlButtonTest, PerStateTitlesFallBackToNormal) {
    ControlButton* b = button();
    b->setTitleForState("Go", ControlState::Normal);
    b->setTitleColorForState(Color3B::RED, ControlState::Normal);
    b->setTitleForState("Wait", ControlState::Disabled);
    EXPECT_EQ(b->getTitleForState(ControlState::Highlighted), "Go");
    EXPECT_EQ(b->getTitleColorForState(ControlState::Disabled), Color3B::RED);
    EXPECT_EQ(b->getCurrentTitle(), "Go");
    auto* label = static_cast<LabelTTF*>(b->getTitleLabel());
    EXPECT_EQ(label->getString(), "Go");
    EXPECT_EQ(label->getColor(), Color3B::RED);
    b->setEnabled(false);
    EXPECT_EQ(b->getCurrentTitle(), "Wait");
    EXPECT_EQ(label->getString(), "Wait");
    WeakRef<LabelTTF> first(label);
    b->setTitleTTFForState("Heiti", ControlState::Disabled);
    b->setTitleTTFSizeForState(30, ControlState::Disabled);
    EXPECT_EQ(b->getTitleTTFForState(ControlState::Disabled), "Heiti");
    EXPECT_FLOAT_EQ(b->getTitleTTFSizeForState(ControlState::Disabled), 30);
    EXPECT_EQ(b->getTitleTTFForState(ControlState::Highlighted), "Arial");
    // The disabled state gets a label of its own in its font; the normal one's stays for its state.
    auto* shown = static_cast<LabelTTF*>(b->getTitleLabel());
    EXPECT_EQ(shown->getString(), "Wait");
    EXPECT_EQ(shown->getFontName(), "Heiti");
    EXPECT_FLOAT_EQ(shown->getFontSize(), 30);
    ASSERT_TRUE(first.alive());
    EXPECT_NE(shown, label);
    EXPECT_EQ(b->getTitleLabelForState(ControlState::Normal), label);
}

TEST_F(ControlButtonTest, PreferredSizeAndAdjustedBackground) {
    ControlButton* b = ControlButton::create("abcd", "Arial", 20);  // label 40 x 25
    EXPECT_TRUE(b->doesAdjustBackgroundImage());
    EXPECT_EQ(b->getBackgroundSprite()->getContentSize(), Size(40 + 16, 25 + 4));
    EXPECT_EQ(b->getContentSize(), Size(56, 29));
    b->setPreferredSize(Size(120, 0));
    EXPECT_FALSE(b->doesAdjustBackgroundImage());
    EXPECT_EQ(b->getBackgroundSprite()->getContentSize(), Size(120, 25));
    EXPECT_EQ(b->getContentSize(), Size(120, 25));
    b->setPreferredSize(Size::ZERO);
    EXPECT_TRUE(b->doesAdjustBackgroundImage());
    Texture2D* tex = TextureCache::getInstance()->addImage("bg.png");
    b->setPreferredSize(Size(80, 50));
    b->setBackgroundSpriteFrameForState(SpriteFrame::createWithTexture(tex), ControlState::Highlighted);
    EXPECT_EQ(b->getBackgroundSpriteForState(ControlState::Highlighted)->getPreferredSize(), Size(80, 50));
    EXPECT_EQ(b->getBackgroundSpriteForState(ControlState::Selected), b->getBackgroundSpriteForState(ControlState::Normal));
    b->setLabelAnchorPoint(Point(0, 0.5f));
    EXPECT_EQ(b->getTitleLabel()->getAnchorPoint(), Point(0, 0.5f));
}

TEST_F(ControlButtonTest, ButtonRemovedMidTouchSendsNothingMore) {
    ControlButton* b = button();
    b->removeTargetWithActionForControlEvents(nullptr, nullptr, ControlEvent::AllEvents);
    b->addTargetWithActionForControlEvents(m_handler, control_selector(HandlerProbe::onControl), ControlEvent::TouchUpInside);
    touches()->injectTouchBegan(1, Point(200, 200));
    b->removeFromParent();
    touches()->injectTouchEnded(1, Point(200, 200));
    step();
    EXPECT_EQ(m_t.take(), "");
}

}  // namespace
