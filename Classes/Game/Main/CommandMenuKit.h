// What the main scene's two drop-down menus (PvE and PvP) share: the scrolled row of entries,
// their timelines and their touch rule.
#pragma once

#include "engine/Selectors.h"

namespace engine {
class LayoutAnimationManager;
class Node;
class Ref;
class ScrollView;
class Touch;
}  // namespace engine

namespace CommandMenuKit {

// The menus' touch priority; their row's scroll view takes touches at the same.
constexpr int kTouchPriority = -128;

// A horizontal scroll view of the list area's size in the area, its container the row layout
// read for the owner, as large as the size node (else the row) and placed at (0, 0). None
// without an area.
engine::ScrollView* buildRow(engine::Node* listArea, engine::Node* sizeNode, const char* rowLayout, engine::Ref* owner);
// Plays "open" (no callback) and removes the popups.
void playOpen(engine::LayoutAnimationManager* animation);
// Shows the 10 s mask and plays "close" with the callback; false when no "close" runs (the caller
// completes at once).
bool playClose(engine::LayoutAnimationManager* animation, engine::Ref* target, engine::SEL_CallFunc done);
// Removes the popups and the menu from its parent; destroyed after the frame.
void leave(engine::Node* menu, engine::LayoutAnimationManager* animation);
// True (the main scene asked to close its menus) for a touch left of, right of or above the area.
bool closesOnTouch(engine::Node* area, engine::Touch* touch);

}  // namespace CommandMenuKit
