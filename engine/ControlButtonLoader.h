// Layout loader of ControlButton: the control's properties, zoomOnTouchDown (Check), title|N
// (String), titleTTF|N (FontTTF), titleTTFSize|N (FloatScale or Float), titleBMFont|N (FntFile),
// titleColor|N (Color3), backgroundSpriteFrame|N (SpriteFrame), labelAnchorPoint (Point) and
// preferedSize (Size); N is 1 normal, 2 highlighted, 3 disabled, 4 selected.
#pragma once

#include "engine/ControlLoader.h"

namespace engine {

class ControlButtonLoader : public ControlLoader {
public:
    ENGINE_CREATE_FUNC(ControlButtonLoader)
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               LayoutReader* reader) override;
    void onHandlePropTypeString(Node* node, Node* parent, const std::string& name, const std::string& value,
                                LayoutReader* reader) override;
    void onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& name, const std::string& value,
                                 LayoutReader* reader) override;
    void onHandlePropTypeFntFile(Node* node, Node* parent, const std::string& name, const std::string& value,
                                 LayoutReader* reader) override;
    void onHandlePropTypeFloatScale(Node* node, Node* parent, const std::string& name, float value,
                                    LayoutReader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                               LayoutReader* reader) override;
    void onHandlePropTypeColor3(Node* node, Node* parent, const std::string& name, const Color3B& value,
                                LayoutReader* reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* value,
                                     LayoutReader* reader) override;
    void onHandlePropTypePoint(Node* node, Node* parent, const std::string& name, const Point& value,
                               LayoutReader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                              LayoutReader* reader) override;
};

}  // namespace engine
