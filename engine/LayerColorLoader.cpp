/*
 * Makes the loader produce a LayerColor, while property handling is inherited from LayerLoader.
 */
#include "engine/LayerColorLoader.h"

#include "engine/LayerColor.h"

namespace engine {

Node* LayerColorLoader::createNode(Node*, LayoutReader*) { return LayerColor::create(); }

}  // namespace engine
