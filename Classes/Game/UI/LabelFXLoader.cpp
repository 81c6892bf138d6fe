/*
 * Routes the layout properties that LabelFX adds to the matching setters and leaves the rest to
 * LabelTTFLoader. Each handler tests both the node's type and the property name, so a node that
 * isn't a LabelFX, or a name not listed, falls through to the base handler with its arguments
 * unchanged.
 */
#include "Game/UI/LabelFXLoader.h"

void LabelFXLoader::onHandlePropTypeColor3(engine::Node* node, engine::Node* parent, const std::string& name,
                                           const engine::Color3B& value, engine::LayoutReader* reader) {
    LabelFX* label = dynamic_cast<LabelFX*>(node);
    // The "color" branch names engine::Node::setColor explicitly, which bypasses virtual dispatch,
    // so an override in LabelFX would not run.
    if (label && name == "fillColor")
        label->setFillColor(value);
    else if (label && name == "shadowColor")
        label->setShadowColor(value);
    else if (label && name == "color")
        label->engine::Node::setColor(value);
    else
        LabelTTFLoader::onHandlePropTypeColor3(node, parent, name, value, reader);
}

void LabelFXLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const std::string& name,
                                          float value, engine::LayoutReader* reader) {
    LabelFX* label = dynamic_cast<LabelFX*>(node);
    if (label && name == "shadowBlur")
        label->setShadowBlur(value);
    else
        LabelTTFLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void LabelFXLoader::onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const std::string& name,
                                         const engine::Size& value, engine::LayoutReader* reader) {
    LabelFX* label = dynamic_cast<LabelFX*>(node);
    // The match is case-sensitive: "shadowOffset" would go to the base loader.
    if (label && name == "shadowoffset")
        label->setShadowOffset(value);
    else
        LabelTTFLoader::onHandlePropTypeSize(node, parent, name, value, reader);
}
