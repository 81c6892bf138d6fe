// The head strip and card pages of the general equipment page, as plain rules: which cells the
// strip holds for the line-up data and role level, where the strip sits for the chosen head, which
// page a swipe lands on, and how many red stars follow a general's stars.
#pragma once

#include <cstdint>
#include <vector>

class QZ_TeamData;

namespace equip_strip {

// Head kinds of the strip (the head node's kinds).
constexpr uint8_t kLineupGer = 0, kAdd = 1, kLieuGer = 2, kLieuLocked = 3, kLieuAdd = 4, kLieuPrice = 5,
                  kAssisGer = 6, kAssisLocked = 7, kAssisAdd = 8, kAssisPrice = 9;
constexpr int kNoIndex = -1;
constexpr int kVisibleCells = 4;

struct Cell {
    uint8_t kind = 0;
    int64_t data = 0;  // general id, lock or open level, or price
    int index = kNoIndex;  // position or lieutenant position
};

// Locked line-up positions and the level that opens the next one, by role level.
struct Locks {
    int locked = 0;
    int nextOpenLevel = 0;
};
Locks locksForLevel(int level);

struct Strip {
    std::vector<Cell> cells;
    int pages = 0;  // the first `pages` cells are generals, one card page each
    int freeCount = 0;  // add cells of line-up positions plus free lieutenant and assistant places
};
// Line-up generals, lieutenants, assistant generals, then add, locked and price cells.
Strip build(const QZ_TeamData& team, int roleLevel);

// The general ids of the strip's general cells in strip order; the index of `gerID` among them,
// 0 when it is not there.
int startIndex(const QZ_TeamData& team, uint64_t gerID);

// The strip container's x in cells (keeps the chosen head second from the left).
int stripOffsetCells(int cellCount, int index);

// The page a lifted swipe lands on. x is the container position, width the page width, lastStep
// the last scroll step's length; clamped to 0 .. pages - 1.
int swipeTarget(float x, float width, int index, float lastStep, int pages);

// Red stars shown after `star` stars: one from quality 10, two from 20, within eight stars.
int redStars(int quality, int star);

}  // namespace equip_strip
