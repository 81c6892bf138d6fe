// Layout loader of Menu: the layer's properties and enabled (Check). A menu from a layout is placed
// by its position property (a menu made in code starts at the window centre).
#pragma once

#include "engine/LayerLoader.h"

namespace engine {

class MenuLoader : public LayerLoader {
public:
    ENGINE_CREATE_FUNC(MenuLoader)
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               LayoutReader* reader) override;
};

}  // namespace engine
