// Whether a finger's tap at a node's centre would reach it, and if not, why.
#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {
class Node;
class ScrollView;
class TouchDelegate;
}

// Read from the touch handlers as they stand, in the dispatcher's order (decision 17's priorities),
// without touching anything. A node cannot be reached when its centre lies outside the screen,
// when it is a menu item or a control that is disabled (or sits in a disabled menu, or a button
// scrolled out of its list's view), or when a swallowing handler served before the node's own
// would claim the tap: an enabled button there, the wait mask, the confirm box, or a window that
// takes every touch in its place. A handler that is an ancestor of the node hands the touch on
// (the confirm box to its buttons). What a window's own touch code decides cannot be read without
// asking it; tookTheTouch() tells after the touch began.
namespace TouchReach {
struct Verdict {
    bool reaches = true;
    bool disabled = false;  // the node itself cannot act (as opposed to covered or off the screen)
    std::string why;        // "it is disabled", "covered by QZ_MessageBox3 (the wait mask)", ...
};
// Where a finger taps a node: the centre of its content, in world points.
engine::Point centreOf(const engine::Node* node);
// A button is a menu item or a control; other nodes (a city, an icon) take the touch themselves.
bool isButton(const engine::Node* node);
Verdict of(engine::Node* node);
// After a touch began at the node's centre: whether the button took it (a selected menu item, a
// pushed control button). Other nodes, and items of a menu that takes no touches itself (a list's
// cell serves them), always answer true.
bool tookTheTouch(const engine::Node* node);
// What a swallowing handler served before `own` would claim at the point ("the wait mask", "the
// button onX"), "" when none would (handlers above the node hand the touch on).
std::string firstClaimer(const engine::TouchDelegate* own, const engine::Node* node, const engine::Point& at);
// A point of the list's view, on the screen, where a touch would reach the list itself (no button
// of it, nothing above it): where a finger starts dragging it.
bool freeSpot(engine::ScrollView* view, engine::Point& out);
}  // namespace TouchReach
