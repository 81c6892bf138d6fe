/*
 * Builds a bitmap-font label from a layout, starting with an empty label and filling it property
 * by property. Each setter measures the label again, so font file and text may arrive in either
 * order. Properties not handled here go on to NodeLoader.
 */
#include "engine/LabelBMFontLoader.h"

#include "engine/LabelBMFont.h"

namespace engine {

Node* LabelBMFontLoader::createNode(Node*, LayoutReader*) { return LabelBMFont::create(); }

void LabelBMFontLoader::onHandlePropTypeFntFile(Node* node, Node* parent, const std::string& name,
                                                const std::string& value, LayoutReader* reader) {
    // Needs the concrete class, since LabelProtocol has no font file setter.
    LabelBMFont* label = dynamic_cast<LabelBMFont*>(node);
    if (name == "fntFile" && label)
        label->setFntFile(value);
    else
        NodeLoader::onHandlePropTypeFntFile(node, parent, name, value, reader);
}

void LabelBMFontLoader::onHandlePropTypeText(Node* node, Node* parent, const std::string& name,
                                             const std::string& value, LayoutReader* reader) {
    // Cast to the protocol, so the text reaches whichever label class the node is.
    LabelProtocol* label = dynamic_cast<LabelProtocol*>(node);
    if (name == "string" && label)
        label->setString(value);
    else
        NodeLoader::onHandlePropTypeText(node, parent, name, value, reader);
}

void LabelBMFontLoader::onHandlePropTypeString(Node* node, Node* parent, const std::string& name,
                                               const std::string& value, LayoutReader* reader) {
    // Both property types share one path, so "string" works as either; other names end in
    // NodeLoader's Text handler.
    onHandlePropTypeText(node, parent, name, value, reader);
}

}  // namespace engine
