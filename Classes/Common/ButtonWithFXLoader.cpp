/*
 * Routes the layout's shadow properties to the button's setters and hands everything else to the
 * control button loader. Each handler needs both a ButtonWithFX node and its own property name; if
 * either is missing, the base handler gets the unchanged arguments.
 */
#include "Common/ButtonWithFXLoader.h"

void ButtonWithFXLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const std::string& name,
                                               float value, engine::LayoutReader* reader) {
    ButtonWithFX* button = dynamic_cast<ButtonWithFX*>(node);
    if (button && name == "shadowBlur")
        button->setShadowBlur(value);
    else
        ControlButtonLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void ButtonWithFXLoader::onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const std::string& name,
                                              const engine::Size& value, engine::LayoutReader* reader) {
    ButtonWithFX* button = dynamic_cast<ButtonWithFX*>(node);
    // Names are compared with case, and this one is all lower case: "shadowOffset" would go to the
    // base loader, unlike the mixed-case "shadowBlur" and "shadowColor".
    if (button && name == "shadowoffset")
        button->setShadowOffset(value);
    else
        ControlButtonLoader::onHandlePropTypeSize(node, parent, name, value, reader);
}

void ButtonWithFXLoader::onHandlePropTypeColor3(engine::Node* node, engine::Node* parent, const std::string& name,
                                                const engine::Color3B& value, engine::LayoutReader* reader) {
    ButtonWithFX* button = dynamic_cast<ButtonWithFX*>(node);
    if (button && name == "shadowColor")
        button->setShadowColor(value);
    else
        ControlButtonLoader::onHandlePropTypeColor3(node, parent, name, value, reader);
}
