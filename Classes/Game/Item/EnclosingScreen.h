// Finding the screen a row or a unit sits in.
#pragma once

#include "engine/Node.h"

// The nearest ancestor of the node that is a T, or none.
template <class T>
T* enclosingScreen(const engine::Node* node) {
    for (engine::Node* n = node ? node->getParent() : nullptr; n; n = n->getParent())
        if (T* found = dynamic_cast<T*>(n)) return found;
    return nullptr;
}
