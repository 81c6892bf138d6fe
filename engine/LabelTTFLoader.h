// Layout loader of LabelTTF: the sprite's properties, string (Text or String), fontName (FontTTF),
// fontSize (FloatScale or Float), dimensions (Size), horizontalAlignment and verticalAlignment
// (IntegerLabeled: 0 left/top, 1 centre, 2 right/bottom).
#pragma once

#include "engine/SpriteLoader.h"

namespace engine {

// Adds no fields to SpriteLoader: each value read goes straight to the node passed in. A new label
// property needs a branch in the handler of its value kind, placed before the fallback to
// SpriteLoader.
class LabelTTFLoader : public SpriteLoader {
public:
    ENGINE_CREATE_FUNC(LabelTTFLoader)
    Node* createNode(Node* parent, LayoutReader* reader) override;
    // Sets the string on a node that implements LabelProtocol, not just on a LabelTTF.
    void onHandlePropTypeText(Node* node, Node* parent, const std::string& name, const std::string& value,
                              LayoutReader* reader) override;
    void onHandlePropTypeString(Node* node, Node* parent, const std::string& name, const std::string& value,
                                LayoutReader* reader) override;
    void onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& name, const std::string& value,
                                 LayoutReader* reader) override;
    // Hands over to onHandlePropTypeFloat, so fontSize is matched there for both kinds.
    void onHandlePropTypeFloatScale(Node* node, Node* parent, const std::string& name, float value,
                                    LayoutReader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                               LayoutReader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                              LayoutReader* reader) override;
    // Limits an alignment to 0..2 before it becomes an enum value; other properties keep their
    // number as read.
    void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                                        LayoutReader* reader) override;
};

}  // namespace engine
