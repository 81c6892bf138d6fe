// What the garrison screens share: the resource record line and its rich-text cell.
#pragma once

#include <string>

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
}  // namespace PillageKit
