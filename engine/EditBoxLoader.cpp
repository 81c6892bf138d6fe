#include "engine/EditBoxLoader.h"

#include "engine/EditBox.h"
#include "engine/EditBoxDelegate.h"

namespace engine {

Node* EditBoxLoader::createNode(Node*, LayoutReader*) { return EditBox::create(Size::ZERO); }

void EditBoxLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                                         LayoutReader* reader) {
    EditBox* box = dynamic_cast<EditBox*>(node);
    if (box && name == "preferedSize")
        box->setContentSize(value);
    else
        ControlLoader::onHandlePropTypeSize(node, parent, name, value, reader);
}

void EditBoxLoader::onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& name,
                                            const std::string& value, LayoutReader* reader) {
    EditBox* box = dynamic_cast<EditBox*>(node);
    if (box && name == "fontName")
        box->setFontName(value.c_str());
    else if (box && name == "placeholderFontName")
        box->setPlaceholderFontName(value.c_str());
    else
        ControlLoader::onHandlePropTypeFontTTF(node, parent, name, value, reader);
}

void EditBoxLoader::onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                                          LayoutReader* reader) {
    EditBox* box = dynamic_cast<EditBox*>(node);
    if (box && name == "fontSize")
        box->setFontSize(static_cast<int>(value));
    else if (box && name == "placeholderFontSize")
        box->setPlaceholderFontSize(static_cast<int>(value));
    else
        ControlLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void EditBoxLoader::onHandlePropTypeFloatScale(Node* node, Node* parent, const std::string& name, float value,
                                               LayoutReader* reader) {
    onHandlePropTypeFloat(node, parent, name, value, reader);
}

void EditBoxLoader::onHandlePropTypeColor3(Node* node, Node* parent, const std::string& name, const Color3B& value,
                                           LayoutReader* reader) {
    EditBox* box = dynamic_cast<EditBox*>(node);
    if (box && name == "fontColor")
        box->setFontColor(value);
    else if (box && name == "placeholderFontColor")
        box->setPlaceholderFontColor(value);
    else
        ControlLoader::onHandlePropTypeColor3(node, parent, name, value, reader);
}

void EditBoxLoader::onHandlePropTypeString(Node* node, Node* parent, const std::string& name,
                                           const std::string& value, LayoutReader* reader) {
    EditBox* box = dynamic_cast<EditBox*>(node);
    if (box && name == "placeholder")
        box->setPlaceHolder(value.c_str());
    else if (box && name == "text")
        box->setText(value);
    else
        ControlLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

void EditBoxLoader::onHandlePropTypeText(Node* node, Node* parent, const std::string& name, const std::string& value,
                                         LayoutReader* reader) {
    if (dynamic_cast<EditBox*>(node) && (name == "placeholder" || name == "text"))
        onHandlePropTypeString(node, parent, name, value, reader);
    else
        ControlLoader::onHandlePropTypeText(node, parent, name, value, reader);
}

void EditBoxLoader::onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                            LayoutReader* reader) {
    EditBox* box = dynamic_cast<EditBox*>(node);
    if (box && name == "maxLength")
        box->setMaxLength(value);
    else
        ControlLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

void EditBoxLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                                                   LayoutReader* reader) {
    EditBox* box = dynamic_cast<EditBox*>(node);
    if (box && name == "inputMode")
        box->setInputMode(value);
    else if (box && name == "inputFlag")
        box->setInputFlag(value);
    else
        ControlLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
}

}  // namespace engine
