// Layout loader of Layer: the node properties and touchEnabled (Check).
#pragma once

#include "engine/NodeLoader.h"

namespace engine {

class LayerLoader : public NodeLoader {
public:
    ENGINE_CREATE_FUNC(LayerLoader)
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               LayoutReader* reader) override;
};

}  // namespace engine
