// The list cell of the window base and the carousel cell.
#include "Game/UI/QZ_CirlreCell.h"
#include "Game/UI/QZ_TableCell.h"
#include "UIFixture.h"

namespace uitest {
namespace {

using engine::Point;
using engine::Size;

// Checks the touch area of the list cell, and the container and neighbour link of the carousel
// cell.
class CellsTest : public UIFixture {};

TEST_F(CellsTest, TableCell_TouchTestIncludesTheEdgesInTheCellsSpace) {
    QZ_TableCell* cell = QZ_TableCell::create();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getContentSize(), win());  // an empty layer
    cell->setContentSize(Size(100, 50));
    cell->setPosition(Point(10, 20));
    scene()->addChild(cell);
    // The cell covers x from 10 to 110 and y from 20 to 70, and both corners count as inside. So
    // 110.5 and 19 are the near misses tested below.
    EXPECT_TRUE(cell->checkInTouch(Point(10, 20)));
    EXPECT_TRUE(cell->checkInTouch(Point(110, 70)));
    EXPECT_TRUE(cell->checkInTouch(Point(60, 40)));
    EXPECT_FALSE(cell->checkInTouch(Point(110.5f, 40)));
    EXPECT_FALSE(cell->checkInTouch(Point(60, 19)));
    // The hits above came while touch was disabled, so checkInTouch does not consult this flag.
    EXPECT_FALSE(cell->getIsTouchEnable());
    cell->setIsTouchEnable(true);
    EXPECT_TRUE(cell->getIsTouchEnable());
    cell->activate();
    cell->selected();
    cell->unselected();
}

TEST_F(CellsTest, CarouselCell_TakesItsContainersSizeAndDropsThePreviousOne) {
    QZ_CirlreCell* cell = QZ_CirlreCell::create();
    scene()->addChild(cell);
    // A scale other than 1, so that the reset done by setContainer can be seen.
    cell->setScale(3.0f);
    engine::Node* card = engine::Node::create();
    card->setContentSize(Size(80, 120));
    card->setPosition(Point(5, 5));
    // Watches the card without keeping it alive.
    engine::WeakRef<engine::Node> first(card);
    cell->setContainer(card);
    EXPECT_EQ(card->getParent(), cell);
    EXPECT_EQ(card->getPosition(), Point::ZERO);
    EXPECT_EQ(cell->getScale(), 1.0f);
    EXPECT_EQ(cell->getContentSize(), Size(80, 120));
    EXPECT_EQ(cell->getContainer(), card);

    engine::Node* other = engine::Node::create();
    other->setContentSize(Size(10, 10));
    cell->setContainer(other);
    EXPECT_EQ(cell->getChildrenCount(), 1u);
    EXPECT_EQ(cell->getContentSize(), Size(10, 10));
    // The pool may hold the dropped card until the tick, so its end is checked only afterwards.
    step();
    EXPECT_FALSE(first.alive());

    cell->setContainer(nullptr);
    EXPECT_EQ(cell->getChildrenCount(), 0u);
    EXPECT_EQ(cell->getContainer(), nullptr);
}

TEST_F(CellsTest, CarouselCell_AngleAndRingLink) {
    QZ_CirlreCell* a = QZ_CirlreCell::create();
    EXPECT_EQ(a->getAngle(), 0.0f);
    EXPECT_EQ(a->getNextCirle(), nullptr);
    a->setAngle(1.5f);
    EXPECT_EQ(a->getAngle(), 1.5f);
    {
        QZ_CirlreCell* b = QZ_CirlreCell::create();
        a->setNextCirle(b);
        EXPECT_EQ(a->getNextCirle(), b);
        // The tick below would otherwise free a along with b, as neither has another owner.
        a->retain();
    }
    step();  // b is gone: the link is not an owner
    // The link clears itself when its target dies, so callers must expect nullptr.
    EXPECT_EQ(a->getNextCirle(), nullptr);
    a->release();
}

}  // namespace
}  // namespace uitest
