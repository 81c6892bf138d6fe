// Finding nodes of a screen the way tests name them: by class, by layout member name and by the
// handler name of a button.
#pragma once

#include <string>

#include "engine/Array.h"
#include "engine/Node.h"

namespace testsupport {

// The first node of that class under the node, the node itself included (depth first), or none.
template <class T>
T* findNode(engine::Node* root) {
    if (!root) return nullptr;
    if (auto* t = dynamic_cast<T*>(root)) return t;
    if (root->getChildren())
        for (engine::Ref* o : *root->getChildren())
            if (T* t = findNode<T>(static_cast<engine::Node*>(o))) return t;
    return nullptr;
}

// The first node the layout reader bound as that member (its layout name), or none.
engine::Node* findMember(engine::Node* root, const std::string& name);
// The first menu item or button whose handler is that selector, or none.
engine::Node* findSelector(engine::Node* root, const std::string& selector);

}  // namespace testsupport
