// The scrolling message list: units rise one after another, stack, stay and leave; the list goes
// and tells a delegate parent.
#include "Game/UI/QZ_MessageList.h"
#include "Game/UI/QZ_MessageListWnd.h"
#include "Game/UI/QZ_MessageTitleWithDetail.h"
#include "Game/UI/QZ_MessageUnit.h"
#include "Game/UI/QZ_MsgListDelegate.h"
#include "UIFixture.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"

namespace uitest {
namespace {

using engine::Point;

class DelegateParent : public engine::Node, public QZ_MsgListDelegate {
public:
    ENGINE_CREATE_FUNC(DelegateParent)
    void onListRemoved() override {
        ++removed;
        // Recorded inside the callback, because afterwards the list is gone and the order could
        // not be checked. The list is this node's only child in the test.
        listStillThere = getChildrenCount() == 1;
    }
    int removed = 0;
    bool listStillThere = false;
};

class MessageListTest : public UIFixture {
protected:
    // Builds n lines with the details +1, +2 and so on. The lines and the array are autoreleased,
    // so a test passes them on before it runs a frame.
    engine::Array* lines(int n) {
        engine::Array* a = engine::Array::create();
        for (int i = 0; i < n; ++i) {
            QZ_MessageTitleWithDetail* line = QZ_MessageTitleWithDetail::create();
            line->setTitle("Coins");
            line->setDetail("+" + std::to_string(i + 1));
            line->setDetailColor(engine::Color3B(0, 255, 0));
            a->addObject(line);
        }
        return a;
    }
    // Searches by class and returns the first list found, or null, which the tests read as the
    // list not having been shown or having left.
    QZ_MessageListWnd* list(engine::Node* parent) const {
        for (engine::Ref* r : *parent->getChildren())
            if (auto* l = dynamic_cast<QZ_MessageListWnd*>(r)) return l;
        return nullptr;
    }
};

TEST_F(MessageListTest, DetailLayer_TitleThenDetailSideBySide) {
    QZ_MessageTitleWithDetail* line = QZ_MessageTitleWithDetail::create();
    EXPECT_EQ(line->getDetailColor(), engine::Color3B::WHITE);
    line->setTitle("ab");
    line->setDetail("cdef");
    line->setDetailColor(engine::Color3B(1, 2, 3));
    engine::Layer* layer = line->getDetailLayer();
    ASSERT_EQ(layer->getChildrenCount(), 2u);
    auto* title = static_cast<engine::LabelTTF*>(layer->getChildren()->objectAtIndex(0));
    auto* detail = static_cast<engine::LabelTTF*>(layer->getChildren()->objectAtIndex(1));
    EXPECT_EQ(title->getFontName(), "Arial");
    EXPECT_EQ(title->getFontSize(), 12.0f);
    EXPECT_EQ(detail->getColor(), engine::Color3B(1, 2, 3));
    // 12 / 2 per ASCII character, 15 high.
    EXPECT_EQ(title->getPosition(), Point(6, 7.5f));
    // Positions are centres: the title is 2 x 6 = 12 wide with its centre at 6, and the detail is
    // 4 x 6 = 24 wide, starting at 12, with its centre at 24. Together they give the layer's width
    // of 36.
    EXPECT_EQ(detail->getPosition(), Point(12 + 12, 7.5f));
    EXPECT_EQ(layer->getContentSize(), engine::Size(36, 15));
    EXPECT_EQ(layer->getAnchorPoint(), Point::ZERO);
}

TEST_F(MessageListTest, ThreeLines_RiseStackStayAndLeaveInOrder) {
    QZ_MessageList::showMessageDetail(lines(3), 0.2f, nullptr);
    QZ_MessageListWnd* l = list(scene());
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getUnitCount(), 3);
    EXPECT_EQ(l->getContentSize(), engine::Size(0.7f * win().width, win().height));
    // Units carry their index as tag, counted from 0 in the order of the lines.
    engine::Node* u0 = l->getChildByTag(0);
    engine::Node* u1 = l->getChildByTag(1);
    engine::Node* u2 = l->getChildByTag(2);
    ASSERT_TRUE(u0 && u1 && u2);
    float h = u0->getContentSize().height;
    EXPECT_EQ(h, 24.0f);  // the shipped strip
    EXPECT_FALSE(u0->isVisible());
    // Each unit waits one strip height below the bottom edge, still invisible, until its turn
    // comes.
    EXPECT_EQ(u0->getPosition(), Point(win().width / 2 - 100, -h));

    // Unit n starts n x 0.2 s after the first, so at 0.1 s only the first is showing.
    frames().runFor(0.1);
    EXPECT_TRUE(u0->isVisible());
    EXPECT_FALSE(u1->isVisible());
    frames().runFor(0.2);  // 0.3 s
    // The first has finished rising by now and rests at 70 % of the height, while the second,
    // started at 0.2 s, is still on its way.
    EXPECT_NEAR(u0->getPositionY(), 0.7f * win().height, 0.01f);
    EXPECT_TRUE(u1->isVisible());
    frames().runFor(0.4);  // 0.7 s: all three stacked under 70 %
    EXPECT_NEAR(u1->getPositionY(), 0.7f * win().height - h, 0.01f);
    // The third started at 0.4 s. Each unit rests one strip height, 24, below the one before it,
    // so this one is 48 lower than the first.
    EXPECT_NEAR(u2->getPositionY(), 0.7f * win().height - 2 * h, 0.01f);
    // The first starts to leave 0.2 + 0.2 + (2 x 0.2 + 1.5) = 2.3 s after its start.
    frames().runFor(1.5);  // 2.2 s
    EXPECT_NEAR(u0->getPositionY(), 0.7f * win().height, 0.01f);
    frames().runFor(0.35);  // 2.55 s
    // The first has left after 2.3 + 0.2 = 2.5 s. The last started 0.4 s later, so it is still
    // visible.
    EXPECT_FALSE(u0->isVisible());
    EXPECT_TRUE(u2->isVisible());
    // The last unit is gone at 2.9 s and the clock now stands at 3.05 s, so the list has removed
    // itself.
    frames().runFor(0.5);  // past 2.3 + 0.4 + 0.2
    EXPECT_EQ(list(scene()), nullptr);
}

TEST_F(MessageListTest, DefaultDelay_IsAFifthOfASecondWithABackdropAtZero) {
    QZ_MessageList::showMessageDetail(lines(1), nullptr);
    QZ_MessageListWnd* l = list(scene());
    ASSERT_NE(l, nullptr);
    EXPECT_FLOAT_EQ(l->getDelayTime(), 0.2f);
    engine::Layer* backdrop = nullptr;
    // Units use tags from 0 upwards, so the backdrop is the child that was left without a tag.
    for (engine::Ref* r : *l->getChildren())
        if (static_cast<engine::Node*>(r)->getTag() == engine::kNodeTagInvalid) backdrop = dynamic_cast<engine::Layer*>(r);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getTouchPriority(), 0);
    EXPECT_EQ(backdrop->getChildrenCount(), 0u);
    EXPECT_TRUE(backdrop->isTouchEnabled());
}

TEST_F(MessageListTest, ElementsThatAreNotLines_AreSkippedWithoutUsingATag) {
    // Plain nodes stand before and between the two real lines. If a skipped element used up a tag,
    // the units would end up at 1 and 3 instead of 0 and 1.
    engine::Array* a = engine::Array::create();
    a->addObject(engine::Node::create());
    a->addObject(lines(1)->objectAtIndex(0));
    a->addObject(engine::Node::create());
    a->addObject(lines(1)->objectAtIndex(0));
    QZ_MessageList::showMessageDetail(a, 0.1f, nullptr);
    QZ_MessageListWnd* l = list(scene());
    ASSERT_NE(l, nullptr);
    EXPECT_NE(dynamic_cast<QZ_MessageUnit*>(l->getChildByTag(0)), nullptr);
    EXPECT_NE(dynamic_cast<QZ_MessageUnit*>(l->getChildByTag(1)), nullptr);
    EXPECT_EQ(l->getUnitCount(), 2);
}

TEST_F(MessageListTest, NoLines_NothingShownAndNothingBlocked) {
    QZ_MessageList::showMessageDetail(engine::Array::create(), nullptr);
    QZ_MessageList::showMessageDetail(nullptr, 0.5f, nullptr);
    // An array that is not empty but holds no usable line counts as empty too: no list is added,
    // and so no backdrop is left behind to swallow touches.
    engine::Array* notLines = engine::Array::createWithObjects(engine::Node::create());
    QZ_MessageList::showMessageDetail(notLines, 0.5f, nullptr);
    EXPECT_EQ(list(scene()), nullptr);
}

TEST_F(MessageListTest, DelegateParent_IsToldBeforeTheListGoes) {
    DelegateParent* parent = DelegateParent::create();
    scene()->addChild(parent);
    QZ_MessageList::showMessageDetail(lines(2), 0.1f, parent);
    ASSERT_NE(list(parent), nullptr);
    // Long enough for both units to rise, stay and leave with a delay of 0.1 s, after which the
    // list tells its parent and goes.
    frames().runFor(3.0);
    EXPECT_EQ(parent->removed, 1);
    EXPECT_TRUE(parent->listStillThere);
    EXPECT_EQ(list(parent), nullptr);
}

TEST_F(MessageListTest, PlainParent_ListStillRemovesItself) {
    // A parent that does not implement the delegate is accepted as well; the list then leaves
    // without telling anybody.
    engine::Node* parent = engine::Node::create();
    scene()->addChild(parent);
    QZ_MessageList::showMessageDetail(lines(1), 0.1f, parent);
    frames().runFor(3.0);
    EXPECT_EQ(list(parent), nullptr);
}

TEST_F(MessageListTest, ContentSizeWithChildren_WidestAndSumOfHeightsAndSpacing) {
    QZ_MessageListWnd* l = QZ_MessageListWnd::create();
    // Starts as (1, 1) so that the zero result proves the size is written even when there are no
    // children.
    engine::Size size(1, 1);
    l->executeContentSizeWithChild(2.0f, size);
    EXPECT_EQ(size, engine::Size::ZERO);
    engine::Node* a = engine::Node::create();
    a->setContentSize(engine::Size(50, 10));
    engine::Node* b = engine::Node::create();
    b->setContentSize(engine::Size(80, 20));
    l->addChild(a);
    l->addChild(b);
    l->executeContentSizeWithChild(2.0f, size);
    // The width is the larger of 50 and 80. The height is 10 + 20 plus 2 for each child, the last
    // one included, which makes 34 and not 32.
    EXPECT_EQ(size, engine::Size(80, 34));
}

}  // namespace
}  // namespace uitest
