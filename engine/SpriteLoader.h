// Layout loader of Sprite: the node properties, displayFrame (SpriteFrame) and flip (Flip).
#pragma once

#include "engine/NodeLoader.h"

namespace engine {

class SpriteLoader : public NodeLoader {
public:
    ENGINE_CREATE_FUNC(SpriteLoader)
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* value,
                                     LayoutReader* reader) override;
    void onHandlePropTypeFlip(Node* node, Node* parent, const std::string& name, const FlipXY& value,
                              LayoutReader* reader) override;
};

}  // namespace engine
