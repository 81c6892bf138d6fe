// Layout loader of MenuItemImage: the menu item's properties, normalSpriteFrame,
// selectedSpriteFrame and disabledSpriteFrame (SpriteFrame) and zoomOnTouchDown (Check).
#pragma once

#include "engine/MenuItemLoader.h"

namespace engine {

class MenuItemImageLoader : public MenuItemLoader {
public:
    ENGINE_CREATE_FUNC(MenuItemImageLoader)
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* value,
                                     LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               LayoutReader* reader) override;
};

}  // namespace engine
