// ButtonWithFX: LabelFX titles, touch gating in scroll views and under hidden ancestors, the click
// sound of the effect button, the zoom, and its layout loader.
#include <gtest/gtest.h>

#include "Common/ButtonWithFX.h"
#include "Common/ScrollViewEX.h"
#include "Game/UI/LabelFX.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "engine/LayoutBuilder.h"
#include "engine/LayoutReader.h"
#include "engine/Scale9Sprite.h"
#include "support/WidgetSceneFixture.h"

using engine::Point;
using engine::Size;
using testsupport::HandlerProbe;

namespace {

// The effect-button delegate the factory makes, recording its plays and its own sound.
class FxSoundProbe : public engine::ClickSoundDelegate {
public:
    explicit FxSoundProbe(testsupport::Transcript* t) : m_t(t) {}
    // An empty path stands for the default click, so the entry reads sound(click) until
    // setTargetSound supplies a file.
    void execute(engine::Ref*) override { m_t->add("sound(" + (m_sound.empty() ? std::string("click") : m_sound) + ")"); }
    void setTargetSound(const std::string& path) override { m_sound = path; }

private:
    testsupport::Transcript* m_t;
    std::string m_sound;
};

// Puts buttons into a scene and records control events and click sounds in one transcript, so a
// test can compare their order as well as their presence. In the entries, event(1) is the touch
// down, event(32) the release inside and event(64) the release outside.
class ButtonWithFXTest : public testsupport::WidgetSceneFixture {
protected:
    void SetUp() override {
        WidgetSceneFixture::SetUp();
        QZ_GameLoaders::registerAll();
        // The lambda cannot capture a member by itself, so it takes a copy of this pointer and not
        // the whole fixture.
        testsupport::Transcript* t = &m_t;
        engine::ClickSoundDelegate::setFactory([t](engine::ClickSoundDelegate::Kind kind) -> engine::ClickSoundDelegate* {
            // Other kinds get no delegate, so a sound entry also proves that the button asked for
            // the effect-button kind.
            if (kind != engine::ClickSoundDelegate::Kind::EffectButton) return nullptr;
            return engine::autoreleased(new FxSoundProbe(t));
        });
    }
    // A 100 x 40 button centred at `at`, touch up inside and outside going to the handler.
    ButtonWithFX* button(engine::Node* parent, const Point& at = Point(200, 200)) {
        ButtonWithFX* b = ButtonWithFX::create("OK", "Helvetica", 12);
        // With the default centre of (200, 200) the button covers x 150..250 and y 180..220; the
        // touch points in the tests are chosen against this area.
        b->setPreferredSize(Size(100, 40));
        b->setPosition(at);
        b->addTargetWithActionForControlEvents(m_handler, control_selector(HandlerProbe::onControl),
                                               engine::ControlEvent::TouchDown | engine::ControlEvent::TouchUpInside |
                                                   engine::ControlEvent::TouchUpOutside);
        parent->addChild(b);
        return b;
    }
    // Both calls use touch id 1, so they form a single touch, and no frame runs between them.
    void press(const Point& down, const Point& up) {
        touches()->injectTouchBegan(1, down);
        touches()->injectTouchEnded(1, up);
    }
};

TEST_F(ButtonWithFXTest, ReleaseInside_PlaysTheSoundBeforeTouchUpInside) {
    button(m_scene);
    // The release is moved by (10, 5) but stays within the button, so it still counts as inside.
    press(Point(200, 200), Point(210, 205));
    EXPECT_EQ(m_t.take(), "screen.event(1) sound(click) screen.event(32)");
}

TEST_F(ButtonWithFXTest, ReleaseOutside_SendsTouchUpOutsideAndPlaysNoSound) {
    button(m_scene);
    // (400, 400) lies well outside the button: the touch down is reported as usual, but the click
    // sound must be missing.
    press(Point(200, 200), Point(400, 400));
    EXPECT_EQ(m_t.take(), "screen.event(1) screen.event(64)");
}

TEST_F(ButtonWithFXTest, SoundFile_IsTheDelegatesOwnSound) {
    ButtonWithFX* b = button(m_scene);
    b->setSoundFile("sound/gold.mp3");
    press(Point(200, 200), Point(200, 200));
    EXPECT_EQ(m_t.take(), "screen.event(1) sound(sound/gold.mp3) screen.event(32)");
}

TEST_F(ButtonWithFXTest, PartScrolledOutOfTheView_DoesNotReact) {
    ScrollViewEX* view = ScrollViewEX::create(Size(100, 100), nullptr);
    view->setPosition(Point(0, 0));
    // The content is wider than the 100-point view, so part of a child can lie beyond the visible
    // edge.
    view->setContentSize(Size(400, 100));
    m_scene->addChild(view);
    button(view->getContainer(), Point(100, 50));  // spans x 50..150, the view ends at 100
    // x = 130 is inside the button but past the view's edge at 100, so even the touch down is
    // ignored. x = 70 is inside both and works as usual, which shows that the button itself is
    // able to react.
    press(Point(130, 50), Point(130, 50));
    EXPECT_EQ(m_t.take(), "");
    press(Point(70, 50), Point(70, 50));
    EXPECT_EQ(m_t.take(), "screen.event(1) sound(click) screen.event(32)");
}

TEST_F(ButtonWithFXTest, HiddenParent_IgnoresTouchesThoughTheButtonIsVisible) {
    engine::Node* parent = engine::Node::create();
    m_scene->addChild(parent);
    ButtonWithFX* b = button(parent);
    parent->setVisible(false);
    // isVisible reports the button's own flag, which hiding the parent does not change. The touch
    // check therefore has to look at the ancestors too.
    EXPECT_TRUE(b->isVisible());
    press(Point(200, 200), Point(200, 200));
    EXPECT_EQ(m_t.take(), "");
}

TEST_F(ButtonWithFXTest, QuickPress_ZoomsTo90PercentAndBackWithoutOvershoot) {
    ButtonWithFX* b = button(m_scene);
    touches()->injectTouchBegan(1, Point(200, 200));
    // Gives the zoom time to settle at 0.9 before the release starts the way back.
    frames().runFor(0.1);
    EXPECT_FLOAT_EQ(b->getScale(), 0.9f);
    touches()->injectTouchEnded(1, Point(200, 200));
    // The scale is checked after every frame, since an overshoot in the middle would not show in
    // the final value.
    for (int i = 0; i < 6; ++i) {
        step();
        EXPECT_LE(b->getScale(), 1.0f);
    }
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
}

TEST_F(ButtonWithFXTest, TitleLabelIsALabelFXFilledWithTheTitleColourAndShadows) {
    // The label exists before the colour and shadow setters run, so the checks show that the
    // setters reach a label already in use.
    ButtonWithFX* b = button(m_scene);
    b->setTitleColorForState(engine::Color3B(10, 20, 30), engine::ControlState::Normal);
    b->setShadowBlur(2.0f);
    b->setShadowOffset(Size(1, -1));
    b->setShadowColor(engine::Color3B(0, 0, 0));
    auto* label = dynamic_cast<LabelFX*>(b->getTitleLabel());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFillColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(label->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(label->getShadowBlur(), 2.0f);
    EXPECT_EQ(label->getShadowOffset(), Size(1, -1));
    // Naming a font for a state gives that state a LabelFX too. Its size was never set, so the 12
    // from create is expected below.
    b->setTitleTTFForState("Marker", engine::ControlState::Highlighted);
    EXPECT_NE(dynamic_cast<LabelFX*>(b->getTitleLabelForState(engine::ControlState::Highlighted)), nullptr);
    EXPECT_EQ(b->getTitleTTFForState(engine::ControlState::Highlighted), "Marker");
    EXPECT_EQ(b->getTitleTTFSizeForState(engine::ControlState::Highlighted), 12.0f);
}

TEST_F(ButtonWithFXTest, PlainTitleLabel_GetsNoColourFromTheButton) {
    engine::LabelTTF* plain = engine::LabelTTF::create("OK", "Helvetica", 12);
    // A colour unlike the button's (200, 0, 0), so that any colouring by the button would show.
    plain->setColor(engine::Color3B(5, 5, 5));
    ButtonWithFX* b = ButtonWithFX::create(plain, engine::Scale9Sprite::create());
    b->setTitleColorForState(engine::Color3B(200, 0, 0), engine::ControlState::Normal);
    EXPECT_EQ(plain->getColor(), engine::Color3B(5, 5, 5));
    EXPECT_EQ(b->getTitleTTFForState(engine::ControlState::Normal), "");  // not a LabelFX
}

TEST_F(ButtonWithFXTest, MissingLabelAndBackground_LogTheAssertionsAndGoOn) {
    // Both arguments are null, yet create must return a button: each assertion is logged once and
    // does not stop the construction.
    ButtonWithFX* b = ButtonWithFX::create(nullptr, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(m_log.count("Assert failed: Label must not be nil."), 1);
    EXPECT_EQ(m_log.count("Assert failed: Background sprite must not be nil."), 1);
    EXPECT_TRUE(m_log.contains("Classes/Common/ButtonWithFX/ButtonWithFX function:initWithLabelAndBackgroundSprite"));
}

TEST_F(ButtonWithFXTest, PreferredSize_ZeroAdjustsAnyOtherIsGivenToTheBackgrounds) {
    ButtonWithFX* b = ButtonWithFX::create("OK", "Helvetica", 12);
    // A size other than zero turns background adjustment off and becomes the size of both the
    // background and the button. Size::ZERO below turns the adjustment on again.
    b->setPreferredSize(Size(80, 30));
    EXPECT_FALSE(b->doesAdjustBackgroundImage());
    EXPECT_EQ(b->getBackgroundSpriteForState(engine::ControlState::Normal)->getPreferredSize(), Size(80, 30));
    EXPECT_EQ(b->getContentSize(), Size(80, 30));
    b->setPreferredSize(Size::ZERO);
    EXPECT_TRUE(b->doesAdjustBackgroundImage());
}

TEST_F(ButtonWithFXTest, DispatchTables_SetterTakesTheNewTable) {
    ButtonWithFX* b = ButtonWithFX::create("OK", "Helvetica", 12);
    std::map<unsigned, std::string> titles{{engine::ControlState::Normal, "A"}, {engine::ControlState::Disabled, "D"}};
    b->setTitleDispatchTable(titles);
    EXPECT_EQ(b->getTitleDispatchTable(), titles);
    // Highlighted has no entry in the new table, so the lookup falls back to the Normal title "A"
    // and not to "D".
    EXPECT_EQ(b->getTitleForState(engine::ControlState::Highlighted), "A");
    LabelFX* other = LabelFX::create("B", "Helvetica", 12);
    // The label table follows the same rule: Selected is not in it and gets the Normal label.
    b->setTitleLabelDispatchTable({{engine::ControlState::Normal, other}});
    EXPECT_EQ(b->getTitleLabelForState(engine::ControlState::Selected), other);
}

TEST_F(ButtonWithFXTest, LayoutWithOnlyTheNormalTitle_OtherStatesShowIt) {
    engine::LayoutReader* reader = engine::LayoutReader::create();
    // Only the normal state is given a title and a colour, while the shadow values and the zoom
    // flag belong to the whole button. The cast below succeeds only if the custom class name led
    // to the loader registered in SetUp.
    engine::Node* root = reader->readNodeGraphFromDocument(
        engine::LayoutBuilder(engine::LayoutNodeBuilder("ControlButton")
                                  .customClass("ButtonWithFX")
                                  .prop("title|1", "String", "Go")
                                  .prop("titleColor|1", "Color3", engine::LayoutValues::ofColor(engine::Color3B(1, 2, 3)))
                                  .prop("shadowBlur", "FloatScale", 1.5)
                                  .prop("shadowoffset", "Size", engine::LayoutValues::ofSize(2, 2))
                                  .prop("shadowColor", "Color3", engine::LayoutValues::ofColor(engine::Color3B(9, 9, 9)))
                                  .prop("zoomOnTouchDown", "Check", false))
            .build());
    auto* b = dynamic_cast<ButtonWithFX*>(root);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getTitleForState(engine::ControlState::Highlighted), "Go");
    EXPECT_EQ(b->getTitleForState(engine::ControlState::Disabled), "Go");
    EXPECT_FALSE(b->getZoomOnTouchDown());
    EXPECT_EQ(b->getShadowBlur(), 1.5f);
    EXPECT_EQ(b->getShadowColor(), engine::Color3B(9, 9, 9));
    auto* label = dynamic_cast<LabelFX*>(b->getTitleLabel());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Go");
    // The colour and the shadow offset are read from the label, not the button, to show that
    // loaded properties are passed on to it.
    EXPECT_EQ(label->getFillColor(), engine::Color3B(1, 2, 3));
    EXPECT_EQ(label->getShadowOffset(), Size(2, 2));
}

}  // namespace
