// Depth-first search of a node tree.
#pragma once

#include <functional>

#include "engine/Array.h"
#include "engine/Node.h"

namespace engine {

// The first node of the tree (depth first, the root included) that the predicate accepts, or null.
inline Node* findNode(Node* root, const std::function<bool(Node*)>& accept) {
    if (!root) return nullptr;
    if (accept(root)) return root;
    if (Array* children = root->getChildren())
        for (Ref* r : *children)
            if (Node* found = findNode(static_cast<Node*>(r), accept)) return found;
    return nullptr;
}

// The node itself when it is a T, else its nearest ancestor that is one, or null: how a row or a
// popup finds the screen it sits in.
template <class T>
T* findSelfOrAncestor(const Node* node) {
    for (Node* n = const_cast<Node*>(node); n; n = n->getParent())
        if (T* found = dynamic_cast<T*>(n)) return found;
    return nullptr;
}

// The nearest ancestor of the node (its parent first, the node itself not) that is a T, or null.
template <class T>
T* findAncestor(const Node* node) {
    return node ? findSelfOrAncestor<T>(node->getParent()) : nullptr;
}

}  // namespace engine
