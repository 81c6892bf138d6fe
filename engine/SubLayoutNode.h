// The stand-in a layout reader makes for a "CCBFile" node while it reads: it holds the root of the
// sub-layout that then takes its place in the tree.
#pragma once

#include "engine/Node.h"

namespace engine {

class SubLayoutNode : public Node {
public:
    ENGINE_CREATE_FUNC(SubLayoutNode)
    ~SubLayoutNode() override { safeRelease(m_root); }
    void setLayoutRoot(Node* root) {
        safeRetain(root);
        safeRelease(m_root);
        m_root = root;
    }
    Node* getLayoutRoot() const { return m_root; }

private:
    Node* m_root = nullptr;  // retained
};

}  // namespace engine
