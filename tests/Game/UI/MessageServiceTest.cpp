// The message service: confirm boxes and their presses, the wait mask, the invisible mask, the
// timed box, the toasts, the edit-box prompt and the achievement banner, on the shipped layouts.
#include <cstring>

#include "Common/QZ_TextMgr.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_MessageAchvDone.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "Game/UI/QZ_MessageBox4.h"
#include "Game/UI/QZ_MessageBox5.h"
#include "Game/UI/QZ_MessageEditDeleate.h"
#include "UIFixture.h"
#include "support/ActivityData.h"
#include "engine/ControlButton.h"
#include "engine/EditBox.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/TextInput.h"

namespace uitest {
namespace {

using engine::Point;

// A screen that answers the boxes' callbacks; what it does in them is set per test.
class Caller : public engine::Ref {
public:
    explicit Caller(testsupport::Transcript* t) : m_t(t) {}
    // Notes whether the sender handed over is the target itself, then runs whatever the test has
    // put into then, while the box is still handling the press.
    void onFirst(engine::Ref* sender) {
        m_t->add(std::string("first") + (sender == this ? "(self)" : "(other)"));
        if (then) then();
    }
    void onSecond(engine::Ref*) { m_t->add("second"); }
    void onTime() { m_t->add("time"); }
    std::function<void()> then;

private:
    testsupport::Transcript* m_t;
};

// A layer under everything that records whether touches get through.
class Beneath : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(Beneath)
    bool init() override {
        Layer::init();
        // With one-by-one delivery each touch arrives through ccTouchBegan(), so the counter rises
        // by one for every tap that gets through.
        setTouchMode(engine::TouchMode::OneByOne);
        setTouchEnabled(true);
        return true;
    }
    bool ccTouchBegan(engine::Touch*, engine::Event*) override {
        ++touched;
        return true;
    }
    int touched = 0;
};

class MessageServiceTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        caller = new Caller(&m_t);
        // Added before any message, so it serves as the screen that boxes and masks have to
        // shield. The frame after it is run before a test starts.
        beneath = Beneath::create();
        scene()->addChild(beneath);
        step();
    }
    void TearDown() override {
        // The caller was made with new and belongs to the fixture, so its reference is given back
        // here, before the base class takes the rest down.
        caller->release();
        UIFixture::TearDown();
    }
    QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
    // Null when nothing has the tag or when the node with it is of another class. Confirm boxes
    // and wait masks share kTagBox, so the class asked for tells which of them is showing.
    template <class T>
    T* tagged(int tag) const {
        return dynamic_cast<T*>(scene()->getChildByTag(tag));
    }
    QZ_MessageBox2* box() const { return tagged<QZ_MessageBox2>(QZ_Message::kTagBox); }
    // The world centre of a node.
    Point centreOf(engine::Node* n) const {
        // Touches are injected in world coordinates, so a button's local centre has to be
        // converted through all its parents first.
        return n->convertToWorldSpace(Point(n->getContentSize().width / 2, n->getContentSize().height / 2));
    }
    void tap(const Point& p) { touches()->injectTap(1, p); }
    // Counts by walking the children, because a lookup by tag returns just one node and would hide
    // a second toast.
    int toasts() const {
        int n = 0;
        for (engine::Ref* r : *scene()->getChildren())
            if (static_cast<engine::Node*>(r)->getTag() == QZ_Message::kTagToast) ++n;
        return n;
    }

    Caller* caller = nullptr;
    Beneath* beneath = nullptr;
};

TEST_F(MessageServiceTest, OneButtonBox_ShowsTheSingleButtonOnly) {
    message()->showMessage("Title", "Text", "OK");
    QZ_MessageBox2* b = box();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getZOrder(), QZ_Message::kZOrder);
    EXPECT_EQ(b->getTouchPriority(), QZ_MessageBox2::kTouchPriority);
    // The layout holds three buttons: a single one for boxes with one answer and a pair for two
    // answers. The texts given decide which of them are visible.
    ASSERT_NE(b->getOk2Button(), nullptr);
    EXPECT_TRUE(b->getOk2Button()->isVisible());
    EXPECT_FALSE(b->getOkButton()->isVisible());
    EXPECT_FALSE(b->getCancelButton()->isVisible());
    EXPECT_EQ(b->getOk2Button()->getTouchPriority(), QZ_MessageBox2::kButtonTouchPriority);
    // The title is set for each state separately; a state left out would show a different text
    // while the button is pressed.
    for (unsigned state : {engine::ControlState::Normal, engine::ControlState::Selected, engine::ControlState::Highlighted})
        EXPECT_EQ(b->getOk2Button()->getTitleForState(state), "OK");
    EXPECT_EQ(b->getPosition(), Point::ZERO);
    // Showing a box first removes what was there, and both steps are recorded, in that order.
    EXPECT_EQ(message()->transcript(), "removeALLMessage\nconfirm(Title|Text|OK)");
}

TEST_F(MessageServiceTest, TwoButtonBox_ShowsThePairOnly) {
    message()->showMessage("Title", "Text", "Yes", "No", caller, menu_selector(Caller::onFirst),
                           menu_selector(Caller::onSecond));
    QZ_MessageBox2* b = box();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->getOkButton()->isVisible());
    EXPECT_TRUE(b->getCancelButton()->isVisible());
    EXPECT_FALSE(b->getOk2Button()->isVisible());
    EXPECT_EQ(b->getOkButton()->getTitleForState(engine::ControlState::Normal), "Yes");
    EXPECT_EQ(b->getCancelButton()->getTitleForState(engine::ControlState::Highlighted), "No");
    // The second button runs the second callback, and the press also takes the box off the scene
    // within the same tap.
    tap(centreOf(b->getCancelButton()));
    EXPECT_EQ(m_t.take(), "second");
    EXPECT_EQ(box(), nullptr);
}

TEST_F(MessageServiceTest, BoxWithAPoint_PutsItsCentreLineAtThePointsY) {
    // Only the y of the point is used and x stays 0. In a window 600 high, for example, y = 400
    // puts the box at 400 - 300 = 100, which brings its middle to 400.
    Point at(5, 400);
    message()->showMessage("T", "X", "OK", &at);
    EXPECT_EQ(box()->getPosition(), Point(0, 400 - win().height / 2));
}

TEST_F(MessageServiceTest, TapOnTheButton_CallsTheCallbackWithTheTargetAndCloses) {
    message()->showMessage("T", "X", "OK", caller, menu_selector(Caller::onFirst));
    QZ_MessageBox2* b = box();
    tap(centreOf(b->getOk2Button()));
    EXPECT_EQ(m_t.take(), "first(self)");
    EXPECT_EQ(box(), nullptr);
    // The tap ended in the box, so the layer below has seen nothing of it even though the box is
    // gone by now.
    EXPECT_EQ(beneath->touched, 0);
}

TEST_F(MessageServiceTest, BoxRaisedToTheButtonsPriority_ForwardsThePressOnce) {
    message()->showMessage("T", "X", "OK", caller, menu_selector(Caller::onFirst));
    QZ_MessageBox2* b = box();
    // At this priority the box receives the touch ahead of its own buttons and passes the press
    // on. If both the box and the button acted on it, the transcript would hold the callback
    // twice.
    b->setTouchPriority(-129);
    b->setTouchEnabled(false);
    b->setTouchEnabled(true);  // registered anew: served before its buttons
    tap(centreOf(b->getOk2Button()));
    EXPECT_EQ(m_t.take(), "first(self)");
    EXPECT_EQ(box(), nullptr);
}

TEST_F(MessageServiceTest, TapBesideTheButtons_IsSwallowedAndTheBoxStays) {
    message()->showMessage("T", "X", "OK", caller, menu_selector(Caller::onFirst));
    // A point in the corner, away from the buttons. The box takes the touch without acting on it,
    // so no callback runs and nothing below is reached.
    tap(Point(5, 5));
    EXPECT_EQ(beneath->touched, 0);
    EXPECT_NE(box(), nullptr);
    EXPECT_EQ(m_t.take(), "");
}

TEST_F(MessageServiceTest, CallbackThatRefillsTheBox_KeepsItOpen) {
    message()->showMessage("T", "X", "OK", caller, menu_selector(Caller::onFirst));
    QZ_MessageBox2* b = box();
    // Refilling the box from its own callback calls off the closing that would normally follow the
    // press. The pointer can be captured because the box is still alive while its callback runs.
    caller->then = [b, this] { b->set("T2", "Again", "OK", nullptr, caller, menu_selector(Caller::onSecond), nullptr); };
    tap(centreOf(b->getOk2Button()));
    EXPECT_EQ(box(), b);
    EXPECT_EQ(b->getText(), "Again");
    // The closing mark must be cleared by the refill; the second tap then works like a first one
    // and runs the new callback.
    EXPECT_FALSE(b->isClosing());
    tap(centreOf(b->getOk2Button()));
    EXPECT_EQ(m_t.take(), "first(self) second");
}

TEST_F(MessageServiceTest, CallbackThatOpensANewBox_LeavesItShowingAndTheOldOneGoesOnce) {
    message()->showMessage("T", "X", "OK", caller, menu_selector(Caller::onFirst));
    QZ_MessageBox2* old = box();
    // Watches the old box without keeping it alive, so the test can tell when it is really
    // destroyed.
    engine::WeakRef<QZ_MessageBox2> oldRef(old);
    // The new box is put up under the same tag while the old one is still finishing its press. The
    // closing that follows must take away the old box itself and not whatever now carries the tag.
    caller->then = [this] { message()->showMessage("T", "Next", "OK"); };
    tap(centreOf(old->getOk2Button()));
    ASSERT_NE(box(), nullptr);
    // The old box lives until the frame ends, so the shown one is a new box, not the old at its
    // address.
    ASSERT_TRUE(oldRef.alive());
    EXPECT_NE(box(), old);
    EXPECT_EQ(box()->getText(), "Next");
    // The frame's end destroys the old box, and the new one must still be there with its text
    // afterwards.
    step();
    EXPECT_FALSE(oldRef.alive());
    EXPECT_EQ(box()->getText(), "Next");
}

TEST_F(MessageServiceTest, CallbackThatOpensTheWaitMask_LeavesTheMaskShowing) {
    message()->showMessage("T", "X", "OK", caller, menu_selector(Caller::onFirst));
    engine::WeakRef<QZ_MessageBox2> oldRef(box());
    // The same situation with a different class under the tag: the mask replaces the box during
    // the callback and has to outlast the box's closing.
    caller->then = [this] { message()->showMessage("", 30.0f); };
    tap(centreOf(box()->getOk2Button()));
    EXPECT_NE(tagged<QZ_MessageBox3>(QZ_Message::kTagBox), nullptr);
    step();
    EXPECT_FALSE(oldRef.alive());
    EXPECT_NE(tagged<QZ_MessageBox3>(QZ_Message::kTagBox), nullptr);
}

TEST_F(MessageServiceTest, BoxWithoutCallback_OnlyCloses) {
    message()->showMessage("T", "X", "Yes", "No");
    // With neither target nor callback given, a press on either kind of answer has nothing to call
    // and just closes the box.
    tap(centreOf(box()->getOkButton()));
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(m_t.take(), "");
}

TEST_F(MessageServiceTest, TargetGoneBeforeThePress_OnlyCloses) {
    Caller* shortLived = new Caller(&m_t);
    message()->showMessage("T", "X", "OK", shortLived, menu_selector(Caller::onFirst));
    // Drops the only reference the test holds. A box that kept its target alive would still record
    // the callback, so the empty transcript shows that it only watches the target.
    shortLived->release();
    tap(centreOf(box()->getOk2Button()));
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(m_t.take(), "");
}

TEST_F(MessageServiceTest, WaitMask_ReplacesTheConfirmBoxAtTheCentre) {
    message()->showMessage("T", "X", "OK");
    // Taken before the mask is shown, because afterwards the tag leads to the mask and the confirm
    // box can no longer be looked up.
    engine::WeakRef<QZ_MessageBox2> confirm(box());
    message()->showMessage("", 5.0f);
    auto* mask = tagged<QZ_MessageBox3>(QZ_Message::kTagBox);
    ASSERT_NE(mask, nullptr);
    // Unlike the confirm box, which sits at the origin, the mask is placed with its position at
    // the middle of the window.
    EXPECT_EQ(mask->getPosition(), Point(win().width / 2, win().height / 2));
    EXPECT_EQ(mask->getZOrder(), QZ_Message::kZOrder);
    step();
    EXPECT_FALSE(confirm.alive());
    tap(Point(10, 10));
    EXPECT_EQ(beneath->touched, 0);
}

TEST_F(MessageServiceTest, WaitMaskRemovedEarly_GoesAtOnceWithoutFading) {
    message()->showMessage("", 15.0f);
    auto* mask = tagged<QZ_MessageBox3>(QZ_Message::kTagBox);
    engine::WeakRef<QZ_MessageBox3> ref(mask);
    frames().runFor(3.0);
    // Three seconds into its fifteen, the mask is still fully opaque; fading does not start until
    // the time is up.
    EXPECT_EQ(mask->getOpacity(), 255);
    message()->removeALLMessage();
    // Checked before any frame has run: removal takes the mask off the scene at once and plays no
    // fade. Only its destruction waits for the end of the frame.
    EXPECT_EQ(scene()->getChildByTag(QZ_Message::kTagBox), nullptr);
    step();
    EXPECT_FALSE(ref.alive());
}

TEST_F(MessageServiceTest, WaitMaskLeftAlone_FadesOutAfterItsTime) {
    message()->showMessage(" ", 15.0f);
    auto* mask = tagged<QZ_MessageBox3>(QZ_Message::kTagBox);
    // Just short of the 15 s, so the mask is still opaque. At 15.1 s it is fading and still on the
    // scene, and by 15.3 s it has gone.
    frames().runFor(14.9);
    EXPECT_EQ(mask->getOpacity(), 255);
    frames().runFor(0.2);
    EXPECT_NE(scene()->getChildByTag(QZ_Message::kTagBox), nullptr);
    EXPECT_LT(mask->getOpacity(), 255);  // fading
    frames().runFor(0.2);
    EXPECT_EQ(scene()->getChildByTag(QZ_Message::kTagBox), nullptr);
}

TEST_F(MessageServiceTest, InvisibleMask_DrawsNothingBlocksTouchesAndEndsWithoutFade) {
    // A call with nothing but a time gives the mask without content: it has no children to draw,
    // yet it still swallows touches.
    message()->showMessage(2.0f);
    auto* mask = tagged<QZ_MessageBox3>(QZ_Message::kTagBox);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getChildrenCount(), 0u);
    tap(Point(10, 10));
    EXPECT_EQ(beneath->touched, 0);
    frames().runFor(1.95);
    // Still fully opaque at 1.95 s and gone at 2.05 s, which leaves no room for the fade the
    // visible mask has.
    EXPECT_EQ(mask->getOpacity(), 255);
    frames().runFor(0.1);
    EXPECT_EQ(scene()->getChildByTag(QZ_Message::kTagBox), nullptr);
    tap(Point(10, 10));
    // Once the mask has ended, the same tap reaches the layer below, so the blocking ends with it.
    EXPECT_EQ(beneath->touched, 1);
}

TEST_F(MessageServiceTest, TimedBox_CallsBackAfterItsTimeAndFade) {
    Point at(100, 200);
    message()->showMessage("wait", 1.0f, caller, callfunc_selector(Caller::onTime), &at);
    auto* timed = tagged<QZ_MessageBox3>(QZ_Message::kTagBox);
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(timed->getPosition(), at);
    EXPECT_EQ(timed->getAnimationManager()->getRunningSequenceName(), "Default Timeline");
    // The time of 1 s has passed, but the fade is still running, so the callback has not come yet.
    // It follows by 1.3 s, when the box is off the scene too.
    frames().runFor(1.1);
    EXPECT_EQ(m_t.take(), "");
    frames().runFor(0.2);
    EXPECT_EQ(m_t.take(), "time");
    EXPECT_EQ(scene()->getChildByTag(QZ_Message::kTagBox), nullptr);
    // Without a point the timed box falls back to the middle of the window; without target and
    // callback it is shown all the same.
    message()->showMessage("wait", 1.0f, nullptr, nullptr, nullptr);
    EXPECT_EQ(tagged<QZ_MessageBox3>(QZ_Message::kTagBox)->getPosition(), Point(win().width / 2, win().height / 2));
}

TEST_F(MessageServiceTest, ToastAfterToast_OnlyTheSecondPlays) {
    message()->showMessage("first");
    // Watches the first toast so that its destruction, and not just its removal from the scene,
    // can be checked after the frame.
    engine::WeakRef<QZ_MessageBox4> first(tagged<QZ_MessageBox4>(QZ_Message::kTagToast));
    message()->showMessage("second");
    // Checked before a frame has run: the second toast takes the first one's place immediately
    // instead of queueing behind it.
    EXPECT_EQ(toasts(), 1);
    auto* toast = tagged<QZ_MessageBox4>(QZ_Message::kTagToast);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->getText(), "second");
    EXPECT_EQ(toast->getTextLabel()->getString(), "second");
    EXPECT_EQ(toast->getAnimationManager()->getRunningSequenceName(), "Default Timeline");
    step();
    EXPECT_FALSE(first.alive());
    tap(Point(10, 10));
    EXPECT_EQ(beneath->touched, 1);  // toasts take no touches
}

TEST_F(MessageServiceTest, Toast_EndsWithItsTimelineAndLeavesTheBoxAlone) {
    message()->showMessage("T", "X", "OK");
    // Toasts have a tag of their own, so showing one replaces an earlier toast but neither removes
    // nor covers up the record of an open box.
    message()->showMessage("toast");
    // The length is read from the layout's timeline, so the test follows the layout if the
    // animation is made longer or shorter.
    float length = tagged<QZ_MessageBox4>(QZ_Message::kTagToast)->getAnimationManager()->getSequenceDuration(
        "Default Timeline");
    EXPECT_GT(length, 0.0f);
    frames().runFor(length + 0.1);
    EXPECT_EQ(toasts(), 0);
    EXPECT_NE(box(), nullptr);
}

// A line count passed to the toast and the vertical scale its background strip must then have.
struct StripCase {
    float lines;
    float scaleY;
};
class ToastStripTest : public MessageServiceTest, public ::testing::WithParamInterface<StripCase> {};

TEST_P(ToastStripTest, NeedMessage_ScalesTheStripByItsLines) {
    // The text stays at two lines in each case, so the scale can only come from the number passed
    // in, not from counting line breaks.
    message()->showNeedMessage("a\nb", GetParam().lines);
    auto* toast = tagged<QZ_MessageBox4>(QZ_Message::kTagToast);
    ASSERT_NE(toast, nullptr);
    EXPECT_FLOAT_EQ(toast->getColorLayer()->getScaleY(), GetParam().scaleY);
    EXPECT_EQ(toast->getColorLayer()->getAnchorPoint(), Point(0.5f, 0.5f));
}

// The strip grows from 1.0 to 2.7 for one to five lines; six lies outside that range and falls
// back to the unscaled strip.
INSTANTIATE_TEST_SUITE_P(Lines, ToastStripTest,
                         ::testing::Values(StripCase{1, 1.0f}, StripCase{2, 1.3f}, StripCase{3, 1.7f},
                                           StripCase{4, 2.2f}, StripCase{5, 2.7f}, StripCase{6, 1.0f}));

// --- edit-box prompt

class EditTaker : public engine::Ref, public QZ_MessageEditDeleate {
public:
    void setString(const char* text) override { got = text; }
    // A starting value that is not empty, so a test can tell an empty text handed over from no
    // call at all.
    std::string got = "(none)";
};

TEST_F(MessageServiceTest, EditBoxPrompt_StripsSixPerEmSpacesAndHandsTheText) {
    EditTaker* taker = new EditTaker();
    message()->showEditBox("Name", "your name", "Done", taker);
    QZ_MessageBox5* prompt = nullptr;
    // The prompt has no tag of its own, so it has to be found by its class.
    for (engine::Ref* r : *scene()->getChildren())
        if (auto* p = dynamic_cast<QZ_MessageBox5*>(r)) prompt = p;
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getTag(), engine::kNodeTagInvalid);
    ASSERT_NE(prompt->getEditBox(), nullptr);
    EXPECT_EQ(prompt->getEditBox()->getFontColor(), engine::Color3B(255, 255, 255));
    EXPECT_STREQ(prompt->getEditBox()->getPlaceHolder(), "your name");
    EXPECT_EQ(prompt->getTitleLabel()->getString(), "Name");
    EXPECT_EQ(prompt->getOk2Button()->getTitleForState(engine::ControlState::Normal), "Done");
    tap(Point(10, 10));
    EXPECT_EQ(beneath->touched, 0);

    // The keyboard must be open for typed text to reach the box, and closed again before the text
    // is read.
    ASSERT_TRUE(prompt->getEditBox()->openKeyboard());
    // The three bytes are the UTF-8 form of the six-per-em space. The literal is split because the
    // letters c and a are hex digits and would otherwise be read as part of the escape before
    // them.
    engine::TextInput::getInstance()->typeText("cao\xE2\x80\x86" "cao\xE2\x80\x86");
    prompt->getEditBox()->closeKeyboard();
    EXPECT_STREQ(prompt->getEditBox()->getText(), "caocao");
    tap(centreOf(prompt->getOk2Button()));
    EXPECT_EQ(taker->got, "caocao");
    // The prompt leaves after handing over its text; the delegate must outlast that, which is why
    // it is released only at the very end.
    step();
    for (engine::Ref* r : *scene()->getChildren()) EXPECT_EQ(dynamic_cast<QZ_MessageBox5*>(r), nullptr);
    taker->release();
}

TEST_F(MessageServiceTest, EditBoxPromptWithoutDelegate_ConfirmOnlyCloses) {
    message()->showEditBox("Name", "", "Done", nullptr);
    QZ_MessageBox5* prompt = nullptr;
    for (engine::Ref* r : *scene()->getChildren())
        if (auto* p = dynamic_cast<QZ_MessageBox5*>(r)) prompt = p;
    ASSERT_NE(prompt, nullptr);
    // Calls the handler directly instead of tapping. With no delegate there is nobody to hand the
    // text to, so it only takes the prompt off its parent.
    prompt->onConfirmClicked2(nullptr);
    EXPECT_EQ(prompt->getParent(), nullptr);
}

TEST(MessageBox5Text, SixPerEmSpacesGoAndOtherTextStays) {
    // The two spaces share their first two bytes and differ only in the last one, so the whole
    // sequence must match. The space ending in 85 stays, and those ending in 86 go, both at the
    // start and at the end.
    EXPECT_EQ(QZ_MessageBox5::withoutSixPerEmSpaces("\xE2\x80\x86" "a\xE2\x80\x85" "b\xE2\x80\x86"), "a\xE2\x80\x85" "b");
    EXPECT_EQ(QZ_MessageBox5::withoutSixPerEmSpaces(""), "");
    // A sequence cut off after two bytes is no match and is returned unchanged; looking for the
    // third byte must not run past the end.
    EXPECT_EQ(QZ_MessageBox5::withoutSixPerEmSpaces("\xE2\x80"), "\xE2\x80");
}

// --- achievement banner

class AchievementBannerTest : public MessageServiceTest {
protected:
    void SetUp() override {
        MessageServiceTest::SetUp();
        // The format the banner uses for large targets, with one number for the progress and one
        // for the target. The checks below depend on this text being loaded.
        static const char kTexts[] = "30000761=%d\xE4\xB8\x87/%d\xE4\xB8\x87\n";
        QZ_TextMgr::sharedQZ_TextMgr()->loadTextFromBytes(kTexts, std::strlen(kTexts));
        writeResource("xml/description/config.xml", "<config><file path=\"quality.xml\"/></config>");
        // Gives quality 5 the colour 255, 128, 0, which the reward tests expect for an item or
        // general with five stars.
        writeResource("xml/description/quality.xml", "<root><q id=\"5\" r=\"255\" g=\"128\" b=\"0\"/></root>");
    }
    // An achievement with that target and a first reward of (type, id, number).
    void addAchievement(uint32_t id, int32_t times, uint8_t type, uint16_t valueId, uint32_t number) {
        testsupport::writeResource(
            "xml/achievement.xml",
            "<root><achievement achievementsid=\"" + std::to_string(id) + "\" achievementstype=\"101\" achievementstimes=\"" +
                std::to_string(times) + "\" achievementsname=\"Hero\" achievementsicon=\"\" achievementsdec=\"Win\">"
                "<achievementsrewards><reward type=\"" + std::to_string(type) + "\" tempid=\"" + std::to_string(valueId) +
                "\" num=\"" + std::to_string(number) + "\"/></achievementsrewards></achievement></root>");
        // The manager is dropped so that the next getInstance() reads the table just written. Each
        // call replaces the whole table, so only the last achievement added exists.
        QZ_AchievementManager::destroyInstance();
        ASSERT_NE(QZ_AchievementManager::getInstance()->getTempleteByAchievementID(id), nullptr);
    }
    QZ_MessageAchvDone* banner() const { return tagged<QZ_MessageAchvDone>(QZ_Message::kTagAchievement); }
};

TEST_F(AchievementBannerTest, TimesAbove99999_UseTheTextInTenThousands) {
    // 150000 is divided by 10000, which gives 15 for both numbers, since a finished achievement
    // shows its target as its progress.
    addAchievement(1, 150000, 1, 30001, 3);
    message()->showAcvDone(1, caller, callfunc_selector(Caller::onTime), nullptr, 3.0f);
    ASSERT_NE(banner(), nullptr);
    EXPECT_EQ(banner()->getTimesLabel()->getString(), "15\xE4\xB8\x87/15\xE4\xB8\x87");
    EXPECT_EQ(banner()->getNameLabel()->getString(), "Hero");
    EXPECT_EQ(banner()->getDesLabel()->getString(), "Win");
}

TEST_F(AchievementBannerTest, SmallTimes_AreShownAsTheyAre) {
    // The largest target still written out in full; the short form begins above it.
    addAchievement(2, 99999, 1, 30001, 3);
    message()->showAcvDone(2, nullptr, nullptr, nullptr, 3.0f);
    EXPECT_EQ(banner()->getTimesLabel()->getString(), "99999/99999");
}

TEST_F(AchievementBannerTest, ItemReward_NameCountAndQualityColour) {
    ItemTemplete* item = ItemTemplete::create();
    item->setItemID(30001);
    item->setItemName("Sword");
    item->setItemStar(5);
    // The template has to be registered before the banner is shown, because the banner looks the
    // reward's name and stars up by its id.
    ItemManager::getInstance()->addItemTemplete(item);
    addAchievement(3, 10, 1, 30001, 3);
    message()->showAcvDone(3, nullptr, nullptr, nullptr, 3.0f);
    EXPECT_EQ(banner()->getRewardLabel()->getString(), "Sword*3");
    EXPECT_EQ(banner()->getRewardLabel()->getColor(), engine::Color3B(255, 128, 0));
}

TEST_F(AchievementBannerTest, GeneralReward_NameCountAndQualityColour) {
    GerTemplete* ger = GerTemplete::create();
    ger->setGerTypeID(501);
    ger->setGerName("Guan Yu");
    ger->setGerStar(5);
    QZ_GerManager::getInstance()->addGerTemplete(ger);
    // Reward type 2 makes 501 the id of a general, where type 1 in the test before meant an item.
    addAchievement(4, 10, 2, 501, 1);
    message()->showAcvDone(4, nullptr, nullptr, nullptr, 3.0f);
    EXPECT_EQ(banner()->getRewardLabel()->getString(), "Guan Yu*1");
    EXPECT_EQ(banner()->getRewardLabel()->getColor(), engine::Color3B(255, 128, 0));
}

TEST_F(AchievementBannerTest, MissingTemplate_ShowsTheLayoutAndStillMovesAndEnds) {
    message()->showAcvDone(99, caller, callfunc_selector(Caller::onTime), nullptr, 3.0f);
    ASSERT_NE(banner(), nullptr);
    EXPECT_EQ(banner()->getNameLabel()->getString(), "");
    EXPECT_TRUE(m_log.contains("ID:99 item not exist."));
    // Starts below the bottom edge by a fifth of the window's height, even when there is no
    // achievement to fill in.
    EXPECT_EQ(banner()->getPosition(), Point(win().width / 2, -0.2f * win().height));
    // The banner has risen by 0.55 s, is still resting at the same height at 1.4 s, and by 2.1 s
    // has left and called back.
    frames().runFor(0.55);
    EXPECT_NEAR(banner()->getPositionY(), 0.6f * win().height, 1.0f);
    frames().runFor(0.85);
    EXPECT_NEAR(banner()->getPositionY(), 0.6f * win().height, 1.0f);
    frames().runFor(0.7);
    EXPECT_EQ(m_t.take(), "time");
    EXPECT_EQ(banner(), nullptr);
}

TEST_F(AchievementBannerTest, SameIdTwice_LoadsOnce) {
    addAchievement(5, 10, 1, 30001, 1);
    QZ_MessageAchvDone* b = QZ_MessageAchvDone::create();
    b->setId(5);
    // The same id again is recognised and skips the load, so the count stays at 1.
    b->setId(5);
    EXPECT_EQ(b->getLoadCount(), 1);
    // No achievement with id 6 was added, yet the attempt counts as a load, since the id has
    // changed.
    b->setId(6);
    EXPECT_EQ(b->getLoadCount(), 2);
}

TEST_F(MessageServiceTest, NothingToRemoveOrNoScene_DoesNothing) {
    message()->removeALLMessage();
    EXPECT_EQ(scene()->getChildByTag(QZ_Message::kTagBox), nullptr);
    // Leaves no scene to show anything on, so each call below has to return without adding a node.
    engine::Director::getInstance()->popScene();
    step();
    message()->showMessage("T", "X", "OK");
    message()->showMessage("toast");
    message()->showMessage("", 5.0f);
    message()->showAcvDone(1, nullptr, nullptr, nullptr, 0);
    // The request is recorded even though there was nothing to show it on.
    EXPECT_EQ(message()->calls().back(), "achievement(1)");
}

}  // namespace
}  // namespace uitest
