/*
 * Creates a Layer and applies its touch switch from the layout, leaving other checks to
 * NodeLoader.
 */
#include "engine/LayerLoader.h"

#include "engine/Layer.h"

namespace engine {

Node* LayerLoader::createNode(Node*, LayoutReader*) { return Layer::create(); }

void LayerLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                        LayoutReader* reader) {
    Layer* layer = dynamic_cast<Layer*>(node);
    // Both spellings reach the same setter. Setting it while loading is fine, as a layer not yet
    // running just stores the flag.
    if ((name == "touchEnabled" || name == "isTouchEnabled") && layer)
        layer->setTouchEnabled(value);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

}  // namespace engine
