// Layout loader of ProgressTimer: the node properties (color and opacity go to its sprite), sprite
// (SpriteFrame: the picture the timer shows), type (IntegerLabeled: 0 radial, 1 bar), midpoint and
// barChangeRate (Point), percentage (Float) and reverseDirection (Check).
#pragma once

#include "engine/NodeLoader.h"

namespace engine {

class ProgressTimerLoader : public NodeLoader {
public:
    ENGINE_CREATE_FUNC(ProgressTimerLoader)
    // A radial timer over an empty sprite until the "sprite" property names its picture.
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* value,
                                     LayoutReader* reader) override;
    void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                                        LayoutReader* reader) override;
    void onHandlePropTypePoint(Node* node, Node* parent, const std::string& name, const Point& value,
                               LayoutReader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                               LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               LayoutReader* reader) override;
};

}  // namespace engine
