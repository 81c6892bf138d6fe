/*
 * Turns the smelt manager's state and the server time into countdowns and stock texts, and lays
 * out the four-column cell grid. Both upgrade countdowns go through productionLeft, whose result
 * may be negative; the clock functions clamp that to zero. For a grid, a CellGrid is computed
 * first, resetContainer sizes the scroll view from it, and cellCentre gives positions in that same
 * content space.
 */
#include "Game/Item/SmeltScreenKit.h"

#include <cmath>

#include "Common/QZ_Format.h"
#include "Common/SocketClient.h"
#include "Game/Item/QZ_DataSmeltManager.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/ProgressTimer.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"

namespace SmeltScreenKit {

bool isEnergyItem(uint16_t itemTypeID) { return itemTypeID >= 25076 && itemTypeID <= 25078; }

// 3725 seconds give 01:02:05.
std::string clock(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    return QZ_Format::fill("%02d:%02d:%02d", static_cast<int>(seconds / 3600), static_cast<int>(seconds % 3600 / 60),
                           static_cast<int>(seconds % 60));
}

// 90061 seconds are one day and 3661 seconds, so the text has 01 for the day and then 01:01:01.
std::string clockWithDays(int64_t seconds) {
    if (seconds < 86400) return clock(seconds);
    return QZ_Format::fill("%02d天%02d:%02d:%02d", static_cast<int>(seconds / 86400),
                           static_cast<int>(seconds / 3600 % 24), static_cast<int>(seconds % 3600 / 60),
                           static_cast<int>(seconds % 60));
}

// A start of 1000 and a need of 600 leave 150 at server time 1450, and -50 at 1650.
int64_t productionLeft(uint32_t needTime, uint64_t start) {
    return static_cast<int64_t>(needTime) + static_cast<int64_t>(start) -
           static_cast<int64_t>(SocketClient::getInstance()->getServerTime());
}

int64_t smelterUpgradeLeft() {
    QZ_DataSmeltManager* smelt = QZ_DataSmeltManager::getInstance();
    const SmelterInfo& info = smelt->getSmelter();
    // With no upgrade running, a start of 0 would otherwise count as one long overdue.
    if (info.m_uplvl_start_time == 0) return 0;
    return productionLeft(smelt->getUpgradeSmeltTimeByLevel(info.m_level), info.m_uplvl_start_time);
}

int64_t workshopUpgradeLeft() {
    QZ_DataSmeltManager* smelt = QZ_DataSmeltManager::getInstance();
    const StoreInfo& info = smelt->getStore();
    FactoryLevelInfo* row = smelt->getFactoryLevelInfoByLevel(info.m_level);
    // A level without a table row also counts as no upgrade, which keeps the null row from being
    // read.
    if (info.m_uplvl_start_time == 0 || !row) return 0;
    return productionLeft(row->getNeedTime(), info.m_uplvl_start_time);
}

void showStocks(engine::LabelTTF* mineral, engine::LabelTTF* wood, engine::LabelTTF* adhesive) {
    const FactoryMoney& money = QZ_DataSmeltManager::getInstance()->getMoney();
    const struct {
        engine::LabelTTF* label;
        uint64_t value;
    } stocks[] = {{mineral, money.m_mineral}, {wood, money.m_wood}, {adhesive, money.m_adhesive}};
    for (const auto& s : stocks)
        if (s.label) s.label->setString(QZ_Format::fill("%lld", static_cast<long long>(s.value)));
}

engine::ProgressTimer* replaceWithBar(engine::Sprite* sprite) {
    if (!sprite) return nullptr;
    // Leaving the parent may drop the sprite's last other reference, so it is held until the
    // function returns.
    engine::RetainScope keep(sprite);
    engine::Node* parent = sprite->getParent();
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrame(sprite->displayFrame());
    // An empty picture stands in when no sprite can be made from the frame, so the layout still
    // gets its bar.
    if (!picture) picture = engine::Sprite::create();
    engine::ProgressTimer* bar = engine::ProgressTimer::create(picture);
    if (!bar) return nullptr;
    bar->setType(engine::kProgressTimerTypeBar);
    // Midpoint x 0 pins the left edge, and the change rate lets only the width grow.
    bar->setMidpoint(engine::Point(0, 1));
    bar->setBarChangeRate(engine::Point(1, 0));
    bar->setPosition(sprite->getPosition());
    bar->setScaleX(sprite->getScaleX());
    if (parent) {
        parent->addChild(bar, sprite->getZOrder());
        sprite->removeFromParentAndCleanup(true);
    }
    return bar;
}

CellGrid::CellGrid(const engine::Size& viewSize, const engine::Size& cellSize, int n, float divisor)
    : view(viewSize), cell(cellSize), count(n < 0 ? 0 : n) {
    // A 640 wide view with 140 wide cells and divisor 5 gives gaps of 16, equal on both sides and
    // between cells.
    gapX = (view.width - kColumns * cell.width) / divisor;
    gapY = (view.height - cell.height) / divisor;
    // 5 cells give 2 rows and 8 give 3. With cells 100 high and gaps of 10, 3 rows make a content
    // height of 340.
    rows = count / kColumns + 1;
    contentHeight = rows * (gapY + cell.height) + gapY;
}

engine::Point CellGrid::cellCentre(int index) const {
    const int c = index % kColumns;
    const int r = index / kColumns;
    // Rows count down from the top while y grows upwards, hence the subtraction from the content
    // height. In that 340 high grid, index 5 is column 1, row 1, with its centre at y 170.
    return engine::Point(c * cell.width + (c + 1) * gapX + cell.width / 2,
                         contentHeight - r * cell.height - (r + 1) * gapY - cell.height / 2);
}

engine::Point CellGrid::offsetFor(int firstIndex) const {
    const int shownRows = (count - firstIndex) / kColumns + 1;
    // The last gapY scrolls the gap above the row out of view, so the row touches the top edge.
    // For 8 cells in a view 150 high, index 0 gives -180 and index 4 gives -70, one row of 110
    // further.
    return engine::Point(0, view.height - (shownRows * (gapY + cell.height) + gapY) + gapY);
}

engine::ScrollView* makeScroll(engine::Node* holder) {
    const engine::Size size = holder ? holder->getContentSize() : engine::Size();
    engine::ScrollView* view = engine::ScrollView::create(size);
    view->setDirection(engine::ScrollViewDirection::Vertical);
    view->setTouchPriority(kScrollPriority);
    if (holder) holder->addChild(view);
    return view;
}

void resetContainer(engine::ScrollView* view, const CellGrid& grid) {
    engine::Layer* container = engine::Layer::create();
    view->setContainer(container);
    view->setContentSize(engine::Size(grid.view.width, grid.contentHeight));
    // Equals offsetFor(0), so the grid opens at its first row.
    view->setContentOffset(engine::Point(0, grid.view.height - grid.contentHeight + grid.gapY));
}

}  // namespace SmeltScreenKit
