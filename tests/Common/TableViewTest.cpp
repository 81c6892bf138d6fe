// The table view: cell placement by fill order and direction, which cells are asked for, reuse,
// reload going to the start, and the cell-touch rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Common/TableViewDataSource.h"
#include "Common/TableViewDelegate.h"
#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "support/EngineFixture.h"
#include "support/PictureCheck.h"
#include "support/Transcript.h"

using engine::Point;
using engine::Size;

namespace {

// Data source and delegate that write what they are asked into a transcript.
class ListProbe : public TableViewDataSource, public TableViewDelegate {
public:
    // Writes nothing to the transcript, so the expected strings never show how often the size is
    // asked for.
    Size cellSizeForTable(TableView*) override { return cellSize; }
    unsigned numberOfCellsInTableView(TableView*) override {
        t.add("count");
        return count;
    }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override {
        t.add(engine::formatString("cell(%u)", idx));
        // The queue comes first and a new cell is made only when it is empty; reused lets a test
        // tell the two apart.
        TableViewCell* cell = table->dequeueCell();
        if (cell) {
            ++reused;
        } else {
            cell = TableViewCell::create();
            if (sizedCells) cell->setContentSize(cellSize);
        }
        return cell;
    }
    void tableCellTouched(TableView* table, TableViewCell* cell) override {
        // The flag is read during the callback, so the transcript shows its value at that moment
        // and not after the touch has ended.
        t.add(engine::formatString("touched(%u%s)", cell->getIdx(), table->isDragged() ? ",dragged" : ""));
    }
    void tableCellHighlight(TableView*, TableViewCell* cell) override { t.add(engine::formatString("hl(%u)", cell->getIdx())); }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override {
        t.add(engine::formatString("unhl(%u)", cell->getIdx()));
    }
    void scrollViewDidScroll(engine::ScrollView*) override { t.add("scroll"); }
    void scrollViewDidZoom(engine::ScrollView*) override { t.add("zoom"); }

    // Tests call take() before the action they look at, to drop the entries left by the set-up.
    testsupport::Transcript t;
    Size cellSize = Size(100, 100);
    unsigned count = 10;
    bool sizedCells = true;  // false: plain 0 x 0 cells, as most screens make them
    int reused = 0;
};

class TableViewTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_scene = runNewScene();
    }
    // A table at the world origin.
    TableView* table(const Size& view, engine::ScrollViewDirection dir, TableView::VerticalFillOrder order) {
        // Creating the table already asks for the count, so a fresh table leaves "count" in the
        // transcript. The delegate is set later, and nothing here calls reloadData(): that is left
        // to the test.
        TableView* t = TableView::create(&m_list, view);
        t->setDirection(dir);
        t->setVerticalFillOrder(order);
        t->setDelegate(&m_list);
        m_scene->addChild(t);
        return t;
    }
    // The 300-point view holds exactly three rows of 100. With ten rows the content is 1000 high,
    // row i sits at y 900 - 100 * i in the container, and the start offset is 300 - 1000 = -700.
    TableView* topDown(unsigned count = 10) {
        m_list.count = count;
        return table(Size(100, 300), engine::ScrollViewDirection::Vertical, TableView::VerticalFillOrder::TopDown);
    }
    engine::TouchDispatcher* touches() { return engine::Director::getInstance()->getTouchDispatcher(); }

    ListProbe m_list;
    engine::Scene* m_scene = nullptr;
};

TEST_F(TableViewTest, CreatingWithADataSourceAsksForTheCountOnly) {
    TableView* t = TableView::create(&m_list, Size(100, 300));
    EXPECT_EQ(m_list.t.take(), "count");
    EXPECT_EQ(t->getCellCount(), 10u);
    // The size is known before any cell exists: 10 rows of 100 points, as wide as the view.
    EXPECT_EQ(t->getContentSize(), Size(100, 1000));
    EXPECT_EQ(t->getDirection(), engine::ScrollViewDirection::Vertical);
    EXPECT_EQ(t->getVerticalFillOrder(), TableView::VerticalFillOrder::BottomUp);
    EXPECT_EQ(t->usedCellCount(), 0u);
}

struct FillCase {
    const char* name;
    engine::ScrollViewDirection direction;
    TableView::VerticalFillOrder order;
    Size view;
    unsigned count;
    // The cell entries expected between "count" and "scroll"; empty when no cell is asked for.
    const char* asked;
    unsigned probeIndex;
    Point probePlace;  // in the container
    Point offset;      // after the reload
};

class TableFillTest : public TableViewTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(TableFillTest, ReloadAsksForTheCellsInViewInAscendingOrderThenReportsTheScroll) {
    const FillCase& c = GetParam();
    m_list.count = c.count;
    TableView* t = table(c.view, c.direction, c.order);
    // Drops the "count" that creating the table wrote, so that only the reload is compared.
    m_list.t.take();
    t->reloadData();
    // The blank after the cells is added only when there are some: "count cell(0) cell(1) scroll",
    // but "count scroll" for an empty table.
    EXPECT_EQ(m_list.t.take(), std::string("count ") + c.asked + (*c.asked ? " " : "") + "scroll");
    EXPECT_EQ(t->getContentOffset(), c.offset);
    // An empty table has no cell to probe; only the offset and the used count can be checked.
    if (c.count == 0) {
        EXPECT_EQ(t->usedCellCount(), 0u);
        return;
    }
    ASSERT_NE(t->cellAtIndex(c.probeIndex), nullptr);
    EXPECT_EQ(t->cellAtIndex(c.probeIndex)->getPosition(), c.probePlace);
    EXPECT_EQ(t->cellAtIndex(c.probeIndex)->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(t->cellAtIndex(c.count), nullptr);
}

using engine::ScrollViewDirection;
using Order = TableView::VerticalFillOrder;
// A vertical start offset is view height minus content height: 300 - 1000 = -700, 250 - 1000 =
// -750, 300 - 200 = 100 for two rows, and 300 - 0 = 300 when empty. At -750 the view shows
// container y 750 to 1000, so cell 2, at 700 to 800, is half seen and still asked for. Bottom-up
// numbering puts cell 9 at y 900, so the same offset of -700 asks for 7 to 9. Horizontal tables
// start at 0.
INSTANTIATE_TEST_SUITE_P(
    Orders, TableFillTest,
    ::testing::Values(
        FillCase{"TopDownLong", ScrollViewDirection::Vertical, Order::TopDown, Size(100, 300), 10,
                 "cell(0) cell(1) cell(2)", 0, Point(0, 900), Point(0, -700)},
        FillCase{"TopDownPartialCell", ScrollViewDirection::Vertical, Order::TopDown, Size(100, 250), 10,
                 "cell(0) cell(1) cell(2)", 2, Point(0, 700), Point(0, -750)},
        FillCase{"TopDownShortSitsAtTheTop", ScrollViewDirection::Vertical, Order::TopDown, Size(100, 300), 2,
                 "cell(0) cell(1)", 0, Point(0, 100), Point(0, 100)},
        FillCase{"BottomUpLongShowsTheTopOfItsContent", ScrollViewDirection::Vertical, Order::BottomUp,
                 Size(100, 300), 10, "cell(7) cell(8) cell(9)", 9, Point(0, 900), Point(0, -700)},
        FillCase{"BottomUpShort", ScrollViewDirection::Vertical, Order::BottomUp, Size(100, 300), 2,
                 "cell(0) cell(1)", 1, Point(0, 100), Point(0, 100)},
        FillCase{"HorizontalLong", ScrollViewDirection::Horizontal, Order::TopDown, Size(300, 100), 10,
                 "cell(0) cell(1) cell(2)", 2, Point(200, 0), Point(0, 0)},
        FillCase{"HorizontalShort", ScrollViewDirection::Horizontal, Order::BottomUp, Size(300, 100), 2,
                 "cell(0) cell(1)", 1, Point(100, 0), Point(0, 0)},
        FillCase{"Empty", ScrollViewDirection::Vertical, Order::TopDown, Size(100, 300), 0, "", 0, Point(), Point(0, 300)}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST_F(TableViewTest, CellsThatLeaveTheViewAreReusedForThoseThatComeIn) {
    TableView* t = topDown();
    t->reloadData();
    std::vector<TableViewCell*> first = {t->cellAtIndex(0), t->cellAtIndex(1), t->cellAtIndex(2)};
    m_list.t.take();
    // Offset -400 shows container y 400 to 700. Cell 2 begins at 700 and only meets the edge, so
    // it counts as out of view.
    t->setContentOffset(Point(0, -400));  // shows 3, 4, 5
    EXPECT_EQ(m_list.t.take(), "cell(3) cell(4) cell(5) scroll");
    // All three new rows got old cells, so the cells that leave must be queued before the data
    // source is asked for the new ones.
    EXPECT_EQ(m_list.reused, 3);
    EXPECT_EQ(t->cellAtIndex(0), nullptr);
    for (unsigned i = 3; i <= 5; ++i) {
        EXPECT_NE(std::find(first.begin(), first.end(), t->cellAtIndex(i)), first.end());
        EXPECT_EQ(t->cellAtIndex(i)->getIdx(), i);
    }
    EXPECT_EQ(t->freeCellCount(), 0u);
    EXPECT_EQ(t->usedCellCount(), 3u);
    // The view now shows y 450 to 750 and touches four rows, one more than at a whole-row offset.
    t->setContentOffset(Point(0, -450));  // 2 comes in (its lower half), 5 stays (its upper half)
    EXPECT_EQ(m_list.t.take(), "cell(2) scroll");
    t->setContentOffset(Point(0, -350));  // 2 leaves, 6 comes in
    EXPECT_EQ(m_list.t.take(), "cell(6) scroll");
    EXPECT_EQ(t->cellAtIndex(2), nullptr);
}

// Rows are rebuilt in a reused cell: it comes back without the last row's children.
TEST_F(TableViewTest, AnEmptiedCellIsTheQueuedOneWithoutChildrenElseANewOne) {
    TableView* t = topDown();
    t->reloadData();
    std::vector<TableViewCell*> shown = {t->cellAtIndex(0), t->cellAtIndex(1), t->cellAtIndex(2)};
    // The child marks each cell, so that a cell handed back with its old content would be noticed.
    for (TableViewCell* cell : shown) cell->addChild(engine::Node::create());
    m_list.count = 1;
    t->reloadData();  // the three go to the queue, the one row takes one back
    ASSERT_EQ(t->freeCellCount(), 2u);
    // These two calls empty the queue, so the call after the loop has to make a cell that was
    // never shown.
    for (int k = 0; k < 2; ++k) {
        TableViewCell* cell = t->dequeueEmptiedCell();
        EXPECT_NE(std::find(shown.begin(), shown.end(), cell), shown.end());
        EXPECT_EQ(cell->getChildrenCount(), 0u);
    }
    TableViewCell* fresh = t->dequeueEmptiedCell();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(std::find(shown.begin(), shown.end(), fresh), shown.end());
    EXPECT_EQ(fresh->getChildrenCount(), 0u);
}

TEST_F(TableViewTest, ReloadGoesToTheStartAndACallerThatRestoresTheOffsetKeepsIt) {
    TableView* t = topDown();
    t->reloadData();
    t->setContentOffset(Point(0, -200));
    // The offset must be read before the reload, which moves the table back to its start.
    Point saved = t->getContentOffset();
    m_list.t.take();
    t->reloadData();
    EXPECT_EQ(t->getContentOffset(), Point(0, -700));
    EXPECT_EQ(m_list.t.take(), "count cell(0) cell(1) cell(2) scroll");
    t->setContentOffset(saved);
    EXPECT_EQ(t->getContentOffset(), saved);
    // Offset -200 shows container y 200 to 500, which is rows 5, 6 and 7.
    EXPECT_EQ(m_list.t.take(), "cell(5) cell(6) cell(7) scroll");
    // After some steps the offset still holds, so the reload leaves nothing behind that would move
    // the table later.
    step(5);
    EXPECT_EQ(t->getContentOffset(), saved);
}

// The table's delegate hears of a zoom as the scroll view's would; the same scale again is no zoom.
TEST_F(TableViewTest, TheDelegateHearsOfAZoomOnce) {
    TableView* t = topDown();
    t->reloadData();
    m_list.t.take();
    t->setZoomScale(2.0f);
    t->setZoomScale(2.0f);
    // One entry for two calls; the zoom brings neither a scroll nor a request for cells.
    EXPECT_EQ(m_list.t.take(), "zoom");
    EXPECT_FLOAT_EQ(t->getZoomScale(), 2.0f);
}

TEST_F(TableViewTest, UpdateCellAtIndexAsksAgainAndTheOldCellGoesToTheQueue) {
    TableView* t = topDown();
    t->reloadData();
    TableViewCell* old = t->cellAtIndex(1);
    m_list.t.take();
    t->updateCellAtIndex(1);
    EXPECT_EQ(m_list.t.take(), "cell(1)");
    // The data source can only get the same cell back if it was queued before the table asked for
    // the row again.
    EXPECT_EQ(t->cellAtIndex(1), old) << "the data source dequeued the cell it replaced";
    // There is no row 40; the table must not ask the data source for it.
    t->updateCellAtIndex(40);
    EXPECT_EQ(m_list.t.take(), "");
}

TEST_F(TableViewTest, ATapOnACellTouchesItAfterTheUnhighlight) {
    TableView* t = topDown();
    t->reloadData();
    m_list.t.take();
    touches()->injectTap(1, Point(50, 250));  // cell 0 spans y 200..300 in the view
    // The highlight is taken away before the touch is reported, so the order of the three entries
    // is part of the check.
    EXPECT_EQ(m_list.t.take(), "hl(0) unhl(0) touched(0)");
    // Rows are numbered from the top while y grows upwards, so y 50 lies in row 2, at 0 to 100.
    touches()->injectTap(1, Point(50, 50));
    EXPECT_EQ(m_list.t.take(), "hl(2) unhl(2) touched(2)");
}

TEST_F(TableViewTest, AMovedTouchOrAnEndInAnotherCellTouchesNothing) {
    TableView* t = topDown();
    t->reloadData();
    m_list.t.take();
    touches()->injectTouchBegan(1, Point(50, 250));
    touches()->injectTouchMoved(1, Point(50, 262));
    touches()->injectTouchMoved(1, Point(50, 274));
    touches()->injectTouchEnded(1, Point(50, 274));
    // The crossing move takes the highlight away; the next one scrolls 12 points (cell 3 comes in).
    EXPECT_EQ(m_list.t.take(), "hl(0) unhl(0) cell(3) scroll");
    // Lets the list settle after the drag; the reload then puts it back at the start, where row 0
    // spans 200 to 300 again.
    step(120);
    m_list.t.take();
    t->reloadData();
    m_list.t.take();
    touches()->injectTouchBegan(1, Point(50, 203));  // cell 0, near its lower edge
    touches()->injectTouchMoved(1, Point(50, 197));  // 6 points: not moved, now over cell 1
    touches()->injectTouchEnded(1, Point(50, 197));
    // The move was too small to scroll, yet no touch is reported: the end lies on another index
    // than the beginning.
    EXPECT_EQ(m_list.t.take(), "hl(0) unhl(0)");
}

// Touches go by index: 0 x 0 cells of data-source height 40 in a 200-point view, filled from the
// top; row 3 spans y 40 to 80 of the view and row 4 y 0 to 40.
struct CellTouchCase {
    const char* name;
    std::vector<Point> path;  // began, moves, ended
    // The whole transcript of the gesture, so an unexpected extra entry fails the case too.
    const char* heard;
};

class CellTouchTest : public TableViewTest, public ::testing::WithParamInterface<CellTouchCase> {};

TEST_P(CellTouchTest, TheCellIsReportedWhenTheTouchStaysOnItsIndexAndDoesNotScroll) {
    const CellTouchCase& c = GetParam();
    m_list.count = 40;
    m_list.cellSize = Size(100, 40);
    m_list.sizedCells = false;
    TableView* t = table(Size(100, 200), engine::ScrollViewDirection::Vertical, TableView::VerticalFillOrder::TopDown);
    t->reloadData();
    // Makes sure the cells really have no size; a hit test on their own bounds could then never
    // find row 3.
    ASSERT_EQ(t->cellAtIndex(3)->getContentSize(), Size(0, 0));
    m_list.t.take();
    touches()->injectTouchBegan(1, c.path.front());
    // The first and last points are the beginning and the end, so a path of two points has no
    // moves. The path must not be empty.
    for (size_t i = 1; i + 1 < c.path.size(); ++i) touches()->injectTouchMoved(1, c.path[i]);
    touches()->injectTouchEnded(1, c.path.back());
    EXPECT_EQ(m_list.t.take(), c.heard);
}

// The small move goes 3 across and 4 up and stays in row 3. In the drag, row 5 starts just below
// the view at y -40 to 0, so a rise of up to 40 points brings in that row alone. The last case
// moves only 6 points, but from 42 to 36 it crosses the border at 40 into row 4.
INSTANTIATE_TEST_SUITE_P(
    Table, CellTouchTest,
    ::testing::Values(CellTouchCase{"TapOnRowThree", {Point(50, 60), Point(50, 60)}, "hl(3) unhl(3) touched(3)"},
                      CellTouchCase{"SmallMoveWithinTheRow", {Point(50, 60), Point(53, 64), Point(53, 64)},
                                    "hl(3) unhl(3) touched(3)"},
                      CellTouchCase{"DragThatScrolls", {Point(50, 60), Point(50, 70), Point(50, 90), Point(50, 90)},
                                    "hl(3) unhl(3) cell(5) scroll"},
                      CellTouchCase{"EndsOnRowFour", {Point(50, 42), Point(50, 36), Point(50, 36)}, "hl(3) unhl(3)"}),
    [](const ::testing::TestParamInfo<CellTouchCase>& info) { return std::string(info.param.name); });

TEST_F(TableViewTest, CellTouchedSeesTheDraggedFlagBeforeItIsCleared) {
    TableView* t = topDown();
    // A distance of 3 makes the sideways move of 5 count as a drag, while it stays small enough
    // for the cell to be reported as touched.
    t->setDistance(3);
    t->reloadData();
    m_list.t.take();
    touches()->injectTouchBegan(1, Point(50, 250));
    touches()->injectTouchMoved(1, Point(55, 250));  // 5 sideways: dragged, but not moved
    touches()->injectTouchEnded(1, Point(55, 250));
    EXPECT_EQ(m_list.t.take(), "hl(0) unhl(0) touched(0,dragged)");
    // The callback saw the flag set; once the touch has ended it is cleared.
    EXPECT_FALSE(t->isDragged());
}

TEST_F(TableViewTest, ZeroCellSizeShowsNothing) {
    m_list.cellSize = Size(0, 0);
    TableView* t = topDown();
    t->reloadData();
    // The transcript was not emptied: the first "count" is from creating the table, the second
    // from the reload. No cell is asked for although there are ten rows.
    EXPECT_EQ(m_list.t.take(), "count count scroll");
    EXPECT_EQ(t->usedCellCount(), 0u);
}

// Pictures of a list: cells draw only inside the view, wherever the scroll has put them.
class ColouredRows : public TableViewDataSource {
public:
    Size cellSizeForTable(TableView*) override { return Size(100, 100); }
    unsigned numberOfCellsInTableView(TableView*) override { return 10; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override {
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            cell->setContentSize(Size(100, 100));
            // The tag 1 is how the layer is found again below when the cell comes back from the
            // queue.
            cell->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 100, 100), 0, 1);
        }
        // Done for new and reused cells alike; otherwise a reused cell would keep the colour of
        // its last row.
        static_cast<engine::LayerColor*>(cell->getChildByTag(1))->setColor(shade(idx));
        return cell;
    }
    // Rows differ in red only: 20 for row 0, 80 for row 3, 200 for row 9, which fits a byte. The
    // full blue keeps each row apart from the black background.
    static engine::Color3B shade(unsigned idx) { return engine::Color3B(static_cast<uint8_t>(20 + 20 * idx), 0, 255); }
};

TEST_F(TableViewTest, CellsOutsideTheViewAreNotDrawnAndTheOffsetMovesThem) {
    ColouredRows rows;
    TableView* t = TableView::create(&rows, Size(100, 250));
    t->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    t->setPosition(Point(100, 100));
    m_scene->addChild(t);
    t->reloadData();
    const float H = kFrameHeight;
    auto pixel = [&](const engine::Canvas& c, float x, float y) {
        // World y grows upwards and picture rows count downwards, so y 0 is the last row, H - 1.
        return c.pixelAt(static_cast<int>(x), static_cast<int>(H - 1 - y));
    };
    auto first = testsupport::pictureOf(*m_scene);
    // The view is the world rectangle 100..200 x 100..350; the cells run on beyond it.
    EXPECT_EQ(testsupport::inkBounds(*first, engine::Rect(0, 0, kFrameWidth, kFrameHeight), engine::Color4B(0, 0, 0, 255)),
              engine::Rect(100, H - 350, 100, 250));
    // At the start offset of -750 row 0 lies at world y 250 to 350, row 1 at 150 to 250, and row 2
    // at 50 to 150, of which the part below 100 is cut off.
    EXPECT_EQ(pixel(*first, 150, 345).r, ColouredRows::shade(0).r);  // the top row first
    EXPECT_EQ(pixel(*first, 150, 245).r, ColouredRows::shade(1).r);
    EXPECT_EQ(pixel(*first, 150, 105).r, ColouredRows::shade(2).r);  // cut at the view's bottom
    t->setContentOffset(t->getContentOffset() + Point(0, 130));  // the rows move up by 130
    auto moved = testsupport::pictureOf(*m_scene);
    EXPECT_EQ(testsupport::inkBounds(*moved, engine::Rect(0, 0, kFrameWidth, kFrameHeight), engine::Color4B(0, 0, 0, 255)),
              engine::Rect(100, H - 350, 100, 250));
    // Moved up by 130, row 0 starts at 380 and is out of view, row 1 spans 280 to 380 and row 3
    // spans 80 to 180.
    EXPECT_EQ(pixel(*moved, 150, 345).r, ColouredRows::shade(1).r);
    EXPECT_EQ(pixel(*moved, 150, 105).r, ColouredRows::shade(3).r);
}

}  // namespace
