#include "engine/ControlLoader.h"

#include "engine/Control.h"

namespace engine {

Node* ControlLoader::createNode(Node*, LayoutReader*) { return Control::create(); }

void ControlLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                          LayoutReader* reader) {
    Control* control = dynamic_cast<Control*>(node);
    if (name == "enabled" && control)
        control->setEnabled(value);
    else if (name == "selected" && control)
        control->setSelected(value);
    else
        LayerLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void ControlLoader::onHandlePropTypeBlockControl(Node* node, Node* parent, const std::string& name,
                                                 const BlockControlData& value, LayoutReader* reader) {
    Control* control = dynamic_cast<Control*>(node);
    if (name == "ccControl" && control)
        control->addTargetWithActionForControlEvents(value.target, value.selector, value.controlEvents);
    else
        LayerLoader::onHandlePropTypeBlockControl(node, parent, name, value, reader);
}

bool ControlLoader::stateProperty(const std::string& name, const char* prefix, unsigned& state) {
    std::string head = std::string(prefix) + "|";
    if (name.size() != head.size() + 1 || name.compare(0, head.size(), head) != 0) return false;
    switch (name.back()) {
        case '1': state = ControlState::Normal; return true;
        case '2': state = ControlState::Highlighted; return true;
        case '3': state = ControlState::Disabled; return true;
        case '4': state = ControlState::Selected; return true;
        default: return false;
    }
}

}  // namespace engine
