// The hook that tells a node, or the owner, that a layout node is complete.
#pragma once

namespace engine {

class Node;
class NodeLoader;

// Called once a node has its properties, its member binding and all its children (so children hear
// it before their parents): on the node itself when it implements this interface, and on the owner
// for the root of the file and of each sub-layout.
class NodeLoadedListener {
public:
    virtual ~NodeLoadedListener() = default;
    virtual void onNodeLoaded(Node* node, NodeLoader* loader) = 0;
};

}  // namespace engine
