/*
 * Builds a LabelTTF and fills it from layout properties, one handler per kind of value. The
 * handlers follow one pattern: cast the node, match the property name, call the setter, and
 * otherwise pass the same arguments to the SpriteLoader handler. String values are routed through
 * the text handler and FloatScale values through the float handler, so a property has one
 * implementation whichever kind it arrives as.
 */
#include "engine/LabelTTFLoader.h"

#include <algorithm>

#include "engine/LabelTTF.h"

namespace engine {

Node* LabelTTFLoader::createNode(Node*, LayoutReader*) { return LabelTTF::create(); }

void LabelTTFLoader::onHandlePropTypeText(Node* node, Node* parent, const std::string& name, const std::string& value,
                                          LayoutReader* reader) {
    // The cast is to LabelProtocol and not LabelTTF, as setString is all that is needed here. A
    // node of another class gives null and falls through to SpriteLoader, even for the name
    // "string".
    LabelProtocol* label = dynamic_cast<LabelProtocol*>(node);
    if (name == "string" && label)
        label->setString(value);
    else
        SpriteLoader::onHandlePropTypeText(node, parent, name, value, reader);
}

void LabelTTFLoader::onHandlePropTypeString(Node* node, Node* parent, const std::string& name,
                                            const std::string& value, LayoutReader* reader) {
    // Names other than "string" therefore end in SpriteLoader's Text handler, not its String
    // handler.
    onHandlePropTypeText(node, parent, name, value, reader);
}

void LabelTTFLoader::onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& name,
                                             const std::string& value, LayoutReader* reader) {
    LabelTTF* label = dynamic_cast<LabelTTF*>(node);
    if (name == "fontName" && label)
        label->setFontName(value);
    else
        SpriteLoader::onHandlePropTypeFontTTF(node, parent, name, value, reader);
}

void LabelTTFLoader::onHandlePropTypeFloatScale(Node* node, Node* parent, const std::string& name, float value,
                                                LayoutReader* reader) {
    // The value is forwarded unscaled. The call is virtual, so a subclass that overrides the Float
    // handler receives FloatScale values too.
    onHandlePropTypeFloat(node, parent, name, value, reader);
}

void LabelTTFLoader::onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                                           LayoutReader* reader) {
    LabelTTF* label = dynamic_cast<LabelTTF*>(node);
    if (name == "fontSize" && label)
        label->setFontSize(value);
    else
        SpriteLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void LabelTTFLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                                          LayoutReader* reader) {
    LabelTTF* label = dynamic_cast<LabelTTF*>(node);
    if (name == "dimensions" && label)
        label->setDimensions(value);
    else
        SpriteLoader::onHandlePropTypeSize(node, parent, name, value, reader);
}

void LabelTTFLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                                                    LayoutReader* reader) {
    LabelTTF* label = dynamic_cast<LabelTTF*>(node);
    // Clamped before the casts so that an out-of-range number still yields one of the values 0 to
    // 2: 7 becomes 2 and -1 becomes 0. SpriteLoader gets the unclamped value, since other
    // properties may have other ranges.
    int v = std::clamp(value, 0, 2);
    if (name == "horizontalAlignment" && label)
        label->setHorizontalAlignment(static_cast<TextAlignment>(v));
    else if (name == "verticalAlignment" && label)
        label->setVerticalAlignment(static_cast<VerticalTextAlignment>(v));
    else
        SpriteLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
}

}  // namespace engine
