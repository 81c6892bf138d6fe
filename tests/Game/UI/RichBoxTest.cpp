/*
 * Checks how a rich text box turns markup into positioned labels, scrolls them by touch and clips
 * them. reparse lays the box's content out as labels inside a container. An unlocked box grows to
 * its rows and takes no touches; a height-locked one keeps its height, and a drag moves the
 * container between 0 and the height that does not fit. Releasing a drag hands over to scrollTick,
 * which runs until the speed has decayed. The expected numbers follow from rows 1.25 times the
 * font size high, cut to whole units, and characters half the font size wide.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/UI/RichBox.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/ScissorState.h"
#include "engine/TouchDispatcher.h"
#include "support/EngineFixture.h"

namespace {

class RichBoxTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runNewScene();
    }
    // A box on the scene at the origin with the given content.
    RichBox* box(const std::string& text, float lockWidth, bool lockHeight, float lockHeightValue = 100.0f,
                 float rowSpace = 0.0f) {
        RichBox* b = RichBox::create();
        sRbfContent& c = b->getRbContent();
        c.lockWidth = lockWidth;
        c.lockHeight = lockHeightValue;
        c.isLockHeight = lockHeight;
        c.rowSpace = rowSpace;
        c.text = text;
        b->reparse();
        scene->addChild(b);
        return b;
    }
    // i counts labels in text order. The cast is unchecked, so it must be an index the container
    // really has.
    engine::LabelTTF* label(RichBox* b, unsigned i) {
        return static_cast<engine::LabelTTF*>(b->getContainer()->getChildren()->objectAtIndex(i));
    }
    engine::TouchDispatcher* touches() { return engine::Director::getInstance()->getTouchDispatcher(); }

    engine::Scene* scene = nullptr;
};

TEST_F(RichBoxTest, UnlockedBoxIsAsTallAsItsRowsWithLabelsFromTheTop) {
    // The prop tag gives the colour as alpha, red, green, blue and then the font size; /n starts a
    // new row. Size 18 makes rows of 22 (22.5 cut), hence 44 for two.
    RichBox* b = box("<prop ffff0000-18>Hello/nWorld", 200.0f, false);
    EXPECT_EQ(b->getContentSize(), engine::Size(200.0f, 44.0f));
    ASSERT_EQ(b->getContainer()->getChildrenCount(), 2u);
    engine::LabelTTF* first = label(b, 0);
    EXPECT_EQ(first->getString(), "Hello");
    EXPECT_EQ(first->getAnchorPoint(), engine::Point(0.0f, 1.0f));
    EXPECT_EQ(first->getPosition(), engine::Point(0.0f, 44.0f));
    EXPECT_EQ(first->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(first->getOpacity(), 255);
    EXPECT_FLOAT_EQ(first->getFontSize(), 18.0f);
    EXPECT_EQ(first->getHorizontalAlignment(), engine::TextAlignment::Left);
    EXPECT_EQ(label(b, 1)->getPosition(), engine::Point(0.0f, 22.0f));
    EXPECT_FALSE(b->isTouchEnabled());
    EXPECT_FALSE(touches()->isRegistered(b));
}

TEST_F(RichBoxTest, SixDigitColourDrawsFullyTransparent) {
    RichBox* b = box("<prop ff0000>x", 200.0f, false);
    // Without the leading pair, ff0000 reads as 00ff0000, so the alpha is 0.
    EXPECT_EQ(label(b, 0)->getOpacity(), 0);
    EXPECT_EQ(label(b, 0)->getColor(), engine::Color3B(255, 0, 0));
}

TEST_F(RichBoxTest, RowsAlignLeftCentredOrRightAndRunsTopMiddleOrBottom) {
    // Counting the fields split by dashes, the fourth places a run in its row (1 middle, 2 bottom)
    // and the fifth aligns the row (1 centred, 2 right). The third is left empty here.
    RichBox* b = box("<prop ffffffff-14--0-1>ab/n<prop ffffffff-14--0-2>cd/n"
                     "<prop ffffffff-20>A<prop ffffffff-10--1>b<prop ffffffff-10--2>c",
                     100.0f, false);
    // Rows 17, 17 and 25 high: the box is 59 high.
    ASSERT_EQ(b->getContainer()->getChildrenCount(), 5u);
    // ab is 14 wide, so centring in 100 gives (100 - 14) / 2 = 43, and right alignment of cd gives
    // 86. y is the top of the label, counted down from 59 by the rows above: 59, 42, 25.
    EXPECT_EQ(label(b, 0)->getPosition(), engine::Point(43.0f, 59.0f));
    EXPECT_EQ(label(b, 1)->getPosition(), engine::Point(86.0f, 42.0f));
    EXPECT_EQ(label(b, 2)->getPosition(), engine::Point(0.0f, 25.0f));
    EXPECT_EQ(label(b, 3)->getPosition(), engine::Point(10.0f, 18.0f));  // 25 - (25 - 12.5) / 2, cut
    EXPECT_EQ(label(b, 4)->getPosition(), engine::Point(15.0f, 12.0f));  // 25 - (25 - 12.5), cut
}

TEST_F(RichBoxTest, RealHeightCountsTheRowSpaceOfEveryRow) {
    RichBox* b = box("<prop ffffffff-16>ab/ncd", 200.0f, false, 100.0f, 4.0f);
    // Each row takes 20 + 4, the last one included: 2 x 24 = 48.
    EXPECT_FLOAT_EQ(b->calculateRealHeight(), 48.0f);
    EXPECT_EQ(b->getContentSize().height, 48.0f);
    EXPECT_EQ(label(b, 1)->getPositionY(), 24.0f);
    EXPECT_FLOAT_EQ(b->calculateRealWidth(0), 16.0f);
    // Row numbers outside the text give a width of 0.
    EXPECT_FLOAT_EQ(b->calculateRealWidth(2), 0.0f);
    EXPECT_FLOAT_EQ(b->calculateRealWidth(-1), 0.0f);
}

// Fifteen rows of 20: real height 300 in a box 100 high.
std::string fifteenRows() {
    std::string text = "<prop ffffffff-16>";
    for (int i = 0; i < 15; ++i) text += "row/n";
    // Drops the last /n, so that the text ends with its fifteenth row.
    text.resize(text.size() - 2);
    return text;
}

TEST_F(RichBoxTest, DragIsClampedBetweenZeroAndTheMaximumScroll) {
    RichBox* b = box(fifteenRows(), 200.0f, true);
    EXPECT_EQ(b->getContentSize(), engine::Size(200.0f, 100.0f));
    EXPECT_FLOAT_EQ(b->getMaxScroll(), 200.0f);
    EXPECT_EQ(touches()->getPriority(b), 1);
    touches()->injectTouchBegan(0, engine::Point(10, 50));
    // Moves are relative to the touch before: 50 to 80 gives +30, 80 to 10 would lead to -40 and
    // stops at 0, 10 to 400 would lead to 390 and stops at 200.
    touches()->injectTouchMoved(0, engine::Point(10, 80));
    EXPECT_FLOAT_EQ(b->getContainer()->getPositionY(), 30.0f);
    touches()->injectTouchMoved(0, engine::Point(10, 10));
    EXPECT_FLOAT_EQ(b->getContainer()->getPositionY(), 0.0f);
    touches()->injectTouchMoved(0, engine::Point(10, 400));
    EXPECT_FLOAT_EQ(b->getContainer()->getPositionY(), 200.0f);
    touches()->injectTouchCancelled(0, engine::Point(10, 400));
    // At the limit of 200 a further move up changes nothing and answers false; a move back down is
    // carried out.
    EXPECT_FALSE(b->contentMove(5.0f));
    EXPECT_TRUE(b->contentMove(-5.0f));
}

TEST_F(RichBoxTest, ReleaseStartsInertiaThatDecaysUntilBelowTwo) {
    RichBox* b = box(fifteenRows(), 200.0f, true);
    touches()->injectTouchBegan(0, engine::Point(10, 50));
    touches()->injectTouchMoved(0, engine::Point(10, 70));
    EXPECT_FLOAT_EQ(b->getScrollSpeed(), 10.0f);
    touches()->injectTouchEnded(0, engine::Point(10, 70));
    float expectedY = 20.0f;
    float speed = 10.0f;
    int ticks = 0;
    // The limit of 100 ticks keeps a box that never stops from hanging the test. The container
    // ends near 128, short of the maximum of 200, so clamping does not disturb the sum.
    while (b->isScheduled(schedule_selector(RichBox::scrollTick)) && ticks < 100) {
        step();
        // The speed decays before it is applied, so the first tick moves 9.3 and not 10.
        speed *= 0.93f;
        expectedY += speed;
        ++ticks;
        EXPECT_NEAR(b->getContainer()->getPositionY(), expectedY, 1e-3);
    }
    EXPECT_EQ(ticks, 23);  // 10 x 0.93^23 is the first below 2
    EXPECT_LT(b->getScrollSpeed(), 2.0f);
}

TEST_F(RichBoxTest, NewTouchOnTheBoxStopsTheInertia) {
    RichBox* b = box(fifteenRows(), 200.0f, true);
    touches()->injectTouchBegan(0, engine::Point(10, 50));
    touches()->injectTouchMoved(0, engine::Point(10, 90));
    touches()->injectTouchEnded(0, engine::Point(10, 90));
    step(2);
    touches()->injectTouchBegan(0, engine::Point(10, 50));
    EXPECT_FALSE(b->isScheduled(schedule_selector(RichBox::scrollTick)));
    touches()->injectTouchEnded(0, engine::Point(10, 50));
}

TEST_F(RichBoxTest, TouchesOutsideOfOtherIdsOrOnABoxThatCannotScrollAreNotClaimed) {
    RichBox* b = box(fifteenRows(), 200.0f, true);
    b->setPosition(100, 100);
    RichBox* shortBox = box("short", 50.0f, true);
    // Returns where b's container stands after a whole drag of 30 up. No frame is stepped, so
    // inertia from the release cannot add to the reading.
    auto drag = [&](int id, engine::Point from) {
        touches()->injectTouchBegan(id, from);
        touches()->injectTouchMoved(id, from + engine::Point(0, 30));
        touches()->injectTouchEnded(id, from + engine::Point(0, 30));
        return b->getContainer()->getPositionY();
    };
    EXPECT_FLOAT_EQ(drag(0, engine::Point(10, 10)), 0.0f);    // outside
    EXPECT_FLOAT_EQ(drag(1, engine::Point(150, 150)), 0.0f);  // not touch 0
    b->setVisible(false);
    EXPECT_FLOAT_EQ(drag(0, engine::Point(150, 150)), 0.0f);
    b->setVisible(true);
    EXPECT_FLOAT_EQ(drag(0, engine::Point(150, 150)), 30.0f);
    // Content that fits gives a maximum of 0, not a negative one, and the drag that follows moves
    // nothing.
    EXPECT_FLOAT_EQ(shortBox->getMaxScroll(), 0.0f);
    touches()->injectTouchBegan(0, engine::Point(10, 10));
    touches()->injectTouchMoved(0, engine::Point(10, 40));
    touches()->injectTouchEnded(0, engine::Point(10, 40));
    EXPECT_FLOAT_EQ(shortBox->getContainer()->getPositionY(), 0.0f);
}

TEST_F(RichBoxTest, LockedBoxClipsToItsWorldRectangleAndAnUnlockedOneDoesNot) {
    RichBox* locked = box(fifteenRows(), 200.0f, true);
    locked->setPosition(10, 20);
    locked->setScale(2.0f);
    engine::ScissorState::reset();
    step();
    ASSERT_EQ(engine::ScissorState::pushCount(), 1);
    // Scaled about its centre (100, 50): the world origin moves to (10 - 100, 20 - 50).
    EXPECT_EQ(engine::ScissorState::calls()[0].rect, engine::Rect(-90, -30, 400, 200));
    EXPECT_EQ(engine::ScissorState::depth(), 0);
    // Taken off the scene so that the next frame draws only the unlocked box.
    locked->removeFromParent();
    box("x", 200.0f, false);
    engine::ScissorState::reset();
    step();
    EXPECT_EQ(engine::ScissorState::pushCount(), 0);
}

// Inside a clipping already in force (a scroll view's) the box clips to the part of its rectangle
// within it, and once it has drawn the outer clipping is in force again: it is not switched off.
TEST_F(RichBoxTest, LockedBoxInsideAnOuterClipClipsToTheOverlapAndLeavesTheOuterOn) {
    RichBox* locked = box(fifteenRows(), 200.0f, true);
    locked->setPosition(10, 20);
    engine::ScissorState::reset();
    engine::ScissorState::enable();
    engine::ScissorState::setRect(0, 0, 100, 60);
    locked->visit();
    // The overlap runs from 10 to 100 across and from 20 to 60 up, which is 90 x 40.
    std::vector<engine::Rect> pushed;
    for (const engine::ScissorState::Call& c : engine::ScissorState::calls())
        if (c.kind == engine::ScissorState::CallKind::Push) pushed.push_back(c.rect);
    // The box's 200 x 100 at (10, 20) cut to the outer rectangle.
    EXPECT_EQ(pushed, (std::vector<engine::Rect>{engine::Rect(10, 20, 90, 40)}));
    // The outer clip was set without a push, so depth is back at 0 while clipping stays on.
    EXPECT_EQ(engine::ScissorState::depth(), 0);
    EXPECT_TRUE(engine::ScissorState::isEnabled());
    EXPECT_EQ(engine::ScissorState::current(), engine::Rect(0, 0, 100, 60));
    // The scissor state is static and would otherwise carry over past this test.
    engine::ScissorState::reset();
}

TEST_F(RichBoxTest, ReparseOfAnEmptyTextLeavesTheLabels) {
    RichBox* b = box("one", 200.0f, false);
    b->getRbContent().text.clear();
    b->reparse();
    ASSERT_EQ(b->getContainer()->getChildrenCount(), 1u);
    EXPECT_EQ(label(b, 0)->getString(), "one");
}

TEST_F(RichBoxTest, InitWithStringReadsTheSettingsMarkup) {
    RichBox* b = RichBox::create();
    // Settings are $name$=value pairs separated by ^. The = inside the text does not split it
    // again, so a=b arrives whole.
    b->initWithString("$LockWidth$=300^$IsLockHeight$=false^$Text$=a=b");
    EXPECT_EQ(b->getContentSize(), engine::Size(300.0f, 17.0f));
    EXPECT_EQ(label(b, 0)->getString(), "a=b");
}

}  // namespace
