// What the chat screens share: the message area grown with the window, its scroll view, the rows
// stacked from the top, and the narrow spaces a keyboard leaves in a line.
#pragma once

#include <vector>

class QZ_NodeChatInformation;

namespace engine {
class Array;
class EditBox;
class Node;
class ScrollView;
class ScrollViewDelegate;
struct Size;
}

namespace ChatRows {

// Grows the area by the window's height beyond 480 points (in its parent's space) times its
// anchor's y over its vertical scale, and adds a vertical scroll view of its size; none without an
// area.
engine::ScrollView* addScroll(engine::Node* area, engine::ScrollViewDelegate* delegate);
// One QZ_NodeChatInformation per QZ_ChatData of the items, tagged with its index, stacked from the
// top of the container down; the container holds the area's size or the rows' height when taller
// and stands at (0, 0). The rows' summed height.
float stack(engine::ScrollView* scroll, const engine::Size& area, engine::Array* items);
// Stacks rows already made the same way: rows not yet in the container are added, rows already
// there are only moved (a screen that keeps its rows removes the ones it drops itself).
float place(engine::ScrollView* scroll, const engine::Size& area, const std::vector<QZ_NodeChatInformation*>& rows);
// Removes every U+2006 from the box's text.
void dropNarrowSpaces(engine::EditBox* box);

}  // namespace ChatRows
