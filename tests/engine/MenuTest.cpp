// Menus and menu items: which item a touch picks, refusals, activation with the click sound, the
// swallow switch and the press zoom.
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "EngineProbes.h"
#include "support/WidgetSceneFixture.h"

using namespace engine;
using testsupport::HandlerProbe;
using testsupport::SoundProbe;

namespace {

// Drives menus with injected touches and reads the outcome from the transcript, where each item
// writes its own word when activated. The three button images have the same size, 100 by 40, so an
// item covers 50 to each side and 20 up and down from its centre whichever image shows. Helpers
// build the items and place the menu so that item positions and touch points use the same
// coordinates. Other handlers in the scene show whether a touch was swallowed or passed on.
class MenuTest : public testsupport::WidgetSceneFixture {
protected:
    void SetUp() override {
        WidgetSceneFixture::SetUp();
        writePng("btn.png", 100, 40);
        writePng("btn_on.png", 100, 40);
        writePng("btn_off.png", 100, 40);
    }
    // An image item named by its handler's transcript word, centred at (x, y) in its menu.
    MenuItemImage* item(const std::string& name, float x, float y) {
        MenuItemImage* i = MenuItemImage::create("btn.png", "btn_on.png", "btn_off.png");
        // The name is captured by value because the callback runs long after this function has
        // returned.
        i->setCallback([this, name](Ref*) { m_t.add(name); });
        i->setPosition(Point(x, y));
        return i;
    }
    // A menu with its origin at the world origin.
    Menu* menuAtOrigin(MenuItem* a, MenuItem* b = nullptr) {
        Menu* m = b ? Menu::create(a, b) : Menu::create(a);
        // A menu made in code starts at the window centre, (480, 320). Without this line an item
        // at (100, 100) would not lie under a tap at (100, 100).
        m->setPosition(Point::ZERO);
        m_scene->addChild(m);
        return m;
    }
};

TEST_F(MenuTest, MadeInCodeAtTheWindowCentreWithTheWindowSize) {
    Menu* m = Menu::create();
    EXPECT_EQ(m->getPosition(), Point(480, 320));
    EXPECT_EQ(m->getContentSize(), Size(960, 640));
    EXPECT_EQ(m->getTouchPriority(), 0);
    EXPECT_TRUE(m->isSwallowsTouches());
    EXPECT_EQ(MenuItem::create()->getAnchorPoint(), Point(0.5f, 0.5f));
}

TEST_F(MenuTest, TapActivatesTheItemThenPlaysItsClickSound) {
    MenuItemImage* a = item("a", 100, 100);
    // The callback set by item() stays in place, so the item has both a target and a callback. The
    // transcript fixes the order: target, callback, then the sound.
    a->setTarget(m_handler, menu_selector(HandlerProbe::onMenu));
    a->setClickSoundDelegate(SoundProbe::create(&m_t, "menu"));
    menuAtOrigin(a);
    touches()->injectTap(1, Point(100, 100));
    EXPECT_EQ(m_t.take(), "screen.onMenu a sound(menu)");
    // A tap outside the item gives neither a call nor a sound.
    touches()->injectTap(1, Point(300, 300));
    EXPECT_EQ(m_t.take(), "");
}

TEST_F(MenuTest, ClickSoundDelegateIsMadeByTheFactoryOnFirstPlay) {
    int made = 0;
    // The factory is shared by the whole class, not set per item. It answers null for kinds other
    // than MenuItem, and the counter shows how often it is asked.
    ClickSoundDelegate::setFactory([this, &made](ClickSoundDelegate::Kind kind) -> ClickSoundDelegate* {
        ++made;
        return kind == ClickSoundDelegate::Kind::MenuItem ? SoundProbe::create(&m_t, "made") : nullptr;
    });
    MenuItemImage* a = item("a", 100, 100);
    menuAtOrigin(a);
    EXPECT_EQ(a->getClickSoundDelegate(), nullptr);
    touches()->injectTap(1, Point(100, 100));
    // The second tap plays through the delegate made by the first, so the factory count stays at
    // 1.
    touches()->injectTap(1, Point(100, 100));
    EXPECT_EQ(m_t.take(), "a sound(made) a sound(made)");
    EXPECT_EQ(made, 1);
}

TEST_F(MenuTest, PicksTheFirstEnabledVisibleItemInChildOrder) {
    MenuItemImage* a = item("a", 100, 100);
    MenuItemImage* b = item("b", 120, 100);  // overlaps a
    Menu* m = menuAtOrigin(a, b);
    // The items span x from 50 to 150 and from 70 to 170, so 110 lies in both. The first child
    // wins until it is disabled or hidden, and then the touch falls to b.
    touches()->injectTap(1, Point(110, 100));
    a->setEnabled(false);
    touches()->injectTap(1, Point(110, 100));
    a->setEnabled(true);
    a->setVisible(false);
    touches()->injectTap(1, Point(110, 100));
    EXPECT_EQ(m_t.take(), "a b b");
    Touch* outside = autoreleased(new Touch(9, Point(500, 500)));
    EXPECT_EQ(m->itemForTouch(outside), nullptr);
}

struct Refusal {
    // Becomes the last part of the test's name, so it must be unique in the list and hold no
    // spaces or punctuation.
    const char* name;
    std::function<void(Menu*, Node*)> apply;
};

class MenuRefusalTest : public MenuTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(MenuRefusalTest, BeganRefusesAndTheTouchGoesOn) {
    Node* holder = Node::create();
    m_scene->addChild(holder);
    Menu* m = Menu::create(item("a", 100, 100));
    m->setPosition(Point::ZERO);
    holder->addChild(m);
    // With priority 10 the probe comes after the menu, whose priority is 0. It sees the touch just
    // because the menu refused it; a menu that accepted would swallow it and write "a".
    probes::TouchProbe* below = probes::TouchProbe::create(&m_t, "below", 10, true);
    m_scene->addChild(below);
    // Applied when the tree is complete, so the menu has to notice a change made after it was
    // added to the scene.
    GetParam().apply(m, holder);
    touches()->injectTap(1, Point(100, 100));
    EXPECT_EQ(m_t.take(), "below:began below:ended");
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, MenuRefusalTest,
    ::testing::Values(Refusal{"Hidden", [](Menu* m, Node*) { m->setVisible(false); }},
                      Refusal{"HiddenAncestor", [](Menu*, Node* h) { h->setVisible(false); }},
                      Refusal{"Disabled", [](Menu* m, Node*) { m->setEnabled(false); }},
                      Refusal{"DisabledItemOnly",
                              [](Menu* m, Node*) { static_cast<MenuItem*>(m->getChildren()->objectAtIndex(0))->setEnabled(false); }},
                      Refusal{"DisabledAncestorMenu",
                              [](Menu* m, Node* h) {
                                  Menu* outer = Menu::create();
                                  outer->setEnabled(false);
                                  // The parent's reference goes when m is removed. This one keeps
                                  // m alive until the outer menu has taken it over.
                                  m->retain();
                                  m->removeFromParentAndCleanup(false);
                                  outer->addChild(m);
                                  m->release();
                                  h->addChild(outer);
                              }}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(MenuTest, SwallowSwitchDecidesWhetherTheHandlerBeneathSeesTheTouch) {
    Menu* m = menuAtOrigin(item("a", 100, 100));
    probes::TouchProbe* below = probes::TouchProbe::create(&m_t, "below", 5, true);
    m_scene->addChild(below);
    touches()->injectTap(1, Point(100, 100));
    // The menu (priority 0) is asked before the probe (priority 5) and keeps the touch. With
    // swallowing off, both handle it, and "a" stands before "below:ended" because the menu also
    // hears the end first.
    EXPECT_EQ(m_t.take(), "a");
    m->setSwallowsTouches(false);
    touches()->injectTap(1, Point(100, 100));
    EXPECT_EQ(m_t.take(), "below:began a below:ended");
}

TEST_F(MenuTest, MovingOffTheItemUnselectsAndEndingThereActivatesNothing) {
    MenuItemImage* a = item("a", 100, 100);
    menuAtOrigin(a);
    touches()->injectTouchBegan(1, Point(100, 100));
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(a->getSelectedImage()->isVisible());
    EXPECT_FALSE(a->getNormalImage()->isVisible());
    // Selection follows the finger, and what counts is where the touch ends: released at (400,
    // 400), the item is no longer selected and its handler stays silent.
    touches()->injectTouchMoved(1, Point(400, 400));
    EXPECT_FALSE(a->isSelected());
    touches()->injectTouchEnded(1, Point(400, 400));
    EXPECT_EQ(m_t.take(), "");
    a->setEnabled(false);
    EXPECT_TRUE(a->getDisabledImage()->isVisible());
    EXPECT_FALSE(a->getNormalImage()->isVisible());
}

TEST_F(MenuTest, PressZoomShrinksWhileSelectedUnlessSwitchedOff) {
    MenuItemImage* a = item("a", 100, 100);
    MenuItemImage* b = item("b", 300, 100);
    b->setZoomOnTouchDown(false);
    menuAtOrigin(a, b);
    touches()->injectTouchBegan(1, Point(100, 100));
    EXPECT_NE(a->getActionByTag(MenuItemSprite::kZoomActionTag), nullptr);
    // The zoom is an action, so the scale reaches 0.9 after some time and not at the touch itself.
    // The steps let it finish before the exact comparison, and again on the way back to 1.
    step(5);
    EXPECT_FLOAT_EQ(a->getScale(), 0.9f);
    touches()->injectTouchEnded(1, Point(100, 100));
    step(5);
    EXPECT_FLOAT_EQ(a->getScale(), 1.0f);
    // With the zoom switched off the scale stays at 1, but the item is still activated, as the
    // final transcript shows.
    touches()->injectTouchBegan(1, Point(300, 100));
    step(5);
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
    touches()->injectTouchEnded(1, Point(300, 100));
    EXPECT_EQ(m_t.take(), "a b");
}

TEST_F(MenuTest, ItemRemovedByItsOwnHandlerIsSafe) {
    MenuItemImage* a = item("a", 100, 100);
    a->setCallback([this](Ref* sender) {
        m_t.add("a");
        // The item leaves its menu while the menu is still handling the end of the touch. The
        // local pointer a must not be used from here on, as the menu no longer holds the item.
        static_cast<Node*>(sender)->removeFromParent();
    });
    menuAtOrigin(a);
    touches()->injectTap(1, Point(100, 100));
    step();
    EXPECT_EQ(m_t.take(), "a");
}

}  // namespace
