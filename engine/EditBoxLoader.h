// Layout loader of EditBox: the control's properties, preferedSize (Size; contentSize too),
// backgroundSpriteFrame (SpriteFrame), fontName and placeholderFontName (FontTTF), fontSize and
// placeholderFontSize (Float or FloatScale, rounded), fontColor and placeholderFontColor (Color3),
// text and placeholder (String or Text), maxLength (Integer), inputMode, inputFlag and returnType
// (IntegerLabeled, kept as given) and password (Check: the password flag; false puts a password
// box back to the default flag).
#pragma once

#include "engine/ControlLoader.h"

namespace engine {

class EditBoxLoader : public ControlLoader {
public:
    ENGINE_CREATE_FUNC(EditBoxLoader)
    // A 0 x 0 box without a background until the properties size and dress it.
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                              LayoutReader* reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* value,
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
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               LayoutReader* reader) override;

private:
    // The text properties of both string types; false when the name is not one of them.
    static bool setText(Node* node, const std::string& name, const std::string& value);
};

}  // namespace engine
