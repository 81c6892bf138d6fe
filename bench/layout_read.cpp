// The cost of reading a screen-sized layout from its (cached) file, and of a table view's scroll
// frame that recycles and asks for cells.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Common/TableViewDataSource.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LayoutBuilder.h"
#include "engine/LayoutReader.h"

using namespace engine;

namespace {

// The first call makes the directory and points the resource root at it. Later calls return the
// same path, so both argument runs write their screen to one file name.
std::string tempRoot() {
    static std::string root;
    if (root.empty()) {
        char dir[] = "/tmp/qzbench-layout-XXXXXX";
        root = std::string(mkdtemp(dir)) + "/";
        FileUtils::getInstance()->setResourceRoot(root);
    }
    return root;
}

// A screen of rows, each a node with a label, a sprite and a menu with one item.
void writeScreen(int rows) {
    LayoutNodeBuilder root("Layer");
    for (int i = 0; i < rows; ++i) {
        root.child(LayoutNodeBuilder("Node").tag(i).position(10, 20.0f * i)
                       .child(LayoutNodeBuilder("LabelTTF").member("m_pLabel").string("Level 10").fontSize(18))
                       .child(LayoutNodeBuilder("Sprite").position(5, 5).scale(0.5f, 0.5f))
                       .child(LayoutNodeBuilder("Menu").position(0, 0).child(
                           LayoutNodeBuilder("MenuItemImage").position(40, 0).menuSelector("onOk"))));
    }
    // Evaluating tempRoot() also sets the resource root, so this must run before the read, which
    // names the layout only as bench_screen.
    LayoutBuilder(root).sequence(0, "Default Timeline", 1.0f).writeTo(tempRoot() + "ccbfiles/bench_screen.ccbi");
}

void BM_ReadLayout(benchmark::State& state) {
    Director::getInstance()->getOpenGLView()->setFrameSize(960, 640);
    writeScreen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Node* root = LayoutReader::create()->readNodeGraphFromFile("bench_screen");
        benchmark::DoNotOptimize(root);
        // Nothing retains the graph, so the pool is drained each round to keep graphs from piling
        // up. The drain sits inside the loop and counts in the measured time.
        AutoreleasePool::getInstance()->clear();
    }
    // Each row holds five nodes (Node, LabelTTF, Sprite, Menu, MenuItemImage), so 40 rows count as
    // 200 items per read; the root Layer is left out.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 5);
}
BENCHMARK(BM_ReadLayout)->Arg(10)->Arg(40);

class Rows : public TableViewDataSource {
public:
    Size cellSizeForTable(TableView*) override { return Size(300, 40); }
    unsigned numberOfCellsInTableView(TableView*) override { return 1000; }
    // A cell is created only when the table has none to hand back. The index is ignored because
    // the rows carry no content.
    TableViewCell* tableCellAtIndex(TableView* table, unsigned) override {
        TableViewCell* cell = table->dequeueCell();
        return cell ? cell : TableViewCell::create();
    }
};

void BM_TableScroll(benchmark::State& state) {
    Rows rows;
    TableView* table = TableView::create(&rows, Size(300, 400));
    // The loop drains the autorelease pool, so the table needs this reference until the release
    // after the loop.
    table->retain();
    table->reloadData();
    float y = table->getContentOffset().y;
    for (auto _ : state) {
        // A step of 13 against rows 40 high brings in a new row about every third frame. Past 0
        // the offset starts again from the minimum.
        y += 13.0f;
        if (y > 0) y = table->minContainerOffset().y;
        table->setContentOffset(Point(0, y));
        AutoreleasePool::getInstance()->clear();
    }
    table->release();
    AutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_TableScroll);

}  // namespace
