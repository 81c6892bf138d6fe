// The tutorial's layers: the story dialog's text a character a frame and its two closes, and the
// pointer layer with and without its skip button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivityFixture.h"
#include "Game/Activity/QZ_LayerTutorial.h"
#include "Game/Activity/QZ_LayerTutorialDialog.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace activitytest {
namespace {

// Steps the story dialog frame by frame to check how its text grows and what its close button
// does, then checks the pointer layer with and without a skip button. frames() collects each new
// state of the text, and Callee counts the callbacks. Where a layer depends on the tutorial,
// openTutorialStep() has to run before the layer is created, since the layer takes its text or
// skip button from the open step.
class Callee : public engine::Ref {
public:
    void done() { ++calls; }
    int calls = 0;
};

class DialogTest : public ActivityFixture {
protected:
    // The shown text after each frame until it stops changing.
    std::vector<std::string> frames(QZ_LayerTutorialDialog* d) {
        std::vector<std::string> out;
        // Ends once every byte is shown; the cap of 2000 frames keeps a dialog that never finishes
        // from hanging the test.
        for (int i = 0; i < 2000 && d->getShownBytes() < d->getText().size(); ++i) {
            step();
            // A frame that shows nothing new is not recorded.
            if (out.empty() || out.back() != d->getShownText()) out.push_back(d->getShownText());
        }
        return out;
    }
};

TEST_F(DialogTest, ACharacterAFrame) {
    // The last three bytes are one UTF-8 character, so the five bytes take three steps.
    QZ_LayerTutorialDialog* d = QZ_LayerTutorialDialog::create("ab\xE4\xB8\xAD", true);
    scene()->addChild(d);
    EXPECT_EQ(frames(d), (std::vector<std::string>{"a", "ab", "ab\xE4\xB8\xAD"}));
    EXPECT_EQ(d->getCharCount(), 3u);
}

// A character beyond the basic plane is one step of its four bytes.
TEST_F(DialogTest, ACharacterBeyondTheBasicPlaneIsOneStep) {
    // The literal is split before the b, which would otherwise be read as another hex digit of the
    // escape.
    QZ_LayerTutorialDialog* d = QZ_LayerTutorialDialog::create("a\xF0\x9F\x98\x80" "b", false);
    scene()->addChild(d);
    EXPECT_EQ(frames(d), (std::vector<std::string>{"a", "a\xF0\x9F\x98\x80", "a\xF0\x9F\x98\x80" "b"}));
    EXPECT_FALSE(d->isLeft());
}

TEST_F(DialogTest, ALongTextIsCutAfterItsLastWholeCharacter) {
    std::string text = "a";
    for (int i = 0; i < 400; ++i) text += "\xE4\xB8\xAD";
    QZ_LayerTutorialDialog* d = QZ_LayerTutorialDialog::create(text, true);
    // The text has 1 + 400 * 3 = 1201 bytes. 1 + 340 * 3 = 1021 are kept, as one more character
    // would end at 1024; that leaves 341 characters.
    EXPECT_EQ(d->getText().size(), 1021u);
    EXPECT_EQ(d->getCharCount(), 341u);
}

TEST_F(DialogTest, TheFirstCloseShowsAllTheSecondCallsBack) {
    // The test owns the reference from new and releases it at the end, after the dialog's last use
    // of the callee.
    Callee* callee = new Callee();
    QZ_LayerTutorialDialog* d = QZ_LayerTutorialDialog::create("\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD", true);
    d->setCallBack(callee, callfunc_selector(Callee::done));
    scene()->addChild(d);
    // Shows one character of three, so the first close still has text to complete.
    step();
    d->onCloseClicked(nullptr);
    EXPECT_EQ(d->getShownText(), d->getText());
    EXPECT_EQ(d->getParent(), scene());
    EXPECT_EQ(callee->calls, 0);
    d->onCloseClicked(nullptr);
    EXPECT_EQ(callee->calls, 1);
    EXPECT_EQ(d->getParent(), nullptr);
    step();
    callee->release();
}

TEST_F(DialogTest, AStepsDialogCompletesTheStep) {
    testsupport::openTutorialStep({{1, 2001, 0, 0, "go", 2}}, 1);
    QZ_LayerTutorialDialog* d = QZ_LayerTutorialDialog::create();
    // The tag equals the step's 2001, and the text and side come from the step because create()
    // got none.
    d->setTag(2001);
    scene()->addChild(d);
    EXPECT_EQ(d->getText(), "go");
    EXPECT_TRUE(d->isLeft());
    // Long enough for both characters, so a single close is already the final one.
    step(5);
    d->onCloseClicked(nullptr);
    EXPECT_EQ(scene()->getChildByTag(2001), nullptr);
    EXPECT_EQ(QZ_TutorialManager::getInstance()->getStatusID(0), 1);
    EXPECT_EQ(wire().sentCount(10155), 1u);
}

TEST_F(DialogTest, WithoutCallbackOrTutorialTheCloseDoesNothing) {
    QZ_LayerTutorialDialog* d = QZ_LayerTutorialDialog::create("x", true);
    scene()->addChild(d);
    // The text is complete by now, so this close is not spent on revealing it.
    step(3);
    d->onCloseClicked(nullptr);
    EXPECT_EQ(d->getParent(), scene());
}

TEST_F(DialogTest, APointerWithoutSkipResolvesNoControl) {
    // The last field is 0 here and 1 in the next test; it decides whether the layer has a skip
    // button.
    testsupport::openTutorialStep({{1, 5, 0, 0}}, 1);
    QZ_LayerTutorial* p = QZ_LayerTutorial::create(engine::Node::create());
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->hasSkip());
    EXPECT_EQ(p->getSkipNode(), nullptr);
    EXPECT_EQ(p->onResolveCCBCCControlSelector(p, "onSkipClicked"), nullptr);
    EXPECT_EQ(QZ_LayerTutorial::create(nullptr), nullptr);
}

TEST_F(DialogTest, ThePointersSkipButtonSitsTopLeftAndSkipsTheGuide) {
    testsupport::openTutorialStep({{1, 5, 0, 1}}, 1);
    QZ_LayerTutorial* p = QZ_LayerTutorial::create(engine::Node::create());
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->hasSkip());
    // Moves the layer off the origin, so the button lands in the corner only if its position makes
    // up for the layer's.
    p->setPosition(engine::Point(100, 50));
    p->setTag(5);
    scene()->addChild(p, 10086);
    engine::Node* skip = p->getSkipNode();
    ASSERT_NE(skip, nullptr);
    EXPECT_FALSE(skip->isVisible());
    step(2);
    EXPECT_TRUE(skip->isVisible());
    engine::Size win = engine::Director::getInstance()->getWinSize();
    // Compared in world coordinates: 10 from the left edge and 10 below the top.
    EXPECT_EQ(skip->getParent()->convertToWorldSpace(skip->getPosition()), engine::Point(10, win.height - 10));
    p->onSkipClicked(nullptr, 0);
    EXPECT_EQ(p->getParent(), nullptr);
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    EXPECT_EQ(tutorial->getStatusID(0), 109);
    EXPECT_FALSE(tutorial->getIsOpen());
    // 0x6D is 109, the status reached by skipping, sent as two bytes with a zero byte after it.
    EXPECT_EQ(testsupport::toHex(wire().lastSent(10155)->body), "00 6D 00");
}

}  // namespace
}  // namespace activitytest
