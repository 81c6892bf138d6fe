// Layout loader of Scale9Sprite: the node properties, spriteFrame (SpriteFrame), preferedSize
// (Size; contentSize too) and insetLeft, insetTop, insetRight, insetBottom (Float).
#pragma once

#include "engine/NodeLoader.h"

namespace engine {

class Scale9SpriteLoader : public NodeLoader {
public:
    ENGINE_CREATE_FUNC(Scale9SpriteLoader)
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* value,
                                     LayoutReader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                              LayoutReader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                               LayoutReader* reader) override;
};

}  // namespace engine
