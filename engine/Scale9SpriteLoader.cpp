/*
 * Routes layout properties by name to setters of the node that createNode made, and hands whatever
 * it does not recognise to NodeLoader. The handlers first cast the node to Scale9Sprite; if the
 * cast fails, even a known name goes to the base handler, so no sprite setter is called through a
 * null pointer.
 */
#include "engine/Scale9SpriteLoader.h"

#include "engine/Scale9Sprite.h"

namespace engine {

Node* Scale9SpriteLoader::createNode(Node*, LayoutReader*) { return Scale9Sprite::create(); }

void Scale9SpriteLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                                     SpriteFrame* value, LayoutReader* reader) {
    Scale9Sprite* sprite = dynamic_cast<Scale9Sprite*>(node);
    if (name == "spriteFrame" && sprite)
        sprite->setSpriteFrame(value);
    else
        NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, value, reader);
}

void Scale9SpriteLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                                              LayoutReader* reader) {
    Scale9Sprite* sprite = dynamic_cast<Scale9Sprite*>(node);
    // Both names end in setPreferredSize, so for a Scale9Sprite contentSize does not reach the
    // base handler, and if a layout gives both, the one handled last stands.
    if ((name == "preferedSize" || name == "contentSize") && sprite)
        sprite->setPreferredSize(value);
    else
        NodeLoader::onHandlePropTypeSize(node, parent, name, value, reader);
}

void Scale9SpriteLoader::onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                                               LayoutReader* reader) {
    Scale9Sprite* sprite = dynamic_cast<Scale9Sprite*>(node);
    if (sprite && name == "insetLeft")
        sprite->setInsetLeft(value);
    else if (sprite && name == "insetTop")
        sprite->setInsetTop(value);
    else if (sprite && name == "insetRight")
        sprite->setInsetRight(value);
    else if (sprite && name == "insetBottom")
        sprite->setInsetBottom(value);
    else
        NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

}  // namespace engine
