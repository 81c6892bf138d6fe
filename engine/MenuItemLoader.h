// Base layout loader of menu items: the node properties, block (Block: the item's handler) and
// isEnabled / enabled (Check).
#pragma once

#include "engine/NodeLoader.h"

namespace engine {

class MenuItemLoader : public NodeLoader {
public:
    ENGINE_CREATE_FUNC(MenuItemLoader)
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeBlock(Node* node, Node* parent, const std::string& name, const BlockData& value,
                               LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               LayoutReader* reader) override;
};

}  // namespace engine
