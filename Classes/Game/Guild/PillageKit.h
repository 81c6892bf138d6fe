// What the garrison screens share: the resource record line and its rich-text cell.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Geometry.h"

struct pillageRecordLog;
class TableView;
class TableViewCell;

namespace PillageKit {
// The line of a resource record by its kind (0 "80000143", 1 "80000144", 2 "80000145", 3
// "80000185"); names escaped for rich text; empty for none or another kind.
std::string recordLine(const pillageRecordLog* record);
// A cell (reused when the table has one) holding one rich-text box of the text, widthShare of the
// table's width, lockHeight high, placed at (0, 0).
TableViewCell* richCell(TableView* table, const std::string& text, float widthShare, float lockHeight);

// --- the station map
// A drag keeps a new coordinate inside [50 - map + window, -50]; beyond either bound it is taken
// only when it moves back towards the inside.
bool acceptsDrag(float next, float delta, float mapSide, float windowSide);
// Where the map container goes so that a place in the window comes to its centre: moved by half
// the window less the place, then at most -30 and at least 30 - map + window per axis.
engine::Point centredOn(const engine::Point& place, const engine::Point& container, const engine::Size& window,
                        const engine::Size& map);

// --- texts
// A count-down: below 0 "30000647" with zeros; below a day "30000647" (hours, minutes, seconds);
// else "30000648" (days, hours of the day, minutes, seconds).
std::string countdownText(int64_t remaining);
// Current and maximum hit points by the maximum's size, divisions in single precision.
std::string bossHpText(uint64_t hp, uint64_t maxHp);
// A damage with its share of the maximum hit points (single precision, 0 for no maximum).
std::string damageText(int64_t damage, uint64_t maxHp);
}  // namespace PillageKit
