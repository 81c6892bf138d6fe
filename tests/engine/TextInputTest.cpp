/*
 * Types on the engine's keyboard and checks what reaches a text field or an edit box and their
 * delegates. Text goes from the one TextInput instance to the attached field; a text field asks
 * its delegate before each change, while an edit box reports changes after they are made. The
 * delegates here write each hook into a Transcript, and take() is compared with the expected order
 * of calls. Attaching comes first, since typing with no field attached is refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/EditBoxDelegate.h"
#include "engine/TextFieldDelegate.h"
#include "engine/TextFieldTTF.h"
#include "engine/TextInput.h"
#include "engine/TouchDispatcher.h"
#include "EngineProbes.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace engine;
using probes::Transcript;

namespace {

TextInput* keyboard() { return TextInput::getInstance(); }

// A text-field owner that records every hook and can refuse or rewrite.
class FieldOwner : public Ref, public TextFieldDelegate {
public:
    // The transcript is borrowed, so it has to outlive the owner; the fixture's member does.
    explicit FieldOwner(Transcript* t) : m_t(t) {}
    // In these hooks true means refuse and false means go on, so with the flags at their defaults
    // the field behaves as if nobody objected.
    bool onTextFieldAttachWithIME(TextFieldTTF*) override {
        m_t->add("attach");
        return m_refuseAttach;
    }
    bool onTextFieldDetachWithIME(TextFieldTTF*) override {
        m_t->add("detach");
        return m_refuseDetach;
    }
    // The text comes with a length, so the copy takes exactly that many bytes. A line feed also
    // arrives here, as an insertion of its own.
    bool onTextFieldInsertText(TextFieldTTF* sender, const char* text, int length) override {
        std::string insert(text, static_cast<size_t>(length));
        m_t->add("insert(" + (insert == "\n" ? std::string("NL") : insert) + ")");
        // This leaves before the limit check, so return works in a full field too. True keeps the
        // field attached, false lets it detach.
        if (insert == "\n") return m_keepOnReturn;
        // The mail editor's rule: over the byte limit, keep what fits and refuse the insertion.
        if (sender->getString().size() + insert.size() > m_limit) {
            // The text is already complete here, so the hook must return true; with false the
            // field would add the insertion a second time.
            sender->setString((sender->getString() + insert).substr(0, m_limit));
            return true;
        }
        return false;
    }
    // The text passed is the character about to go, still in the field at this point.
    bool onTextFieldDeleteBackward(TextFieldTTF*, const char* text, int length) override {
        m_t->add("delete(" + std::string(text, static_cast<size_t>(length)) + ")");
        return m_refuseDelete;
    }
    Transcript* m_t;
    // Counted in bytes, as size() is, not in characters.
    size_t m_limit = 1000;
    bool m_refuseAttach = false;
    bool m_refuseDetach = false;
    bool m_refuseDelete = false;
    bool m_keepOnReturn = false;
};

class TextFieldTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_owner = new FieldOwner(&m_t);
        m_field = TextFieldTTF::textFieldWithPlaceHolder("tap here", Size(200, 30), TextAlignment::Left, "Arial", 15);
        // The factory's field belongs to the autorelease pool, which a step() empties. This
        // reference keeps it alive until TearDown.
        m_field->retain();
        // The field does not hold its delegate alive, so the fixture keeps its own reference to
        // the owner.
        m_field->setDelegate(m_owner);
    }
    void TearDown() override {
        m_field->release();
        m_owner->release();
        EngineFixture::TearDown();
    }
    Transcript m_t;
    FieldOwner* m_owner = nullptr;
    TextFieldTTF* m_field = nullptr;
};

TEST_F(TextFieldTest, AttachTypeAndReturnGoThroughTheDelegateInOrder) {
    EXPECT_EQ(m_field->getDisplayedString(), "tap here");
    // With dimensions given, the size stays 200 x 30 whatever text is shown.
    EXPECT_EQ(m_field->getContentSize(), Size(200, 30));
    ASSERT_TRUE(m_field->attachWithIME());
    EXPECT_TRUE(m_field->isAttachedWithIME());
    EXPECT_TRUE(keyboard()->typeText("ab"));
    EXPECT_TRUE(keyboard()->typeText("c"));
    EXPECT_EQ(m_field->getString(), "abc");
    EXPECT_EQ(m_field->getDisplayedString(), "abc");
    EXPECT_TRUE(keyboard()->pressReturn());
    EXPECT_FALSE(m_field->isAttachedWithIME());
    EXPECT_EQ(keyboard()->getAttached(), nullptr);
    // Return shows up as insert(NL) before detach: the delegate is asked about the line feed
    // first, and its false leads to the detach.
    EXPECT_EQ(m_t.take(), "attach insert(ab) insert(c) insert(NL) detach");
}

TEST_F(TextFieldTest, WithoutDimensionsTheFieldMeasuresWhatItShows) {
    TextFieldTTF* field = TextFieldTTF::textFieldWithPlaceHolder("name", "Arial", 12);
    EXPECT_EQ(field->getContentSize(), Size(24, 15));  // the placeholder, 4 x 6 by 12 x 1.25
    EXPECT_EQ(field->getAnchorPoint(), Point(0.5f, 0.5f));
    // The literal is split on purpose. A hex escape takes in every hex digit that follows, so "ab"
    // written directly after \xAD would become part of that escape.
    field->setString("\xE4\xB8\xAD" "ab");
    EXPECT_EQ(field->getString(), "\xE4\xB8\xAD" "ab");
    EXPECT_EQ(field->getContentSize(), Size(24, 15));  // 12 + 6 + 6
    field->setString("abcdef");
    EXPECT_EQ(field->getContentSize(), Size(36, 15));
    field->setString("");
    // The field is empty again, so it measures the placeholder: one character of 6 gives a width
    // of 6.
    field->setPlaceHolder("?");
    EXPECT_EQ(field->getContentSize(), Size(6, 15));
    EXPECT_EQ(field->getString(), "");
    EXPECT_EQ(m_field->getHorizontalAlignment(), TextAlignment::Left);
}

TEST_F(TextFieldTest, TextBeforeALineFeedIsInsertedThenTheLineFeedEndsTheInput) {
    m_field->attachWithIME();
    // One call is split at the line feed: "hi" goes in, the line feed ends the input, and the rest
    // reaches neither the field nor the delegate.
    keyboard()->typeText("hi\nignored");
    EXPECT_EQ(m_field->getString(), "hi");
    EXPECT_FALSE(m_field->isAttachedWithIME());
    EXPECT_EQ(m_t.take(), "attach insert(hi) insert(NL) detach");
}

TEST_F(TextFieldTest, DelegateCanRefuseAnInsertionAndChangeTheText) {
    m_owner->m_limit = 5;
    m_field->attachWithIME();
    keyboard()->typeText("abc");
    // Three bytes are in and four more make 7, over the limit of 5. The owner sets "abcde" itself
    // and refuses, so the field must add nothing.
    keyboard()->typeText("defg");
    EXPECT_EQ(m_field->getString(), "abcde");
    EXPECT_EQ(m_field->getCharCount(), 5);
    // A refused insertion does not end the input.
    EXPECT_TRUE(m_field->isAttachedWithIME());
    // A delegate that keeps the field on return.
    m_owner->m_keepOnReturn = true;
    keyboard()->pressReturn();
    EXPECT_TRUE(m_field->isAttachedWithIME());
    EXPECT_EQ(m_t.take(), "attach insert(abc) insert(defg) insert(NL)");
}

TEST_F(TextFieldTest, DeleteBackwardRemovesWholeCharacters) {
    // The CJK character takes three bytes. Removing just one of them would leave broken UTF-8.
    m_field->setString("a\xE4\xB8\xAD");  // "a" and one CJK character
    m_field->attachWithIME();
    keyboard()->deleteBackward();
    EXPECT_EQ(m_field->getString(), "a");
    // A refused deletion is still recorded, which is why delete(a) stands twice in the transcript:
    // once refused, once carried out.
    m_owner->m_refuseDelete = true;
    keyboard()->deleteBackward();
    EXPECT_EQ(m_field->getString(), "a");
    m_owner->m_refuseDelete = false;
    keyboard()->deleteBackward();
    keyboard()->deleteBackward();  // empty: nobody asked
    EXPECT_EQ(m_field->getString(), "");
    EXPECT_EQ(m_field->getDisplayedString(), "tap here");
    EXPECT_EQ(m_t.take(), "attach delete(\xE4\xB8\xAD) delete(a) delete(a)");
}

TEST_F(TextFieldTest, AttachAndDetachCanBeRefused) {
    m_owner->m_refuseAttach = true;
    EXPECT_FALSE(m_field->attachWithIME());
    // A refused field must not become the keyboard's target, or typed text would still reach it.
    EXPECT_EQ(keyboard()->getAttached(), nullptr);
    m_owner->m_refuseAttach = false;
    m_owner->m_refuseDetach = true;
    ASSERT_TRUE(m_field->attachWithIME());
    EXPECT_FALSE(m_field->detachWithIME());
    keyboard()->pressReturn();  // accepted, but the field refuses to go
    EXPECT_TRUE(m_field->isAttachedWithIME());
    // The first attach was refused and the second went through. Each detach is a refused request,
    // one from the code and one from return.
    EXPECT_EQ(m_t.take(), "attach attach detach insert(NL) detach");
}

TEST_F(TextFieldTest, ASecondFieldTakesTheKeyboardFromTheFirst) {
    // This field has no delegate and leaves no trace, so the attach and detach below both come
    // from the first one.
    TextFieldTTF* other = TextFieldTTF::textFieldWithPlaceHolder("", "Arial", 12);
    m_field->attachWithIME();
    ASSERT_TRUE(other->attachWithIME());
    EXPECT_FALSE(m_field->isAttachedWithIME());
    keyboard()->typeText("x");
    EXPECT_EQ(other->getString(), "x");
    EXPECT_EQ(m_field->getString(), "");
    EXPECT_EQ(m_t.take(), "attach detach");
}

TEST_F(TextFieldTest, TypingWithoutAFieldLogsAndAFreedFieldIsForgotten) {
    testsupport::LogCapture log;
    EXPECT_FALSE(keyboard()->typeText("x"));
    EXPECT_TRUE(log.contains("no field is attached"));
    TextFieldTTF* temp = TextFieldTTF::textFieldWithPlaceHolder("", "Arial", 12);
    // Only the pool holds this field, so the next frame frees it. The keyboard must drop its
    // pointer then, or the typing below would reach freed memory.
    temp->attachWithIME();
    step();  // the pool frees it while attached
    EXPECT_EQ(keyboard()->getAttached(), nullptr);
    EXPECT_FALSE(keyboard()->typeText("x"));
}

TEST_F(TextFieldTest, ADeadDelegateIsNotCalled) {
    FieldOwner* gone = new FieldOwner(&m_t);
    m_field->setDelegate(gone);
    // This gives up the only reference. The field then reports a null delegate instead of a stale
    // pointer.
    gone->release();
    EXPECT_EQ(m_field->getDelegate(), nullptr);
    m_field->attachWithIME();
    keyboard()->typeText("ok");
    EXPECT_EQ(m_field->getString(), "ok");
    // The new delegate replaced the fixture's owner and is gone, so nobody is asked and the text
    // goes in directly.
    EXPECT_EQ(m_t.take(), "");
}

// --- edit box

class BoxOwner : public Ref, public EditBoxDelegate {
public:
    explicit BoxOwner(Transcript* t) : m_t(t) {}
    void editBoxEditingDidBegin(EditBox*) override { m_t->add("began"); }
    void editBoxEditingDidEnd(EditBox* box) override {
        m_t->add(std::string("ended(") + box->getText() + ")");
        // Changes the text from inside the hook, as an owner that tidies input would. The
        // transcript entry is made before that and shows the text as typed.
        if (m_cleanOnEnd) box->setText(std::string(box->getText()) + "!");
    }
    void editBoxTextChanged(EditBox*, const std::string& text) override { m_t->add("changed(" + text + ")"); }
    void editBoxReturn(EditBox* box) override { m_t->add(std::string("returned(") + box->getText() + ")"); }
    Transcript* m_t;
    bool m_cleanOnEnd = false;
};

class EditBoxTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_scene = runNewScene();
        m_owner = new BoxOwner(&m_t);
        m_box = EditBox::create(Size(200, 40));
        m_box->setPosition(Point(300, 300));  // covers (200, 280) to (400, 320)
        m_box->setDelegate(m_owner);
        m_scene->addChild(m_box);
        // After this frame the pool has let go of the box and only the scene holds it, so removing
        // it from the scene frees it.
        step();
    }
    void TearDown() override {
        m_owner->release();
        EngineFixture::TearDown();
    }
    TouchDispatcher* touches() { return Director::getInstance()->getTouchDispatcher(); }
    Transcript m_t;
    Scene* m_scene = nullptr;
    BoxOwner* m_owner = nullptr;
    EditBox* m_box = nullptr;
};

TEST_F(EditBoxTest, TapOpensTheKeyboardAndTheDelegateSeesBeganChangedEndedReturned) {
    EXPECT_EQ(m_box->getTouchPriority(), 0);
    EXPECT_TRUE(m_box->isSwallowsTouches());
    // The position names the middle of the box: 300 plus or minus 100 across and 300 plus or minus
    // 20 up. The taps at (250, 300) rely on this.
    EXPECT_EQ(m_box->getAnchorPoint(), Point(0.5f, 0.5f));
    touches()->injectTap(1, Point(250, 300));
    EXPECT_TRUE(m_box->isEditing());
    keyboard()->typeText("cao");
    keyboard()->typeText("\xE4\xB8\xAD");
    keyboard()->deleteBackward();
    keyboard()->pressReturn();
    EXPECT_FALSE(m_box->isEditing());
    EXPECT_STREQ(m_box->getText(), "cao");
    // Each typeText() and the deletion give one change report with the text after it. The end
    // comes before the return, and both carry the final text.
    EXPECT_EQ(m_t.take(), "began changed(cao) changed(cao\xE4\xB8\xAD) changed(cao) ended(cao) returned(cao)");
}

TEST_F(EditBoxTest, MaximumLengthCutsTypedTextInCharacters) {
    // The limit counts characters: "ab" and two CJK characters make 4, though they take 8 bytes.
    m_box->setMaxLength(4);
    ASSERT_TRUE(m_box->openKeyboard());
    keyboard()->typeText("ab");
    keyboard()->typeText("\xE4\xB8\xAD\xE6\x96\x87xyz");  // two CJK characters fit, "xyz" does not
    keyboard()->typeText("q");                             // full: nothing changes
    EXPECT_STREQ(m_box->getText(), "ab\xE4\xB8\xAD\xE6\x96\x87");
    keyboard()->pressReturn();
    // There is no third change report, because "q" met a full box and altered nothing.
    EXPECT_EQ(m_t.take(),
              "began changed(ab) changed(ab\xE4\xB8\xAD\xE6\x96\x87) ended(ab\xE4\xB8\xAD\xE6\x96\x87) "
              "returned(ab\xE4\xB8\xAD\xE6\x96\x87)");
    // Code may set a longer text.
    m_box->setText("abcdefgh");
    EXPECT_STREQ(m_box->getText(), "abcdefgh");
}

TEST_F(EditBoxTest, ClosingByCodeEndsWithoutReturnAndTheDelegateMayRewriteTheText) {
    m_owner->m_cleanOnEnd = true;
    m_box->openKeyboard();
    keyboard()->typeText("a b");
    // Closing from code reports the end but no return, so an owner can tell it from the return
    // key.
    m_box->closeKeyboard();
    EXPECT_STREQ(m_box->getText(), "a b!");
    // The "!" added by the owner brings no change report: setText() from code is not reported as
    // typing.
    EXPECT_EQ(m_t.take(), "began changed(a b) ended(a b)");
}

TEST_F(EditBoxTest, SettingsAreKeptAsGiven) {
    m_box->setFont("Arial", 14);
    m_box->setPlaceholderFont("Arial", 13);
    m_box->setPlaceHolder("name");
    m_box->setFontColor(Color3B(255, 255, 255));
    m_box->setInputMode(7);
    m_box->setInputFlag(kEditBoxInputFlagPassword);
    m_box->setText("pw\xE4\xB8\xAD");
    EXPECT_EQ(m_box->getFontName(), "Arial");
    EXPECT_EQ(m_box->getFontSize(), 14);
    EXPECT_EQ(m_box->getPlaceholderFontSize(), 13);
    EXPECT_STREQ(m_box->getPlaceHolder(), "name");
    EXPECT_EQ(m_box->getInputMode(), 7);
    EXPECT_TRUE(m_box->isPassword());
    // One star stands for each character, not each byte: "pw" and the three-byte character give
    // three.
    EXPECT_EQ(m_box->getDisplayedText(), "***");
}

TEST_F(EditBoxTest, TouchesOutsideOrOnAHiddenOrDisabledBoxAreNotClaimedAndAClaimIsSwallowed) {
    Transcript t;
    probes::TouchProbe* beneath = probes::TouchProbe::create(&t, "beneath", 0, true);
    m_scene->addChild(beneath, -1);  // registered after the box, so asked first at equal priority
    // The probe notes each touch it is asked about and lets it pass, so the box still gets its
    // turn.
    beneath->m_claims = false;
    step();
    touches()->injectTap(1, Point(50, 50));
    EXPECT_FALSE(m_box->isEditing());
    // Hides the box through its parent. The box's own flag is untouched, so it has to look at its
    // ancestors.
    m_scene->setVisible(false);
    touches()->injectTap(1, Point(250, 300));
    EXPECT_FALSE(m_box->isEditing());
    m_scene->setVisible(true);
    m_box->setTouchEnabled(false);
    touches()->injectTap(1, Point(250, 300));
    EXPECT_FALSE(m_box->isEditing());
    m_box->setTouchEnabled(true);
    // Separate from the touch switch, which is on again here; either one alone must keep the box
    // closed.
    m_box->setEnabled(false);
    touches()->injectTap(1, Point(250, 300));
    EXPECT_FALSE(m_box->isEditing());
    m_box->setEnabled(true);
    beneath->setTouchPriority(1);  // now after the box
    touches()->injectTap(1, Point(250, 300));
    EXPECT_TRUE(m_box->isEditing());
    // Four entries for five taps: the probe was asked first for the four the box left alone. In
    // the last one the box came first, claimed the touch and swallowed it.
    EXPECT_EQ(t.take(), "beneath:began- beneath:began- beneath:began- beneath:began-");
}

TEST_F(EditBoxTest, ABoxFreedWhileEditingLeavesTheKeyboard) {
    m_box->openKeyboard();
    m_box->removeFromParent();
    step();
    EXPECT_EQ(keyboard()->getAttached(), nullptr);
    // A box that dies while editing leaves the keyboard silently, with neither an end nor a return
    // report.
    EXPECT_EQ(m_t.take(), "began");
}

}  // namespace
