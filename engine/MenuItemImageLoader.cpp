/*
 * Creates image menu items for a layout and applies their properties by name. A handler takes the
 * names it knows and passes the rest on to MenuItemLoader.
 */
#include "engine/MenuItemImageLoader.h"

#include "engine/MenuItemImage.h"

namespace engine {

Node* MenuItemImageLoader::createNode(Node*, LayoutReader*) { return MenuItemImage::create(); }

void MenuItemImageLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                                      SpriteFrame* value, LayoutReader* reader) {
    // Null for a node of another type; the tests of item below then send the property to the base
    // loader.
    MenuItemImage* item = dynamic_cast<MenuItemImage*>(node);
    if (item && name == "normalSpriteFrame")
        item->setNormalSpriteFrame(value);
    else if (item && name == "selectedSpriteFrame")
        item->setSelectedSpriteFrame(value);
    else if (item && name == "disabledSpriteFrame")
        item->setDisabledSpriteFrame(value);
    else
        MenuItemLoader::onHandlePropTypeSpriteFrame(node, parent, name, value, reader);
}

void MenuItemImageLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                                LayoutReader* reader) {
    // The cast is to MenuItemSprite because the zoom switch lives there, so sprite items without
    // image files accept the property too.
    MenuItemSprite* item = dynamic_cast<MenuItemSprite*>(node);
    if (name == "zoomOnTouchDown" && item)
        item->setZoomOnTouchDown(value);
    else
        MenuItemLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

}  // namespace engine
