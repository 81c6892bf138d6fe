// What the palace treasure's screens share: the line-up in holders, the way up to a screen of a
// class, the current difficulty as a number.
#pragma once

namespace engine {
class Node;
}

namespace PalaceTreasureView {
// For each general of the manager (index 0 to 5), an icon in the next holder, holder 0 first; the
// holders are emptied first.
void fillHolders(engine::Node* const (&holders)[6]);
// The nearest ancestor of the node (itself excluded) of class T, or none.
template <class T>
T* ancestor(engine::Node* node);
}  // namespace PalaceTreasureView

#include "engine/Node.h"

template <class T>
T* PalaceTreasureView::ancestor(engine::Node* node) {
    for (engine::Node* n = node ? node->getParent() : nullptr; n; n = n->getParent())
        if (T* found = dynamic_cast<T*>(n)) return found;
    return nullptr;
}
