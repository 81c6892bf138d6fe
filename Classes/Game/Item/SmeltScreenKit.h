// What the smelter and workshop screens share: clock texts, the stock labels, the progress bar made
// from a layout sprite and the four-column cell grid.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Geometry.h"

namespace engine {
class LabelTTF;
class Node;
class ProgressTimer;
class ScrollView;
class Sprite;
}  // namespace engine

namespace SmeltScreenKit {

constexpr int kColumns = 4;
constexpr int kScrollPriority = -128;
// Energy items: a smelting selection holds only these or none of them.
bool isEnergyItem(uint16_t itemTypeID);

// "%02d:%02d:%02d" (hours not capped); "00:00:00" for no time left.
std::string clock(int64_t seconds);
// The same below a day, else "%02d天%02d:%02d:%02d".
std::string clockWithDays(int64_t seconds);
// Seconds left (signed) of the running smelter or workshop upgrade; 0 when none runs.
int64_t smelterUpgradeLeft();
int64_t workshopUpgradeLeft();
// Seconds left of a workshop position's production (its recipe row's time from its start).
int64_t productionLeft(uint32_t needTime, uint64_t start);

// The manager's three stocks with "%lld".
void showStocks(engine::LabelTTF* mineral, engine::LabelTTF* wood, engine::LabelTTF* adhesive);

// A bar that fills from the left, made from the sprite's picture, put where the sprite was (same
// parent, z-order, position and horizontal scale); the sprite is removed. None without a sprite.
engine::ProgressTimer* replaceWithBar(engine::Sprite* sprite);

// The grid of cw x ch cells, four to a row, in a W x H view, gaps (W - 4 cw) / k and (H - ch) / k;
// a full last row still adds an empty one.
struct CellGrid {
    CellGrid(const engine::Size& view, const engine::Size& cell, int count, float divisor);
    engine::Point cellCentre(int index) const;
    // The content offset that shows the rows from the one holding index first on.
    engine::Point offsetFor(int firstIndex) const;

    engine::Size view;
    engine::Size cell;
    int count;
    float gapX;
    float gapY;
    int rows;
    float contentHeight;
};

// A vertical scroll view of the holder's size inside it, touch priority -128.
engine::ScrollView* makeScroll(engine::Node* holder);
// Gives the view a fresh container of W x the grid's height and the grid's start offset.
void resetContainer(engine::ScrollView* view, const CellGrid& grid);

}  // namespace SmeltScreenKit
