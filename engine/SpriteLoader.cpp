/*
 * Creates the sprite for a layout node and applies its displayFrame and flip properties, leaving
 * properties of other names to NodeLoader.
 */
#include "engine/SpriteLoader.h"

#include "engine/Sprite.h"

namespace engine {

Node* SpriteLoader::createNode(Node*, LayoutReader*) { return Sprite::create(); }

void SpriteLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* value,
                                               LayoutReader* reader) {
    if (name == "displayFrame")
        node->setDisplayFrame(value);
    else
        NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, value, reader);
}

void SpriteLoader::onHandlePropTypeFlip(Node* node, Node* parent, const std::string& name, const FlipXY& value,
                                        LayoutReader* reader) {
    // The flip setters belong to Sprite; a node of another type goes to the base handler.
    Sprite* sprite = dynamic_cast<Sprite*>(node);
    if (name == "flip" && sprite) {
        sprite->setFlipX(value.x);
        sprite->setFlipY(value.y);
    } else {
        NodeLoader::onHandlePropTypeFlip(node, parent, name, value, reader);
    }
}

}  // namespace engine
