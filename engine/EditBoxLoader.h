// Layout loader of EditBox: the layer's properties, preferedSize (Size, the box's size), fontName
// and placeholderFontName (FontTTF), fontSize and placeholderFontSize (Float or FloatScale),
// fontColor and placeholderFontColor (Color3), placeholder and text (String or Text), maxLength
// (Integer), inputMode and inputFlag (IntegerLabeled). The box's background is not read from the
// layout.
#pragma once

#include "engine/ControlLoader.h"

namespace engine {

class EditBoxLoader : public ControlLoader {
public:
    ENGINE_CREATE_FUNC(EditBoxLoader)
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                              LayoutReader* reader) override;
    void onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& name, const std::string& value,
                                 LayoutReader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                               LayoutReader* reader) override;
    void onHandlePropTypeFloatScale(Node* node, Node* parent, const std::string& name, float value,
                                    LayoutReader* reader) override;
    void onHandlePropTypeColor3(Node* node, Node* parent, const std::string& name, const Color3B& value,
                                LayoutReader* reader) override;
    void onHandlePropTypeString(Node* node, Node* parent, const std::string& name, const std::string& value,
                                LayoutReader* reader) override;
    void onHandlePropTypeText(Node* node, Node* parent, const std::string& name, const std::string& value,
                              LayoutReader* reader) override;
    void onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                 LayoutReader* reader) override;
    void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                                        LayoutReader* reader) override;
};

}  // namespace engine
