// Layout loader of LayerColor: the layer's properties (colour, opacity and blend function are
// the node loader's).
#pragma once

#include "engine/LayerLoader.h"

namespace engine {

class LayerColorLoader : public LayerLoader {
public:
    ENGINE_CREATE_FUNC(LayerColorLoader)
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

}  // namespace engine
