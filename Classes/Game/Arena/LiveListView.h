// Reloading a contest's live list so that the rows the player looks at stay in view.
#pragma once

#include "Common/TableView.h"

namespace LiveListView {
// The table already answers the new row count. A list that still fits the view, or had no rows,
// is simply reloaded. Otherwise a list whose rows fitted before, or was at its newest rows, shows
// the newest at the bottom; a list scrolled back moves by every row added, so its rows stay put.
inline void reloadKeepingView(TableView* table, unsigned oldRows, unsigned newRows, float rowHeight) {
    if (!table) return;
    engine::Point offset = table->getContentOffset();
    float view = table->getViewSize().height;
    table->reloadData();
    if (oldRows == 0 || newRows * rowHeight < view) return;
    if (view > oldRows * rowHeight || offset.y == 0) {
        table->setContentOffset(engine::Point(offset.x, 0));
    } else {
        float added = newRows > oldRows ? static_cast<float>(newRows - oldRows) : 0.0f;
        table->setContentOffset(engine::Point(offset.x, offset.y - added * rowHeight));
    }
}
}  // namespace LiveListView
