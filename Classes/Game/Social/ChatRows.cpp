/*
 * Lays out chat messages as rows in a vertical scroll view. addScroll() makes the view once,
 * stack() rebuilds the rows from the data, and place() computes the positions for new and kept
 * rows alike. No state is held here: the rows live in the scroll view's container.
 */
#include "Game/Social/ChatRows.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Game/Social/QZ_ChatData.h"
#include "Game/Social/QZ_NodeChatInformation.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/ScrollView.h"

namespace ChatRows {

engine::ScrollView* addScroll(engine::Node* area, engine::ScrollViewDelegate* delegate) {
    if (!area) return nullptr;
    engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Node* parent = area->getParent();
    // In a 568 high window with an unscaled parent at the origin, extra.y is 88; an anchor y of
    // 0.5 and scale 1 then add 44 to the height.
    engine::Point extra = parent ? parent->convertToNodeSpace(engine::Point(0, win.height - 480)) : engine::Point();
    engine::Size size = area->getContentSize();
    float scaleY = area->getScaleY();
    if (scaleY != 0) size.height += extra.y * area->getAnchorPoint().y / scaleY;
    area->setContentSize(size);
    engine::ScrollView* scroll = engine::ScrollView::create(size);
    scroll->setDirection(engine::ScrollViewDirection::Vertical);
    scroll->setDelegate(delegate);
    area->addChild(scroll);
    return scroll;
}

float stack(engine::ScrollView* scroll, const engine::Size& area, engine::Array* items) {
    if (!scroll || !items) return 0;
    scroll->getContainer()->removeAllChildrenWithCleanup(true);
    std::vector<QZ_NodeChatInformation*> rows;
    rows.reserve(items->count());
    for (unsigned i = 0; i < items->count(); ++i) {
        QZ_NodeChatInformation* row = QZ_NodeChatInformation::create(static_cast<QZ_ChatData*>(items->objectAtIndex(i)));
        if (!row) continue;
        // The tag is the index in the items, not in the rows, so a skipped item leaves a gap in
        // the tags.
        row->setTag(static_cast<int>(i));
        rows.push_back(row);
    }
    return place(scroll, area, rows);
}

float place(engine::ScrollView* scroll, const engine::Size& area, const std::vector<QZ_NodeChatInformation*>& rows) {
    if (!scroll) return 0;
    engine::Node* content = scroll->getContainer();
    float total = 0;
    for (QZ_NodeChatInformation* row : rows) total += row->getContentSize().height;
    // At least the area's height, so that few rows still start at the top: rows of 30 and 50 in an
    // area of 200 stand at y 170 and 120.
    float height = std::max(total, area.height);
    scroll->setContentSize(engine::Size(area.width, height));
    content->setPosition(engine::Point(0, 0));
    float top = height;
    for (QZ_NodeChatInformation* row : rows) {
        top -= row->getContentSize().height;
        row->setPosition(engine::Point(0, top));
        if (row->getParent() != content) content->addChild(row);
    }
    return total;
}

void dropNarrowSpaces(engine::EditBox* box) {
    if (!box) return;
    std::string text = box->getText();
    static const std::string kSixPerEm = "\xE2\x80\x86";
    // The character takes three bytes in UTF-8. The search resumes at the erased position, so
    // adjacent ones are found too.
    for (size_t at = text.find(kSixPerEm); at != std::string::npos; at = text.find(kSixPerEm, at)) text.erase(at, 3);
    box->setText(text);
}

}  // namespace ChatRows
