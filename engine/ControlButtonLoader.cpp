#include "engine/ControlButtonLoader.h"

#include "engine/ControlButton.h"

namespace engine {

Node* ControlButtonLoader::createNode(Node*, LayoutReader*) { return ControlButton::create(); }

void ControlButtonLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                                LayoutReader* reader) {
    ControlButton* button = dynamic_cast<ControlButton*>(node);
    if (name == "zoomOnTouchDown" && button)
        button->setZoomOnTouchDown(value);
    else
        ControlLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypeString(Node* node, Node* parent, const std::string& name,
                                                 const std::string& value, LayoutReader* reader) {
    ControlButton* button = dynamic_cast<ControlButton*>(node);
    unsigned state = 0;
    if (button && stateProperty(name, "title", state))
        button->setTitleForState(value, state);
    else
        ControlLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& name,
                                                  const std::string& value, LayoutReader* reader) {
    ControlButton* button = dynamic_cast<ControlButton*>(node);
    unsigned state = 0;
    if (button && stateProperty(name, "titleTTF", state))
        button->setTitleTTFForState(value, state);
    else
        ControlLoader::onHandlePropTypeFontTTF(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypeFntFile(Node* node, Node* parent, const std::string& name,
                                                  const std::string& value, LayoutReader* reader) {
    ControlButton* button = dynamic_cast<ControlButton*>(node);
    unsigned state = 0;
    if (button && stateProperty(name, "titleBMFont", state))
        button->setTitleBMFontForState(value, state);
    else
        ControlLoader::onHandlePropTypeFntFile(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypeFloatScale(Node* node, Node* parent, const std::string& name, float value,
                                                     LayoutReader* reader) {
    onHandlePropTypeFloat(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                                                LayoutReader* reader) {
    ControlButton* button = dynamic_cast<ControlButton*>(node);
    unsigned state = 0;
    if (button && stateProperty(name, "titleTTFSize", state))
        button->setTitleTTFSizeForState(value, state);
    else
        ControlLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypeColor3(Node* node, Node* parent, const std::string& name,
                                                 const Color3B& value, LayoutReader* reader) {
    ControlButton* button = dynamic_cast<ControlButton*>(node);
    unsigned state = 0;
    if (button && stateProperty(name, "titleColor", state))
        button->setTitleColorForState(value, state);
    else
        ControlLoader::onHandlePropTypeColor3(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                                      SpriteFrame* value, LayoutReader* reader) {
    ControlButton* button = dynamic_cast<ControlButton*>(node);
    unsigned state = 0;
    if (button && stateProperty(name, "backgroundSpriteFrame", state))
        button->setBackgroundSpriteFrameForState(value, state);
    else
        ControlLoader::onHandlePropTypeSpriteFrame(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypePoint(Node* node, Node* parent, const std::string& name, const Point& value,
                                                LayoutReader* reader) {
    ControlButton* button = dynamic_cast<ControlButton*>(node);
    if (name == "labelAnchorPoint" && button)
        button->setLabelAnchorPoint(value);
    else
        ControlLoader::onHandlePropTypePoint(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                                               LayoutReader* reader) {
    ControlButton* button = dynamic_cast<ControlButton*>(node);
    if (name == "preferedSize" && button)
        button->setPreferredSize(value);
    else
        ControlLoader::onHandlePropTypeSize(node, parent, name, value, reader);
}

}  // namespace engine
